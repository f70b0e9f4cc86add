#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [--sanitize | --thread-sanitizer]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--thread-sanitizer" ]; then
    # The unit tests, whose checks hand work between threads, under ThreadSanitizer. Left out:
    # the diagnostic tool's tests (they fork the tool from a threaded test, which ThreadSanitizer
    # does not support) and the keyring's (libdbus, not built for it, takes its locks in an order
    # it reports).
    build="$root/build-tsan"
    bash "$root/scripts/build.sh" "$build" -DSENTINAX_WERROR=ON -DSENTINAX_SANITIZE_THREAD=ON \
        -DSENTINAX_BUILD_BENCHMARKS=OFF
    export TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/sanitizers/tsan.supp"
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -L unit -LE keyring -E '^(DemoEDiag|DiagConta)'
    exit 0
fi
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build-sanitize"
    bash "$root/scripts/build.sh" "$build" -DSENTINAX_WERROR=ON -DSENTINAX_SANITIZE=ON \
        -DSENTINAX_BUILD_BENCHMARKS=OFF
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build="$root/build"
    bash "$root/scripts/build.sh" "$build" -DSENTINAX_WERROR=ON
    # Every generator must build, not only Ninja (which makes output folders by itself): a fresh
    # tree with Unix Makefiles builds the rules that generate files.
    makefiles="$build/makefiles-check"
    rm -rf "$makefiles"
    cmake -S "$root" -B "$makefiles" -G "Unix Makefiles" \
        -DSENTINAX_BUILD_TESTS=OFF -DSENTINAX_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$makefiles" -j"$(nproc)" --target sentinax-tray-icons sentinax-icons \
        sentinax-compressed >/dev/null
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
