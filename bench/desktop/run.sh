#!/usr/bin/env bash
# The desktop benchmark in one command: builds the programs and the hello-world
# baseline (release build with debug info, the "default" preset unless
# --preset says otherwise), then measures them side by side.
#
#   bench/desktop/run.sh [--preset NAME] [--runs N] [--idle SECONDS] [--clicks N]
#
# --idle 10 gives a quick run; the figures in docs/performance.md use 60.
set -euo pipefail
cd "$(dirname "$0")/../.."

preset=default
args=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --preset) preset="$2"; shift 2 ;;
        *) args+=("$1"); shift ;;
    esac
done

scripts/setup-debian.sh
if ! command -v python3 >/dev/null; then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq python3
fi
[[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target orvandesk pellisdesk bench_hello_desktop
exec python3 bench/desktop/desktop_bench.py --build-dir "build/$preset" "${args[@]}"
