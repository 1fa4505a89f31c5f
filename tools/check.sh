#!/usr/bin/env bash
# Checks the formatting of the C++ sources, builds everything and runs every test: unit, widget and end-to-end (under Xvfb),
# then the unit and widget tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on the first failure. The first build keeps
# the update reminder on, as every build from source does, so it is no package's build:
# the package test builds package-test/ inside it for the package and packs that.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Formatting as .clang-format says; tables that read better aligned are fenced off with
# "clang-format off/on". To mend: git ls-files '*.cpp' '*.h' | xargs clang-format -i
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j1

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAUGURIX_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# The package is never made from a sanitizer build, and the hardening test builds a program
# of its own, as do the packaging choices; the first build's run checked them.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -LE e2e -E '^package\.(deb|hardening|choice)$' -j1
