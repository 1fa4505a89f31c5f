# shellcheck shell=bash
# What the benchmarks share: the options, the Release build, the private desktop, the
# settings of a later start, the figures' arithmetic and the table's frame. Sourced by
# bench/run and by each measure (startup.sh, idle.sh, year.sh, today.sh), which can run
# on its own:
#
#   bench/idle.sh [--idle-seconds S] [--quick]
#
# Progress goes to standard error, the table to standard output.
[[ -n ${bench_lib:-} ]] && return 0
bench_lib=loaded
set -uo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$bench_dir/.." && pwd)
build=${AUGURIX_BENCH_BUILD:-$root/build-bench}
runs=15
idle_seconds=60
year_days=365
sample_days=30
strace_seconds=10
settle_seconds=0.5
only=",startup,idle,year,today,history,decks,patterns,"

say() { printf 'bench: %s\n' "$*" >&2; }

# bench_options "$@": the options of bench/run; --only only there.
bench_options() {
  while [ $# -gt 0 ]; do
    case $1 in
      --runs) runs=$2; shift 2 ;;
      --idle-seconds) idle_seconds=$2; shift 2 ;;
      --year-days) year_days=$2; shift 2 ;;
      --only) only=",$2,"; shift 2 ;;
      --quick) runs=3; idle_seconds=10; year_days=8; sample_days=4; strace_seconds=4; shift ;;
      # The comment at the top of the script that runs.
      -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
      *) echo "$(basename "$0"): unknown option $1" >&2; exit 2 ;;
    esac
  done
}

wanted() { [[ $only == *",$1,"* ]]; }

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# calc <awk expression>: floating point arithmetic.
calc() { awk "BEGIN { printf \"%s\", $1 }"; }

# --- Build ------------------------------------------------------------------------------

# Builds the yardsticks and the program in Release; a program that does not build gives
# "n/a" rows (program_state says why) instead of stopping the run.
bench_build() {
  say "building in $build (Release)"
  mkdir -p "$build"
  if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAUGURIX_BUILD_BENCH=ON \
    -DAUGURIX_BUILD_TESTS=OFF >"$build/bench-configure.log" 2>&1; then
    cat "$build/bench-configure.log" >&2
    say "configuring failed"
    exit 1
  fi
  local target
  for target in bench_year_of_ticks bench_ten_years_of_patterns bench_bare_window bench_bare_print \
    bench_bare_tick augurix_paint_mark bench_deck_scan make_deck; do
    if ! cmake --build "$build" -j2 --target "$target" >"$build/bench-build.log" 2>&1; then
      cat "$build/bench-build.log" >&2
      say "building $target failed"
      exit 1
    fi
  done
  program=$build/KVFreeAugurix
  program_state="built"
  if ! cmake --build "$build" -j2 --target KVFreeAugurix >"$build/bench-build.log" 2>&1; then
    program_state="does not build yet (see $build/bench-build.log)"
    rm -f "$program"
  fi
  bench_bin=$build/bench
  mark_lib=$bench_bin/libaugurix_paint_mark.so
}

# --- Machine ----------------------------------------------------------------------------

bench_machine() {
  cpu_model=$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo)
  mem_total=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
  qt_version=$(qtpaths6 --qt-version 2>/dev/null || /usr/lib/qt6/bin/qtpaths --qt-version 2>/dev/null)
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
}

# --- A private desktop ------------------------------------------------------------------

# Xvfb, openbox, trayer and a session bus, as tests/e2e/desktop.sh makes them; $work is
# its throw-away folder, removed at the end with everything started.
bench_desktop() {
  DESKTOP_TAG=bench
  source "$root/tests/e2e/desktop.sh"
  source "$root/tests/e2e/settings.sh"
  work=$DESKTOP_TMP
  # Each run's cache and data lie in the home it is given (fresh_home), not shared.
  unset XDG_CACHE_HOME XDG_DATA_HOME
  start_xvfb || exit 1
  bus_note="a private D-Bus session bus"
  # Without a session bus, Qt's first look for a global menu has the D-Bus library try to
  # launch one (dbus-launch), which no desktop user pays for.
  start_session_bus || bus_note="no D-Bus session bus (dbus-daemon failed)"
  start_wm || say "openbox did not come up"
  start_trayer --edge top --align right --widthtype request --height 24 || say "trayer did not come up"
  say "desktop on $DISPLAY: Xvfb, openbox, trayer, $bus_note"

  # The card on show.
  card=$root/assets/cards/r0.jpg
  card_note="assets/cards/r0.jpg"
  if [ ! -f "$card" ]; then
    card=$work/r0.jpg
    card_note="a generated 142x250 JPEG (assets/cards/r0.jpg missing)"
    convert -size 142x250 plasma:fractal -quality 90 "$card"
  fi
}

# --- The settings of a later start ------------------------------------------------------

today=$(date +%F)
tomorrow=$(date -d tomorrow +%F)
# A display time half a day away, so that no display moment falls into a measurement.
display_hour=$(((10#$(date +%H) + 12) % 24))

# settings_file <config folder> <start in tray: True|False>: today's card drawn, the
# update reminder asked today.
settings_file() {
  write_settings "$1/KVFreeAugurix/KVFreeAugurix.conf" "Hour=$display_hour" Minute=0 Second=0 "Date=$tomorrow" \
    Card=0 "Duration=$today" "AutorunStartUp=$2" "SystemTray=$2" "RunAtSysTray=$2"
  if [ "$2" = True ]; then
    mkdir -p "$1/autostart"
    printf '[Desktop Entry]\nType=Application\nName=KV Free Augurix\nExec=%s /STARTUP\n' "$program" \
      >"$1/autostart/KVFreeAugurix.desktop"
  fi
}

# fresh_home <name> [True|False]: a throw-away home with the settings of a later start;
# prints its path.
fresh_home() {
  local home=$work/$1
  rm -rf "$home"
  mkdir -p "$home/home" "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  settings_file "$home/config" "${2:-False}"
  printf '%s' "$home"
}

# --- The table --------------------------------------------------------------------------

verdict() { if [ "$(calc "($1) ? 1 : 0")" = 1 ]; then printf 'yes'; else printf '**no**'; fi; }
ms() { printf '%.0f ms' "$1"; }
mib() { calc "$1 / 1024" | xargs printf '%.1f MiB'; }

table_header() {
  echo
  echo "| # | Measure | KV Free Augurix | Bare Qt program | Result | Goal | Met |"
  echo "|---|---------|-----------------|-----------------|--------|------|-----|"
}

# The lines under the table that say where the figures come from.
table_setting() {
  echo
  echo "Machine: $(nproc) CPUs ($cpu_model), $mem_total memory, $(uname -sr), Qt ${qt_version:-unknown};" \
    "load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after."
  echo "Desktop: Xvfb $DISPLAY 1280x1024x24, openbox, trayer, $bus_note. Card picture: $card_note."
}

# bench_prepare "$@": options, build, machine and desktop, as every run begins.
bench_prepare() {
  bench_options "$@"
  bench_build
  bench_machine
  bench_desktop
}

# bench_alone <measure> "$@": one measure on its own, with the table's frame.
bench_alone() {
  local measure=$1
  shift
  bench_prepare "$@"
  only=",$measure,"
  "measure_$measure"
  table_header
  "rows_$measure"
  table_setting
  "notes_$measure"
}
