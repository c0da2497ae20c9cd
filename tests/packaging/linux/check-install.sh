#!/usr/bin/env bash
# check-install.sh install|metainfo|rules <build dir> <source dir> <program>...
#   install:  cmake --install into a scratch prefix; every file each program
#             needs is there, and the tree passes appstreamcli validate-tree.
#   metainfo: both metainfo files and desktop entries validate, also for a
#             program whose executable does not exist yet.
#   rules:    each udev rule matches exactly the vendor and product id its
#             program looks for (orvandesk: bytes 0..3 of its default image),
#             and the command the no-device view shows installs that rule.
set -euo pipefail
what=$1 build=$2 source=$3
shift 3
# The programs this build has (empty arguments from absent targets dropped).
programs=()
for p in "$@"; do [ -n "$p" ] && programs+=("$p"); done
fail() { echo "FAIL: $*" >&2; exit 1; }

case $what in
install)
    [ ${#programs[@]} -gt 0 ] || fail "no program built in $build"
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for p in "${programs[@]}"; do
        id=org.orvandesk.$p
        for f in bin/$p lib/udev/rules.d/70-$p.rules share/applications/$id.desktop \
                 share/metainfo/$id.metainfo.xml; do
            [ -s "$prefix/$f" ] || fail "$f not installed"
        done
        [ -x "$prefix/bin/$p" ] || fail "bin/$p is not executable"
        for size in 16 22 24 32 48 64 128 256; do
            icon=$prefix/share/icons/hicolor/${size}x$size/apps/$p.png
            [ -s "$icon" ] || fail "no ${size}px icon for $p"
            file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon: $(file -b "$icon")"
        done
        grep -qx "Icon=$p" "$prefix/share/applications/$id.desktop" || fail "$id.desktop names another icon"
        grep -qx "Exec=$p" "$prefix/share/applications/$id.desktop" || fail "$id.desktop runs another program"
        cmp -s "$source/packaging/linux/70-$p.rules" "$prefix/lib/udev/rules.d/70-$p.rules" \
            || fail "installed rule differs from the repository's"
    done
    # orvandesk's command-line tool comes with it, with its manual page.
    if [[ " ${programs[*]} " == *" orvandesk "* ]]; then
        [ -x "$prefix/bin/orvanctl" ] || fail "bin/orvanctl not installed"
        [ -s "$prefix/share/man/man1/orvanctl.1" ] || fail "orvanctl.1 not installed"
    fi
    # Desktop entry, metainfo and icons as a software centre sees them together.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
    # Nothing outside the prefix's usual folders (a stray test or library).
    stray=$(cd "$prefix" && find . -type f | grep -Ev '^\./(bin|lib/udev/rules.d|share/(applications|metainfo|icons|man/man1))/' || true)
    [ -z "$stray" ] || fail "unexpected files installed: $stray"
    ;;
metainfo)
    for p in orvandesk pellisdesk; do
        id=org.orvandesk.$p
        appstreamcli validate --no-net "$build/packaging/$id.metainfo.xml" || fail "$id.metainfo.xml"
        desktop-file-validate "$source/packaging/linux/$id.desktop" || fail "$id.desktop"
    done
    ;;
rules)
    # Match keys of a rule file: "vendor:product" in lower-case hex.
    rule_ids() {
        grep -v '^#' "$1" | grep -c . | grep -qx 1 || fail "$1: one rule line expected"
        local line; line=$(grep -v '^#' "$1" | grep .)
        [[ $line == 'SUBSYSTEM=="hidraw", '* ]] || fail "$1: not limited to hidraw"
        [[ $line == *'TAG+="uaccess"' ]] || fail "$1: no uaccess tag"
        local v p
        v=$(sed -n 's/.*ATTRS{idVendor}=="\([0-9a-f]\{4\}\)".*/\1/p' <<<"$line")
        p=$(sed -n 's/.*ATTRS{idProduct}=="\([0-9a-f]\{4\}\)".*/\1/p' <<<"$line")
        echo "$v:$p"
    }
    image=$build/resources/orvandesk/images/ORVANDATA_CFG1.bin
    [ -s "$image" ] || fail "$image not built"
    want=$(od -An -tx1 -N4 "$image" | tr -d ' \n' | sed 's/^\(....\)\(....\)$/\1:\2/')
    got=$(rule_ids "$source/packaging/linux/70-orvandesk.rules")
    [ "$got" = "$want" ] || fail "70-orvandesk.rules matches $got, the default image carries $want"
    # pellisdesk's default image names 1bcf:08a6; its own image is checked
    # here too once the build makes it.
    want=1bcf:08a6
    pellis_image=$build/resources/pellisdesk/images/PELLISDATA.bin
    [ -s "$pellis_image" ] && want=$(od -An -tx1 -N4 "$pellis_image" | tr -d ' \n' | sed 's/^\(....\)\(....\)$/\1:\2/')
    got=$(rule_ids "$source/packaging/linux/70-pellisdesk.rules")
    [ "$got" = "$want" ] || fail "70-pellisdesk.rules matches $got, pellisdesk looks for $want"

    # The one command of the access message writes the rule line word for
    # word to the rule's file name, in every language.
    rule=$(grep -v '^#' "$source/packaging/linux/70-orvandesk.rules" | grep .)
    for n in 1 2 3; do
        text=$(grep '^"Str801=' "$source/resources/orvandesk/lang/LANG$n.txt" | sed 's/^"Str801=//; s/"$//; s/""/"/g')
        [ -n "$text" ] || fail "LANG$n has no Str801"
        cmd=${text#*: }
        [ "$cmd" = "echo '$rule' | sudo tee /etc/udev/rules.d/70-orvandesk.rules && sudo udevadm control --reload && sudo udevadm trigger --subsystem-match=hidraw" ] \
            || fail "LANG$n Str801 does not install the rule: $cmd"
        [[ $text == *70-orvandesk.rules* ]] || fail "LANG$n Str801 does not name the rule"
    done
    ;;
*) fail "unknown check $what" ;;
esac
echo "$what: ok"
