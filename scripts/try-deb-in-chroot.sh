#!/usr/bin/env bash
# Installs a package into a fresh Debian 12 (debootstrap minbase chroot) with
# apt, as a user would, and starts the program with its simulated mouse under
# Xvfb. Needs root and the Debian mirror; takes some minutes, so it is not
# part of the tests.
#   scripts/try-deb-in-chroot.sh build/package/orvandesk_1.0_amd64.deb [program]
set -euo pipefail
deb=$(realpath "$1")
program=${2:-orvandesk}
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

root=$(mktemp -d /tmp/deb-chroot-XXXXXX)
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

t0=$(date +%s)
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
t1=$(date +%s)
echo "debootstrap: $((t1 - t0)) s"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
chroot "$root" /bin/sh -c "DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/$(basename "$deb")" >/dev/null
t2=$(date +%s)
echo "apt install ./$(basename "$deb"): $((t2 - t1)) s, $(chroot "$root" dpkg -l | grep -c '^ii') packages"
# Xvfb only to have a display; the package itself does not pull it.
chroot "$root" /bin/sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth" >/dev/null
chroot "$root" /bin/sh -c "cd /tmp && HOME=/tmp xvfb-run -a -s '-screen 0 1280x1024x24' \
    timeout 60 $program --simulate --quit-after 5000 --screenshot /tmp/started.png" >/dev/null 2>&1
if [ -s "$root/tmp/started.png" ]; then
    cp "$root/tmp/started.png" "/tmp/$program-in-chroot.png"
    echo "$program started with --simulate; its window: /tmp/$program-in-chroot.png"
else
    echo "$program did not start" >&2
    exit 1
fi
