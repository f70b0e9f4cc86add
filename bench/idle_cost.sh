#!/usr/bin/env bash
# What the running client costs while it waits: CPU time and wake-ups over a quiet period, once
# with a check interval ("30 Minutos": only its own timers may wake it) and once with clock times
# ("Personalizado": one tick a second, listed time far from now so no check runs meanwhile).
# The real client runs on a private X desktop with a tray (offscreen without one), against the
# demo publisher on 127.0.0.1, each mode with a settings folder of its own.
#
# Usage: bench/idle_cost.sh [BUILD_DIR] [SECONDS]     (defaults: build, 120)
# Needs: perf with syscall tracepoints for the poll counts (skipped without it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-120}"
warmup=10
hz="$(getconf CLK_TCK)"

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${XSESSION_PIDS:-}" ] && /work/shared/tools/xdesktop stop || true
    rm -rf "$work"
}
trap cleanup EXIT

coproc DEMO { exec "$build/tools/sentinax-demo-service" --port 0 2>/dev/null; }
pids+=("$DEMO_PID")
read -r service_url <&"${DEMO[0]}"
base="${service_url%/ws/*}"
export SENTINAX_SERVICE_URL="$service_url"

xdesktop=/work/shared/tools/xdesktop
if [ -z "${DISPLAY:-}" ] && [ -x "$xdesktop" ] && command -v Xvfb >/dev/null; then
    eval "$("$xdesktop" start)"
    platform="X11 (Xvfb, openbox, trayer)"
elif [ -z "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
else
    platform="X11 ($DISPLAY)"
fi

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

# utime + stime of every thread, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Voluntary and involuntary context switches of every thread together.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }'
}

measure() { # label interval
    local folder="$work/$1"
    mkdir -p "$folder"
    write_settings "$folder" "$2"
    (cd "$folder" && SENTINAX_SETTINGS_DIR="$folder" exec "$build/sentinax") >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    sleep "$warmup"
    kill -0 "$pid" 2>/dev/null || { echo "$1: the client ended during start-up" >&2; return 1; }

    local threads cpu0 sw0 cpu1 sw1 polls="" taskclock=""
    threads="$(ls /proc/$pid/task | wc -l)"
    cpu0="$(cpu_ticks "$pid")"
    sw0="$(switches "$pid")"
    if perf stat -x, -e 'task-clock,syscalls:sys_enter_poll,syscalls:sys_enter_ppoll' \
        -p "$pid" -o "$folder/perf.csv" -- sleep "$seconds" 2>/dev/null; then
        polls="$(awk -F, '/sys_enter/ { n += $1 } END { print n }' "$folder/perf.csv")"
        taskclock="$(awk -F, '/task-clock/ { print $1 }' "$folder/perf.csv")"
    else
        sleep "$seconds"
    fi
    cpu1="$(cpu_ticks "$pid")"
    sw1="$(switches "$pid")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    awk -v label="$1" -v s="$seconds" -v hz="$hz" -v c="$((cpu1 - cpu0))" \
        -v w="$((sw1 - sw0))" -v p="$polls" -v k="$taskclock" -v t="$threads" 'BEGIN {
        # The kernel charges CPU time by the tick; perf counts it exactly when available.
        cpu = k != "" ? k / 1000 : c / hz
        printf "%-14s  CPU %.4f s in %d s (%.2f ms/min)  context switches %.1f/min", \
            label, cpu, s, cpu * 60000 / s, w * 60 / s
        if (p != "") printf "  poll calls %.1f/min", p * 60 / s
        printf "  threads %d\n", t
    }'
}

echo "Sentinax idle cost on $platform, ${seconds} s per mode after ${warmup} s of start-up"
measure "30 Minutos" "30 Minutos"
measure "Personalizado" "Personalizado"
