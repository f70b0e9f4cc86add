#!/usr/bin/env bash
# What the running client costs while it waits: CPU time and wake-ups over a quiet period, once
# with a check interval ("30 Minutos": only its own timers may wake it) and once with clock times
# ("Personalizado": the listed time far from now, so no check runs meanwhile), and beside it the
# same figures of a minimal Qt tray program (bench/minimal_tray.cpp), the floor. The last line
# gives clock mode's CPU over interval mode's.
# Everything runs on the end-to-end tests' private X desktop with a tray
# (tests/e2e/private_desktop.py), the client against the demo publisher on 127.0.0.1, each mode
# with a settings folder of its own.
#
# Usage: bench/idle_cost.sh [BUILD_DIR] [SECONDS]     (defaults: build, 120)
# Needs: Xvfb, openbox, trayer, xdotool, python3; perf with syscall tracepoints for the poll
# counts (left out without it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-120}"
warmup=10
for program in "$build/sentinax" "$build/bench/minimal_tray" \
    "$build/tools/sentinax-demo-service"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

# The rest runs on a private desktop: the script starts itself again there.
if [ -z "${SENTINAX_PRIVATE_DESKTOP:-}" ]; then
    exec python3 "$root/tests/e2e/private_desktop.py" bash "$0" "$build" "$seconds"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

coproc DEMO { exec "$build/tools/sentinax-demo-service" --port 0 2>/dev/null; }
pids+=("$DEMO_PID")
read -r service_url <&"${DEMO[0]}"
base="${service_url%/ws/*}"
mkdir -m 700 "$work/runtime"
export SENTINAX_SERVICE_URL="$service_url" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CACHE_HOME="$work/cache"

# Twelve hours from now: never due during the measurement.
far_time="$(date -d '+12 hours' +%H:%M)"

write_settings() { # folder interval
    printf '%s\r\n' \
        '[QuarixAlerta]' 'Versao=2.00' \
        '[Acesso]' 'Tipo=0' 'Plano=2' 'Login=12345' 'Senha=demo' 'UF=SP' \
        "UrlLogin=$base/site/entrar?token=%s&c=" "UrlImagem=$base/logo.jpg" \
        '[Aviso]' 'Modo=Alerta' 'Duracao=10' 'SemPub=0' \
        '[Horario]' "Intervalo=$2" "Horario0=$far_time" \
        '[Personalizar]' 'Cor=Azul' 'Efeito=Desbotamento' >"$1/Sentinax.dat"
}

# One line per live thread: its id, the nanoseconds it has run (the scheduler's own count, finer
# than clock ticks) and its voluntary and involuntary context switches together.
threads_now() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" 'FNR == NR { ns = $1; next }
            /^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 }
            END { if (ns != "") print tid, ns, n }' "$task/schedstat" "$task/status" 2>/dev/null
    done
}

# How much a column of threads_now (2: CPU, 3: switches) grew between two listings, thread by
# thread: a thread started meanwhile counts whole. One that ended meanwhile (a worker of the
# client's pool ends after a while without work) is left out: only its last moments are lost,
# where a sum over the live threads would subtract all it had run before.
growth() { # before after column
    awk -v c="$3" 'FNR == NR { before[$1] = $c; next }
        { n += $c - ($1 in before ? before[$1] : 0) } END { print n + 0 }' "$1" "$2"
}

measure() { # label program [args...]: run in a folder of its own, figures after the warm-up
    local label="$1" folder="$work/$1"
    shift
    mkdir -p "$folder"
    (cd "$folder" && exec "$@") >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    sleep "$warmup"
    kill -0 "$pid" 2>/dev/null || { echo "$label: ended during start-up" >&2; return 1; }

    local threads cpu sw polls=""
    threads="$(ls /proc/$pid/task | wc -l)"
    threads_now "$pid" >"$work/before"
    if perf stat -x, -e 'syscalls:sys_enter_poll,syscalls:sys_enter_ppoll' \
        -p "$pid" -o "$work/perf.csv" -- sleep "$seconds" 2>/dev/null; then
        polls="$(awk -F, '/sys_enter/ { n += $1 } END { print n }' "$work/perf.csv")"
    else
        sleep "$seconds"
    fi
    threads_now "$pid" >"$work/after"
    cpu="$(growth "$work/before" "$work/after" 2)"
    sw="$(growth "$work/before" "$work/after" 3)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    awk -v label="$label" -v s="$seconds" -v c="$cpu" -v w="$sw" \
        -v p="$polls" -v t="$threads" -v costs="$work/costs.tsv" 'BEGIN {
        cpu = c / 1e9
        printf "%-14s  CPU %.4f s in %d s (%.2f ms/min)  context switches %.1f/min", \
            label, cpu, s, cpu * 60000 / s, w * 60 / s
        if (p != "") printf "  poll calls %.1f/min", p * 60 / s
        printf "  threads %d\n", t
        printf "%s\t%.6f\n", label, cpu * 60000 / s >> costs
    }'
}

measure_client() { # interval: the client with a settings folder of its own
    mkdir -p "$work/$1"
    write_settings "$work/$1" "$1"
    SENTINAX_SETTINGS_DIR="$work/$1" measure "$1" "$build/sentinax"
}

echo "Idle cost on a private X11 desktop (Xvfb, openbox, trayer), ${seconds} s each after" \
    "${warmup} s of start-up"
measure_client "30 Minutos"
measure_client "Personalizado"
measure minimal_tray "$build/bench/minimal_tray"
awk -F'\t' '{ cost[$1] = $2 } END {
    printf "clock mode over interval mode: %.2fx (target: at most 2x)\n",
        cost["Personalizado"] / cost["30 Minutos"] }' "$work/costs.tsv"
