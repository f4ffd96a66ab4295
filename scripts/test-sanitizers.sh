#!/usr/bin/env bash
# Builds the app and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs the tests. Any report stops the run (-fno-sanitize-recover=all): a
# finding fails CI.
# Needs what scripts/deps.sh installs; scripts/test.sh runs first in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TOLVANE_JOBS:-$(nproc)}"
# GCC's maybe-uninitialized analysis misfires on sanitizer-instrumented code (GCC says so
# itself); the normal build keeps the warning as an error.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -Wno-maybe-uninitialized"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR=ON \
    -DTOLVANE_BUILD_BENCH=OFF -DTOLVANE_BUILD_FUZZ=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    "${launcher[@]}"
# The app too: a smoke test starts the binary itself.
cmake --build build-sanitize --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
# Leaks are not failures here: Qt keeps process-wide objects (type registries, the D-Bus
# connections, QML engines' caches) until exit on purpose.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --timeout 600 -j "$jobs"
