#!/usr/bin/env bash
# Measure 4: a year of ticks through the program's own card-of-the-day logic on a fake
# clock (bench_year_of_ticks), with the memory store and with the settings file: the
# cost of a tick and the resident memory at each quarter, which should stay flat. A
# shorter sample runs as the program runs, with TZ as it is.
#
#   bench/year.sh [--year-days D] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# field <name>: the value of "name=value" in the lines read.
field() { sed -n "s/.*[ ]$1=\([^ ]*\).*/\1/p"; }
quarter_ns() { grep "^ticks backend=$1 " "$work/year.log" | field ns_per_tick | paste -sd/ | sed 's#/# / #g'; }
mean_ns() { grep "^ticks backend=$1 " "$2" | field ns_per_tick | awk '{ s += $1 } END { if (NR) printf "%.0f", s / NR }'; }
memory_at() { grep "^memory backend=$1 at=$2" "$work/year.log" | tail -n1 | field "$3"; }

measure_year() {
  # Pinning TZ to the zone file in use keeps every result the same but spares the C
  # library's check of /etc/localtime on every conversion, which makes the full year
  # affordable; the sample below is run as the program runs, with TZ as it is.
  year_zone=":/etc/localtime"
  [ -n "${TZ:-}" ] && year_zone=$TZ
  year_status=1 sample_status=1
  : >"$work/year.log"
  : >"$work/sample.log"
  if wanted year; then
    say "year of ticks: $year_days days, both stores"
    TZ=$year_zone "$bench_bin/bench_year_of_ticks" --days "$year_days" >"$work/year.log" 2>&1
    year_status=$?
    say "year of ticks: $sample_days days with the settings file, TZ as the program sees it"
    "$bench_bin/bench_year_of_ticks" --days "$sample_days" --backend ini >"$work/sample.log" 2>&1
    sample_status=$?
  fi

  year_ticks=$(grep '^year backend=fake' "$work/year.log" | field ticks)
  year_draws=$(grep '^year backend=fake' "$work/year.log" | field draws)
  step_ns=$(grep '^year backend=fake' "$work/year.log" | field clock_step_ns)
  sample_ns=$(mean_ns ini "$work/sample.log")
  sample_step=$(grep '^year backend=ini' "$work/sample.log" | field clock_step_ns)
}

rows_year() {
  local store label rss_series rss_q1 rss_end flat
  if [ "$year_status" -eq 0 ] && [ -n "$year_ticks" ]; then
    for store in fake ini; do
      label="memory store"
      [ $store = ini ] && label="settings file"
      rss_series=$(grep "^memory backend=$store " "$work/year.log" | field rss_kib |
        awk '{ printf "%s%.1f", sep, $1 / 1024; sep = " / " }')
      rss_q1=$(grep "^memory backend=$store at=quarter" "$work/year.log" | head -n1 | field rss_kib)
      rss_end=$(memory_at $store end rss_kib)
      # Growth after the first quarter: the first ticks and the first draw warm up once.
      flat=$(calc "($rss_end - $rss_q1) <= 64")
      echo "| 4 | A year of ticks, $label: $year_days days, $year_ticks ticks, $year_draws draws |" \
        "$(mean_ns $store "$work/year.log") ns per tick, the fake clock's step ($(printf '%.0f' "$step_ns") ns) included | - |" \
        "RSS $rss_series MiB (start, 1/4, 1/2, 3/4, end) | flat | $(verdict "$flat") |"
    done
  elif ! wanted year; then
    echo "| 4 | A year of ticks | n/a | - | not run (--only) | flat | n/a |"
  else
    echo "| 4 | A year of ticks | n/a | - | bench_year_of_ticks failed (status $year_status) | flat | n/a |"
  fi
}

notes_year() {
  if [ "$year_status" -eq 0 ] && [ -n "$year_ticks" ]; then
    echo "Year of ticks, ns per tick by quarter (TZ=$year_zone; each includes the fake clock's own step of" \
      "$step_ns ns): memory store $(quarter_ns fake); settings file $(quarter_ns ini)."
  fi
  if [ "$sample_status" -eq 0 ] && [ -n "$sample_ns" ]; then
    echo "As the program runs (TZ unset, the C library checks /etc/localtime at each local-time" \
      "conversion): $sample_ns ns per tick over $sample_days days with the settings file, of which the" \
      "fake clock's step $sample_step ns."
  elif wanted year; then
    echo "The TZ-unset sample of the year failed (status $sample_status)."
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone year "$@"; fi
