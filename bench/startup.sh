#!/usr/bin/env bash
# Start-up of the client next to a minimal Qt tray program (bench/minimal_tray.cpp): wall time
# from exec until each idles with its icon docked, peak resident memory and CPU time by then
# (bench/startup_probe.py decides the moment). Normal start: settings present, the demo
# publisher answering on 127.0.0.1. Both run on a private X desktop with a tray (xdesktop) and a
# private session bus, alternately, after one discarded run each; medians are printed.
#
# Usage: bench/startup.sh BUILD_DIR [REPETITIONS]     (default 11; builds nothing)
# Needs: Xvfb, openbox, trayer, xdotool, dbus-launch (dbus-x11), python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: startup.sh BUILD_DIR [REPETITIONS]}" && pwd)"
repetitions="${2:-11}"
client="$build/sentinax"
minimal="$build/bench/minimal_tray"
for program in "$client" "$minimal" "$build/tools/sentinax-demo-service"; do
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
mkdir -m 700 "$work/runtime" "$work/client" "$work/minimal"
export XDG_RUNTIME_DIR="$work/runtime" SENTINAX_SERVICE_URL="$service_url"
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
run client "$client"
run minimal "$minimal"
: >"$work/client.txt"
: >"$work/minimal.txt"
for _ in $(seq "$repetitions"); do
    run client "$client"
    run minimal "$minimal"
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

echo "Start-up until idle in the tray, medians of $repetitions runs each, alternating"
echo "($(nproc) CPUs; load average before: $load_before, after: $load_after)"
awk -v ct="$(median "$work/client.txt" 1)" -v mt="$(median "$work/minimal.txt" 1)" \
    -v cm="$(median "$work/client.txt" 2)" -v mm="$(median "$work/minimal.txt" 2)" \
    -v cc="$(median "$work/client.txt" 3)" -v mc="$(median "$work/minimal.txt" 3)" \
    -v cr="$(range "$work/client.txt")" -v mr="$(range "$work/minimal.txt")" 'BEGIN {
    printf "%-14s %10s %12s %15s %10s\n", \
        "", "wall (ms)", "wall range", "peak RSS (MiB)", "CPU (ms)"
    printf "%-14s %10.0f %12s %15.1f %10.0f\n", "sentinax", ct * 1000, cr, cm / 1024, cc
    printf "%-14s %10.0f %12s %15.1f %10.0f\n", "minimal_tray", mt * 1000, mr, mm / 1024, mc
    printf "%-14s %9.2fx %12s %14.2fx %9.2fx\n", "ratio", ct / mt, "", cm / mm, cc / mc
    printf "%-14s %9.2fx %12s %14.2fx\n", "target", 1.5, "", 1.3
}'
