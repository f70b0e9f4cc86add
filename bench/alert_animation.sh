#!/usr/bin/env bash
# The alert's opening animation (bench/alert_animation.cpp) on the end-to-end tests' private X
# desktop (tests/e2e/private_desktop.py): CPU per second of animation of the alert rolling in,
# beside a plain window of its size rolling in the same way.
#
# Usage: bench/alert_animation.sh BUILD_DIR [REPETITIONS]     (default 11; builds nothing)
# Needs: Xvfb, openbox, trayer, python3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: alert_animation.sh BUILD_DIR [REPETITIONS]}" && pwd)"
repetitions="${2:-11}"
program="$build/bench/alert_animation"
[ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }

if [ -z "${SENTINAX_PRIVATE_DESKTOP:-}" ]; then
    exec python3 "$root/tests/e2e/private_desktop.py" bash "$0" "$build" "$repetitions"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" "$program" "$repetitions"
