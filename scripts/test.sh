#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [--sanitize]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build-sanitize"
    bash "$root/scripts/build.sh" "$build" -DSENTINAX_SANITIZE=ON -DSENTINAX_BUILD_BENCHMARKS=OFF
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build="$root/build"
    bash "$root/scripts/build.sh" "$build"
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
