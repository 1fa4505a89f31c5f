#!/usr/bin/env bash
# Measure 8: the History window's patterns over ten years of daily cards (3,650 journal
# lines): reading the journal and counting the last 30 days, the last year and everything,
# in process (bench_ten_years_of_patterns). The time is a median of many rounds.
#
#   bench/patterns.sh [--runs N] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

measure_patterns() {
  patterns_median="" patterns_worst="" patterns_note=""
  if ! wanted patterns; then
    patterns_note="not run (--only)"
    return
  fi
  local tool=$bench_bin/bench_ten_years_of_patterns line
  if [ ! -x "$tool" ]; then
    patterns_note="bench_ten_years_of_patterns was not built"
    return
  fi
  say "patterns: $((runs * 10 + 1)) rounds over ten years of cards"
  line=$("$tool" $((runs * 10 + 1))) || { patterns_note="the benchmark failed"; return; }
  read -r patterns_median patterns_worst patterns_counted <<<"$line"
  # 30 + 365 + 3650 cards when every span counted what it should.
  [ "$patterns_counted" -eq 4045 ] || patterns_note="counted $patterns_counted cards, not 4045"
}

rows_patterns() {
  if [ -n "$patterns_median" ] && [ -z "$patterns_note" ]; then
    echo "| 8 | Patterns over ten years of daily cards (3,650 lines): journal read and the three spans counted, in process (median; slowest) |" \
      "$(printf '%.2f' "$patterns_median") ms; $(printf '%.2f' "$patterns_worst") ms | n/a | n/a | < 100 ms |" \
      "$(verdict "$patterns_worst < 100") |"
  else
    echo "| 8 | Patterns over ten years of daily cards | n/a | n/a | ${patterns_note:-no run succeeded} | < 100 ms | n/a |"
  fi
}

notes_patterns() { :; }

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone patterns "$@"; fi
