#!/usr/bin/env bash
# Which build folders cpack packs as they are and which it refuses at once, with the one
# sentence that says how to configure them (cmake/Packaging.cmake). Each row configures
# a folder (without the tests) and reads the decision from its CPackConfig.cmake; the
# first refused one is also handed to cpack, which must stop before it builds anything.
# Usage: PackagingChoiceTest.sh <source dir> <scratch dir>
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

#    configure options                                                     | expected: packs, or the reasons named
rows=(
    "                                                                        | installs into /usr/local; has the update reminder on"
    "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release                   | has the update reminder on"
    "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release -DAUGURIX_UPDATE_REMINDER=OFF | packs"
    "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=None -DAUGURIX_UPDATE_REMINDER=OFF -DCMAKE_CXX_FLAGS=-O2 | packs"
    "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Debug -DAUGURIX_UPDATE_REMINDER=OFF | is a Debug build"
    "-DCMAKE_INSTALL_PREFIX=/usr -DAUGURIX_SANITIZE=ON -DAUGURIX_UPDATE_REMINDER=OFF | has the sanitizers"
)
cat >"$work/decision.cmake" <<'SCRIPT'
include("${CONFIG}")
if(CPACK_AUGURIX_NOT_PACKABLE)
  message("${CPACK_AUGURIX_NOT_PACKABLE}")
elseif(CPACK_AUGURIX_PACKAGE_BUILD)
  message("builds ${CPACK_AUGURIX_PACKAGE_BUILD}")
else()
  message("packs")
endif()
SCRIPT
failed=0
refused_folder=
n=0
for row in "${rows[@]}"; do
    IFS='|' read -r options expected <<<"$row"
    expected=$(xargs <<<"$expected")
    n=$((n + 1))
    folder=$work/$n
    # shellcheck disable=SC2086 # the options are words
    if ! cmake -S "$source_dir" -B "$folder" -G Ninja -DAUGURIX_BUILD_TESTS=OFF $options >"$work/configure.log" 2>&1; then
        cat "$work/configure.log" >&2
        echo "FAIL: [$options]: configure failed" >&2
        failed=$((failed + 1))
        continue
    fi
    decision=$(cmake -DCONFIG="$folder/CPackConfig.cmake" -P "$work/decision.cmake" 2>&1) || true
    ok=1
    if [[ "$expected" == packs ]]; then
        [[ "$decision" == packs ]] || ok=0
    else
        IFS=';' read -ra reasons <<<"$expected"
        for reason in "${reasons[@]}"; do
            reason=$(xargs <<<"$reason")
            [[ "$decision" == *"$reason"* ]] || ok=0
        done
        [[ "$decision" == *"configure it for the package with 'cmake -S $source_dir -B $folder"*"-DAUGURIX_UPDATE_REMINDER=OFF'"* ]] || ok=0
        [[ -n "$refused_folder" ]] || refused_folder=$folder
    fi
    if ((ok)); then
        echo "ok: [$options]: $decision"
    else
        echo "FAIL: [$options]: $decision; expected $expected" >&2
        failed=$((failed + 1))
    fi
done

# cpack on a refused folder: stops at once, with the sentence, having built nothing.
total=$((${#rows[@]} + 1))
if [[ -n "$refused_folder" ]] &&
    ! timeout 120 cpack --config "$refused_folder/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 &&
    grep -q "so it is not packed" "$work/cpack.log" && [[ ! -e "$refused_folder/package-build" ]] &&
    ! compgen -G "$work/out/*.deb" >/dev/null; then
    echo "ok: cpack stops at once on a refused folder"
else
    cat "$work/cpack.log" >&2 || true
    echo "FAIL: cpack did not stop at once on a refused folder" >&2
    failed=$((failed + 1))
fi
echo "$((total - failed)) passed, $failed failed"
((failed == 0))
