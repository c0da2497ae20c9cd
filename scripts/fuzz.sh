#!/usr/bin/env bash
# Builds every libFuzzer target (clang) and runs each for a while on its own
# working corpus under build/fuzz/corpus/<target>, seeded from the project's
# tests/fuzz/corpus/<target> when that exists (read only: new finds go to the
# working corpus). Usage: scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/setup-debian.sh
cmake --preset fuzz >/dev/null
targets=$(ninja -C build/fuzz -t targets all | grep -v _autogen | sed -n "s/^\(fuzz_[a-z_]*\): .*/\1/p" | sort -u)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 1; }
cmake --build --preset fuzz --target $targets
for t in $targets; do
  bin=$(find build/fuzz -type f -name "$t" -perm -u+x | head -1)
  mkdir -p "build/fuzz/corpus/$t"
  corpora=("build/fuzz/corpus/$t")
  seeds="tests/fuzz/corpus/$t"
  [ -d "$seeds" ] && corpora+=("$seeds")
  echo "== $t ($seconds s, seeds: $([ -d "$seeds" ] && echo "$seeds" || echo none))"
  "$bin" -max_total_time="$seconds" -print_final_stats=0 "${corpora[@]}" 2>&1 | tail -2
done
