#!/usr/bin/env bash
# The hardening flags (cmake/Hardening.cmake) add only what the packager's flags leave out:
# each row configures a one-file program with the build type and CMAKE_CXX_FLAGS given
# and compares the fortification level and stack protector it was compiled with.
# Usage: HardeningTest.sh <source dir> <scratch dir>
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

#     build type | CMAKE_CXX_FLAGS                                 | expected
rows=(
    "Release     |                                                 | fortify=2 ssp=strong"
    "None        | -O2                                             | fortify=2 ssp=strong"
    "None        | -O2 -D_FORTIFY_SOURCE=3                         | fortify=3 ssp=strong"
    "None        | -g -O2 -fstack-protector-strong -D_FORTIFY_SOURCE=3 | fortify=3 ssp=strong"
    "Release     | -D_FORTIFY_SOURCE=1                             | fortify=1 ssp=strong"
    "Release     | -fstack-protector-all                           | fortify=2 ssp=all"
    "Release     | -fstack-protector                               | fortify=2 ssp=basic"
    "Release     | -fno-stack-protector                            | fortify=2 ssp=none"
    "Debug       |                                                 | fortify=none ssp=strong"
    "None        |                                                 | fortify=none ssp=strong"
)
failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r build_type flags expected <<<"$row"
    build_type=$(xargs <<<"$build_type")
    flags=$(xargs <<<"$flags")
    expected=$(xargs <<<"$expected")
    # One folder for all rows: the compiler is found once, and each configure must ask again.
    if ! cmake -S "$source_dir/tests/hardening" -B "$work/probe" -G Ninja -DAUGURIX_SOURCE_DIR="$source_dir" \
        -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_CXX_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
        ! cmake --build "$work/probe" >"$work/build.log" 2>&1; then
        cat "$work/configure.log" "$work/build.log" >&2
        echo "FAIL: $build_type [$flags]: the probe did not build" >&2
        failed=$((failed + 1))
        continue
    fi
    got=$("$work/probe/probe")
    if [[ "$got" == "$expected" ]]; then
        echo "ok: $build_type [$flags]: $got"
    else
        echo "FAIL: $build_type [$flags]: $got, expected $expected" >&2
        failed=$((failed + 1))
    fi
done
echo "$(( ${#rows[@]} - failed )) passed, $failed failed"
((failed == 0))
