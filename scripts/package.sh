#!/usr/bin/env bash
# Builds the Debian packages, one per program that exists (orvandesk, and
# pellisdesk once it does), into build/package/:
#   scripts/package.sh
# Install one on Debian 12 with its dependencies:
#   sudo apt install ./build/package/orvandesk_1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# cpack needs dpkg-shlibdeps to find the libraries' packages.
if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev
fi
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DGM_BUILD_TESTS=OFF -DGM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/*.deb
