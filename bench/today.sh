#!/usr/bin/env bash
# Measure 5: `KVFreeAugurix --today` (print the card of the day and end), wall time and
# peak memory, against a bare Qt program that prints a line. Runs are interleaved;
# the time is a median.
#
#   bench/today.sh [--runs N] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# time_once <home> <program> [args...]: wall time of one run, in milliseconds.
time_once() {
  local home=$1
  shift
  (
    export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
    t0=$EPOCHREALTIME
    "$@" >"$home/out" 2>"$home/err"
    status=$?
    t1=$EPOCHREALTIME
    [ $status -eq 0 ] && calc "($t1 - $t0) * 1000"
  )
}

measure_today() {
  today_real=() today_bare=() today_note=""
  if ! wanted today; then
    today_note="not run (--only)"
  elif [ -x "$program" ]; then
    home=$(fresh_home today)
    if time_once "$home" "$program" --today >/dev/null && grep -q . "$home/out"; then
      today_line=$(head -n1 "$home/out")
      time_once "$home" "$bench_bin/bench_bare_print" >/dev/null
      for i in $(seq "$runs"); do
        say "--today: run $i of $runs"
        ms=$(time_once "$home" "$program" --today) && today_real+=("$ms")
        ms=$(time_once "$home" "$bench_bin/bench_bare_print") && today_bare+=("$ms")
      done
      today_hwm_real=$(cd "$home" && HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
        /usr/bin/time -f %M "$program" --today 2>&1 >/dev/null | tail -n1)
      today_hwm_bare=$(/usr/bin/time -f %M "$bench_bin/bench_bare_print" 2>&1 >/dev/null | tail -n1)
    else
      today_note="--today gave no card: $(head -c 200 "$home/err" | tr '\n' ' ')"
    fi
  else
    today_note="KVFreeAugurix $program_state"
  fi
}

rows_today() {
  local a b r
  if [ ${#today_real[@]} -gt 0 ] && [ ${#today_bare[@]} -gt 0 ]; then
    a=$(printf '%s\n' "${today_real[@]}" | median) b=$(printf '%s\n' "${today_bare[@]}" | median)
    r=$(calc "$a / $b")
    echo "| 5 | --today, wall time (median of ${#today_real[@]} / ${#today_bare[@]}); peak memory |" \
      "$(printf '%.1f' "$a") ms; $(mib "${today_hwm_real:-0}") | $(printf '%.1f' "$b") ms; $(mib "${today_hwm_bare:-0}") |" \
      "$(printf '%.2f' "$r") x | <= 1.2 x | $(verdict "$r <= 1.2") |"
  else
    echo "| 5 | --today | n/a | n/a | ${today_note:-no run succeeded} | <= 1.2 x | n/a |"
  fi
}

notes_today() {
  if [ ${#today_real[@]} -gt 0 ]; then
    echo "--today prints: $today_line"
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone today "$@"; fi
