#!/usr/bin/env bash
# Builds the Debian package from the build tree, then checks what it holds, what it
# depends on, that its files validate, and that the program runs from an unpacked copy.
# Usage: PackageTest.sh <build dir> <application id> <icon sizes...>
set -euo pipefail
build=$1
app_id=$2
shift 2
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Into a folder of its own, so a package left in the build tree is never the one checked.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
expect_file() { grep -qx -- "$1" "$work/contents" || fail "the package lacks $1"; }
expect_file /usr/bin/KVFreeAugurix
# The windows' module, in the library folder the program looks in (multiarch or not).
grep -qxE '/usr/lib(/[^/]+)?/KVFreeAugurix/libaugurix_gui\.so' "$work/contents" ||
    fail "the package lacks the window module libaugurix_gui.so"
expect_file "/usr/share/applications/$app_id.desktop"
expect_file "/usr/share/metainfo/$app_id.metainfo.xml"
expect_file /usr/share/man/man1/KVFreeAugurix.1.gz
expect_file /usr/share/doc/kvfreeaugurix/copyright
for size in "${sizes[@]}"; do
    expect_file "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done

[ "$(dpkg-deb -f "$deb" Package)" = kvfreeaugurix ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 xdg-utils fonts-dejavu-core; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"

root=$work/root
dpkg-deb -x "$deb" "$root"
# Every icon is the size its folder promises.
for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
# The metainfo file together with the desktop file and icons it points at.
appstreamcli validate-tree --no-net --pedantic "$root"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/KVFreeAugurix.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"

# The unpacked program runs against the system's libraries and needs no display for this.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/KVFreeAugurix" --version | head -n1)
[ "$version" = "KV Free Augurix $(dpkg-deb -f "$deb" Version)" ] || fail "the packaged program says: $version"
echo "ok"
