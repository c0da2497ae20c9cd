#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
# With --asan, does the same in the AddressSanitizer + UBSan build.
# With --tsan, builds and runs only the suites without Qt (label "noqt")
# under ThreadSanitizer: Qt itself is not built for it.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=ci
case "${1:-}" in
  --asan) preset=asan ;;
  --tsan) preset=tsan ;;
esac
scripts/setup-debian.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j "$(nproc)"
