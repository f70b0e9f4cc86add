#!/usr/bin/env bash
# Start-up of the client next to a minimal Qt tray program (bench/minimal_tray.cpp): wall time
# from exec until each idles with its icon docked, CPU time by then, and its memory: the peak
# resident set and, at that idle moment, the private dirty memory, PSS, USS and anonymous memory
# (bench/startup_probe.py decides the moment and reads the figures). Normal start: settings
# present, the demo publisher answering on 127.0.0.1. A third program, the minimal one plus one
# libcurl download of the logo, shows what the HTTP stack alone adds. All run on the end-to-end
# tests' private X desktop (tests/e2e/private_desktop.py) with a private session bus, one at a
# time in rotating order (each round starts with the next program), after one discarded run
# each; medians are printed, their ratios over minimal_tray, and the client's CPU and anonymous
# memory over the third program's, paired (the median of each round's ratio).
#
# Usage: bench/startup.sh BUILD_DIR [REPETITIONS]     (default 11; builds nothing)
# Needs: Xvfb, openbox, trayer, xdotool, dbus-launch (dbus-x11), gnome-keyring, gdbus, python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$(cd "${1:?usage: startup.sh BUILD_DIR [REPETITIONS]}" && pwd)"
repetitions="${2:-11}"
client="$build/sentinax"
minimal="$build/bench/minimal_tray"
minimal_http="$build/bench/minimal_tray_http"
for program in "$client" "$minimal" "$minimal_http" "$build/tools/sentinax-demo-service"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

# The rest runs on a private desktop: the script starts itself again there.
if [ -z "${SENTINAX_PRIVATE_DESKTOP:-}" ]; then
    exec python3 "$root/tests/e2e/private_desktop.py" bash "$0" "$build" "$repetitions"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

coproc DEMO { exec "$build/tools/sentinax-demo-service" --port 0 2>/dev/null; }
pids+=("$DEMO_PID")
read -r service_url <&"${DEMO[0]}"
base="${service_url%/ws/*}"

# A desktop session has a bus; without one each program would start its own.
eval "$(dbus-launch --sh-syntax)"
mkdir -m 700 "$work/runtime" "$work/client" "$work/minimal" "$work/minimal_http"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache"
export SENTINAX_SERVICE_URL="$service_url" SENTINAX_SETTINGS_DIR="$work/client"
export MINIMAL_TRAY_URL="$base/logo.jpg"

# A logged-in user's keyring: GNOME Keyring on that bus, its login keyring unlocked, in a folder of
# the benchmark's. Left to be started on demand, it would ask for a new keyring's password, which
# nobody answers here, and the client would wait for its key. The first, discarded start stores
# the key; the measured ones read it, as every start after a desktop's first does.
mkdir -m 700 "$work/keyrings"
printf '%s' benchmark | env -u DISPLAY XDG_DATA_HOME="$work/keyrings" \
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
pids+=("$!")
gdbus wait --session --timeout 30 org.freedesktop.secrets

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

# A binary just built sits dirty in the page cache, and its pages would count as private dirty.
sync
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
programs=(client minimal minimal_http)
for name in "${programs[@]}"; do
    run "$name" "${!name}"
    : >"$work/$name.txt"
done
for ((round = 0; round < repetitions; round++)); do
    for ((i = 0; i < ${#programs[@]}; i++)); do
        name="${programs[(round + i) % ${#programs[@]}]}"
        run "$name" "${!name}"
    done
done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"
[ -s "$XDG_CACHE_HOME/Sentinax/Logo.jpg" ] || echo "warning: the client downloaded no logo" >&2

# Columns of the probe's lines: wall s, peak RSS kB, CPU ms, private dirty kB, PSS kB, USS kB,
# anonymous kB.
median() { # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() { # file: fastest and slowest wall time, ms
    cut -d' ' -f1 "$1" | sort -n | sed -n '1p;$p' |
        awk '{ printf "%s%.0f", (NR > 1 ? "-" : ""), $1 * 1000 }'
}
mib() { median "$1" "$2" | awk '{ printf "%.1f", $1 / 1024 }'; }
ratio() { # file column: its median over minimal_tray's
    awk -v a="$(median "$1" "$2")" -v b="$(median "$work/minimal.txt" "$2")" \
        'BEGIN { printf "%.2fx", a / b }'
}
paired() { # column: the median of each round's ratio of the client over minimal_tray_http
    paste -d' ' "$work/client.txt" "$work/minimal_http.txt" |
        awk -v c="$1" -v n="$(head -1 "$work/client.txt" | wc -w)" '{ print $c / $(c + n) }' |
        sort -g | awk '{ v[NR] = $1 } END {
            printf "%.2fx", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
line() { printf "%-18s %9s %11s %9s %10s %9s %9s %9s %8s\n" "$@"; }

echo "Start-up until idle in the tray, medians of $repetitions runs each, in rotating order"
echo "($(nproc) CPUs; load average before: $load_before, after: $load_after)"
echo "Memory in MiB; private dirty, PSS, USS and anonymous at idle (/proc/PID/smaps_rollup)."
line "" "wall (ms)" "wall range" "peak RSS" "priv dirty" "PSS" "USS" "anonymous" "CPU (ms)"
for row in sentinax:client minimal_tray:minimal minimal_tray_http:minimal_http; do
    file="$work/${row#*:}.txt"
    line "${row%%:*}" "$(median "$file" 1 | awk '{ printf "%.0f", $1 * 1000 }')" \
        "$(range "$file")" "$(mib "$file" 2)" "$(mib "$file" 4)" "$(mib "$file" 5)" \
        "$(mib "$file" 6)" "$(mib "$file" 7)" "$(median "$file" 3 | awk '{ printf "%.1f", $1 }')"
done
echo "Over minimal_tray:"
for row in sentinax:client minimal_tray_http:minimal_http; do
    file="$work/${row#*:}.txt"
    line "${row%%:*}" "$(ratio "$file" 1)" "" "$(ratio "$file" 2)" "$(ratio "$file" 4)" \
        "$(ratio "$file" 5)" "$(ratio "$file" 6)" "$(ratio "$file" 7)" "$(ratio "$file" 3)"
done
line "target (sentinax)" "1.50x" "" "1.30x" "" "" "" "" ""
echo "Over minimal_tray_http (the stack floor), paired:"
line sentinax "$(paired 1)" "" "$(paired 2)" "$(paired 4)" "$(paired 5)" \
    "$(paired 6)" "$(paired 7)" "$(paired 3)"
line "target (sentinax)" "" "" "" "" "" "" "1.10x" "1.10x"
