#!/usr/bin/env bash
# Builds the Debian package, then checks what it holds, what it depends on, that its files
# validate, that lintian has nothing to send back, that it was built hardened and for
# /usr with the update reminder off, and that the program runs from an unpacked copy.
# A build folder configured for the package is packed as it is; any other (a developer's,
# CI's, with the reminder on) makes cpack refuse at once, and the package is then made
# from package-test/ inside it, configured as the README says.
# Usage: PackageTest.sh <build dir> <application id> <icon sizes...>
set -euo pipefail
build=$1
app_id=$2
shift 2
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# Into a folder of its own, so a package left in the build tree is never the one checked.
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    grep -q "so it is not packed: configure it for the package with" "$work/cpack.log" ||
        { cat "$work/cpack.log" >&2; fail "cpack failed"; }
    echo "this build folder is not a package's; packing $build/package-test"
    package_build=$build/package-test
    launcher=$(cache_value CMAKE_CXX_COMPILER_LAUNCHER)
    # The README's configure for the package, with this build's compiler.
    cmake -S "$(cache_value CMAKE_HOME_DIRECTORY)" -B "$package_build" -G "$(cache_value CMAKE_GENERATOR)" \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release -DAUGURIX_UPDATE_REMINDER=OFF \
        -DAUGURIX_BUILD_TESTS=OFF "-DCMAKE_CXX_COMPILER=$(cache_value CMAKE_CXX_COMPILER)" \
        ${launcher:+"-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"} >"$work/configure.log" 2>&1 &&
        cmake --build "$package_build" >"$work/build.log" 2>&1 ||
        { cat "$work/configure.log" "$work/build.log" >&2; fail "the package's build failed"; }
    cpack --config "$package_build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack failed on $package_build"; }
fi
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
expect_file /usr/share/doc/kvfreeaugurix/changelog.gz
for size in "${sizes[@]}"; do
    expect_file "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done

[ "$(dpkg-deb -f "$deb" Package)" = kvfreeaugurix ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6network6 xdg-utils fonts-dejavu-core; do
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

# What a distribution's reviewer runs; every error and warning fails, the rest is shown.
status=0
lintian --fail-on error,warning -I -E --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] && ! grep -qE '^[EW]: ' "$work/lintian.log" || fail "lintian finds errors or warnings"

# A private module needs no ldconfig: the package has no maintainer scripts at all.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ ! -e "$work/control/$script" ] || fail "the package carries a $script script"
done

# The changelog's newest entry is this version, in Debian's format.
gzip -dc "$root/usr/share/doc/kvfreeaugurix/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's newest entry is not version $(dpkg-deb -f "$deb" Version)"

# Built for /usr: the program looks for its module where the package puts it, and no
# binary names /usr/local. A copy of the program without its module says where it looked
# (unless this system has the package installed, where it would find the module).
program=$root/usr/bin/KVFreeAugurix
module=$(find "$root/usr/lib" -name libaugurix_gui.so)
module_folder=${module#"$root"}
module_folder=${module_folder%/*}
if [ ! -e "$module_folder/libaugurix_gui.so" ]; then
    mkdir "$work/lonely"
    cp "$program" "$work/lonely/"
    QT_QPA_PLATFORM=offscreen timeout 20 "$work/lonely/KVFreeAugurix" >/dev/null 2>"$work/lonely.err" || true
    grep -qF "$module_folder" "$work/lonely.err" ||
        fail "the program does not look for its module in $module_folder: $(cat "$work/lonely.err")"
fi
for binary in "$program" "$module"; do
    strings -a "$binary" >"$work/binary.strings"
    if grep -F /usr/local "$work/binary.strings" >&2; then fail "${binary#"$root"} holds a /usr/local path"; fi
done

# Hardened as dpkg-buildflags has it (fortify, stack protector, relro, bind-now; PIE for
# the program) and stripped.
hardening-check --nocfprotection "$program" "$module" || fail "the binaries are not hardened"
for binary in "$program" "$module"; do
    [[ "$(file -b "$binary")" == *", stripped"* ]] || fail "${binary#"$root"} is not stripped"
    readelf -S -W "$binary" >"$work/sections"
    if grep -E ' \.(comment|note) ' "$work/sections" >&2; then
        fail "${binary#"$root"} keeps a .comment or .note section"
    fi
done

# The unpacked program runs against the system's libraries and needs no display for this.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/KVFreeAugurix" --version | head -n1)
[ "$version" = "KV Free Augurix $(dpkg-deb -f "$deb" Version)" ] || fail "the packaged program says: $version"

# Built with the update reminder off: a first start, which with the reminder on writes
# the reminder's date, leaves it out of the settings file.
home=$work/home
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime \
    QT_QPA_PLATFORM=offscreen "$program" >"$work/first-start.log" 2>&1 &
first_start=$!
conf=$home/config/KVFreeAugurix/KVFreeAugurix.conf
for _ in $(seq 300); do
    grep -q '^Card=' "$conf" 2>/dev/null && break
    sleep 0.1
done
kill "$first_start" 2>/dev/null || true
wait "$first_start" 2>/dev/null || true
grep -q '^Card=' "$conf" 2>/dev/null || { cat "$work/first-start.log" >&2; fail "the packaged program's first start drew no card"; }
# "Duration", scrambled as the settings file keeps it.
if grep -q '^Gxudwlrq=' "$conf"; then fail "the packaged program has the update reminder on"; fi
echo "ok"
