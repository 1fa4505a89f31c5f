#!/usr/bin/env bash
# Measure 6: `KVFreeAugurix --history` over a journal of 100 years (36,500 lines), all of
# it and the last ten, wall time against a bare Qt program that prints a line. Runs are
# interleaved; the time is a median.
#
#   bench/history.sh [--runs N] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# time_once comes with the --today measure.
source "$(dirname "${BASH_SOURCE[0]}")/today.sh"

history_lines=36500

measure_history() {
  history_all=() history_ten=() history_bare=() history_note=""
  if ! wanted history; then
    history_note="not run (--only)"
  elif [ -x "$program" ]; then
    home=$(fresh_home history)
    journal=$home/home/.local/share/KVFreeAugurix/history.txt
    mkdir -p "$(dirname "$journal")"
    # One card a day for 100 years, as the program writes them.
    /usr/bin/python3 -c '
import datetime, random, sys
day = datetime.date(1927, 1, 1)
rng = random.Random(7)
out = sys.stdout
for _ in range(int(sys.argv[1])):
    out.write("%s %02d\n" % (day.isoformat(), rng.randrange(78)))
    day += datetime.timedelta(days=1)
' "$history_lines" >"$journal"
    if time_once "$home" "$program" --history >/dev/null && [ "$(wc -l <"$home/out")" -eq "$history_lines" ]; then
      for i in $(seq "$runs"); do
        say "--history: run $i of $runs"
        ms=$(time_once "$home" "$program" --history) && history_all+=("$ms")
        ms=$(time_once "$home" "$program" --history 10) && history_ten+=("$ms")
        ms=$(time_once "$home" "$bench_bin/bench_bare_print") && history_bare+=("$ms")
      done
    else
      history_note="--history did not print $history_lines lines: $(head -c 200 "$home/err" | tr '\n' ' ')"
    fi
  else
    history_note="KVFreeAugurix $program_state"
  fi
}

rows_history() {
  local a t b
  if [ ${#history_all[@]} -gt 0 ] && [ ${#history_bare[@]} -gt 0 ]; then
    a=$(printf '%s\n' "${history_all[@]}" | median) t=$(printf '%s\n' "${history_ten[@]}" | median)
    b=$(printf '%s\n' "${history_bare[@]}" | median)
    echo "| 6 | --history over a journal of $history_lines lines (100 years), wall time (median of ${#history_all[@]}): all lines; --history 10 |" \
      "$(printf '%.1f' "$a") ms; $(printf '%.1f' "$t") ms | $(printf '%.1f' "$b") ms | $(printf '%+.1f' "$(calc "$a - $b")") ms |" \
      "<= 100 ms | $(verdict "$a <= 100") |"
  else
    echo "| 6 | --history over $history_lines lines | n/a | n/a | ${history_note:-no run succeeded} | <= 100 ms | n/a |"
  fi
}

notes_history() { :; }

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone history "$@"; fi
