#!/bin/sh
# The keyring's tests: first where no keyring can answer, then against a real Secret Service,
# GNOME Keyring on this private session bus (the script runs under dbus-run-session) with its login
# keyring unlocked by a test password. $1: the test program.
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
daemon=
cleanup() {
    [ -z "$daemon" ] || kill -CONT "$daemon" 2>/dev/null || true
    [ -z "$daemon" ] || kill "$daemon" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# An unlock prompt must fail at once rather than wait on somebody's display.
unset DISPLAY WAYLAND_DISPLAY

# No bus at all, an address where nothing listens, a bus where no keyring can be started.
DBUS_SESSION_BUS_ADDRESS=disabled: "$program" --gtest_filter='SemChaveiro.*'
DBUS_SESSION_BUS_ADDRESS="unix:path=$home/nenhum-barramento" "$program" --gtest_filter='SemChaveiro.*'
dbus-run-session --config-file="$here/sem-servicos.conf" -- "$program" --gtest_filter='SemChaveiro.*'
# A Secret Service of the test's own, answering as each case says.
dbus-run-session --config-file="$here/sem-servicos.conf" -- "$program" --gtest_filter='*ServicoFalso*'

printf '%s' 'senha-de-teste' |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null 2>"$home/daemon.log"
gdbus wait --session --timeout 30 org.freedesktop.secrets
daemon=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.secrets |
    tr -dc '0-9 ' | awk '{print $NF}')
export SENTINAX_TEST_KEYRING_PID="$daemon"
# Alone in its process, which must not have loaded libsecret before.
"$program" --gtest_filter='LeituraDireta.*'
"$program" --gtest_filter='Chaveiro.*'
# A locked keyring cannot be unlocked again without a prompt: last.
"$program" --gtest_filter='ChaveiroTrancado.*'
