#!/usr/bin/env bash
# Start-up of the client next to a minimal Qt tray program (bench/minimal_tray.cpp): wall time
# from exec until each idles with its icon docked, peak resident memory and CPU time by then
# (bench/startup_probe.py decides the moment). Normal start: settings present, the demo
# publisher answering on 127.0.0.1. A third program, the minimal one plus one libcurl download
# of the logo, shows what the HTTP stack alone adds. All run on a private X desktop with a tray
# (xdesktop) and a private session bus, in turn, after one discarded run each; medians are
# printed.
#
# Usage: bench/startup.sh BUILD_DIR [REPETITIONS]     (default 11; builds nothing)
# Needs: Xvfb, openbox, trayer, xdotool, dbus-launch (dbus-x11), python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: startup.sh BUILD_DIR [REPETITIONS]}" && pwd)"
repetitions="${2:-11}"
client="$build/sentinax"
minimal="$build/bench/minimal_tray"
minimal_http="$build/bench/minimal_tray_http"
for program in "$client" "$minimal" "$minimal_http" "$build/tools/sentinax-demo-service"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    [ -n "${XSESSION_PIDS:-}" ] && /work/shared/tools/xdesktop stop || true
    rm -rf "$work"
}
trap cleanup EXIT

coproc DEMO { exec "$build/tools/sentinax-demo-service" --port 0 2>/dev/null; }
pids+=("$DEMO_PID")
read -r service_url <&"${DEMO[0]}"
base="${service_url%/ws/*}"

eval "$(/work/shared/tools/xdesktop start)"
for _ in $(seq 50); do
    xdotool search --classname trayer >/dev/null 2>&1 && break
    sleep 0.1
done
# A desktop session has a bus; without one each program would start its own.
eval "$(dbus-launch --sh-syntax)"
mkdir -m 700 "$work/runtime" "$work/client" "$work/minimal" "$work/minimal_http"
export XDG_RUNTIME_DIR="$work/runtime" SENTINAX_SERVICE_URL="$service_url"
export MINIMAL_TRAY_URL="$base/logo.jpg"
export SENTINAX_SETTINGS_DIR="$work/client"

printf '%s\r\n' \
    '[QuarixAlerta]' 'Versao=2.00' \
    '[Acesso]' 'Tipo=0' 'Plano=2' 'Login=12345' 'Senha=demo' 'UF=SP' \
    "UrlLogin=$base/site/entrar?token=%s&c=" "UrlImagem=$base/logo.jpg" \
    '[Aviso]' 'Modo=Alerta' 'Duracao=10' 'SemPub=0' \
    '[Horario]' 'Intervalo=30 Minutos' \
    '[Personalizar]' 'Cor=Preto' 'Efeito=Baixo' >"$work/client/Sentinax.dat"

run() { # name program
    python3 "$here/startup_probe.py" "$work/$1" "$2" >>"$work/$1.txt"
    sleep 0.3 # the tray host drops the icon
}

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
programs=(client minimal minimal_http)
for name in "${programs[@]}"; do
    run "$name" "${!name}"
    : >"$work/$name.txt"
done
for _ in $(seq "$repetitions"); do
    for name in "${programs[@]}"; do
        run "$name" "${!name}"
    done
done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"
[ -s "$work/client/Logo.jpg" ] || echo "warning: the client downloaded no logo" >&2

median() { # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() { # file: fastest and slowest wall time, ms
    cut -d' ' -f1 "$1" | sort -n | sed -n '1p;$p' |
        awk '{ printf "%s%.0f", (NR > 1 ? "-" : ""), $1 * 1000 }'
}

echo "Start-up until idle in the tray, medians of $repetitions runs each, in turn"
echo "($(nproc) CPUs; load average before: $load_before, after: $load_after)"
printf "%-18s %10s %12s %15s %10s\n" "" "wall (ms)" "wall range" "peak RSS (MiB)" "CPU (ms)"
for row in sentinax:client minimal_tray:minimal minimal_tray_http:minimal_http; do
    file="$work/${row#*:}.txt"
    printf "%-18s %10.0f %12s %15.1f %10.0f\n" "${row%%:*}" \
        "$(median "$file" 1 | awk '{ print $1 * 1000 }')" "$(range "$file")" \
        "$(median "$file" 2 | awk '{ print $1 / 1024 }')" "$(median "$file" 3)"
done
ratio() { # file column: its median over minimal_tray's
    awk -v a="$(median "$1" "$2")" -v b="$(median "$work/minimal.txt" "$2")" \
        'BEGIN { printf "%.2fx", a / b }'
}
echo "Over minimal_tray:"
printf "%-18s %10s %12s %15s %10s\n" "sentinax" "$(ratio "$work/client.txt" 1)" "" \
    "$(ratio "$work/client.txt" 2)" "$(ratio "$work/client.txt" 3)"
printf "%-18s %10s %12s %15s %10s\n" "minimal_tray_http" "$(ratio "$work/minimal_http.txt" 1)" "" \
    "$(ratio "$work/minimal_http.txt" 2)" "$(ratio "$work/minimal_http.txt" 3)"
printf "%-18s %10s %12s %15s\n" "target (sentinax)" "1.50x" "" "1.30x"
