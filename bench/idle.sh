#!/usr/bin/env bash
# Measure 3: the program started as from the autostart entry (/STARTUP, only the tray
# icon shown) left idle, against a bare Qt program with a 1 s timer over the same time:
# the CPU time spent (3a), and the files and descriptors its ticks touch, by strace (3b).
#
#   bench/idle.sh [--idle-seconds S] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# cpu_ticks <pid>: user + system time in clock ticks, from /proc/<pid>/stat.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# cpu_ns <pid>: time on the CPU of every thread, in nanoseconds. The verdict rests on
# this one: utime and stime are sampled in whole clock ticks (10 ms), too coarse for a
# goal of 30 ms.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# strace_counts <strace output>: "name calls, ..." from the summary that -C appends
# ("calls" is the fourth column, the name the last).
strace_counts() {
  sed -n '/^% time/,$p' "$1" | awk '$NF ~ /^[a-z_0-9]+$/ && $4 ~ /^[0-9]+$/ && $NF != "total" {
    printf "%s%s %s", sep, $NF, $4; sep = ", " }'
}

measure_idle() {
  idle_ms="" idle_ns_ms="" idle_hidden="" idle_note="" strace_summary="" strace_paths="" settings_touches=""
  if ! wanted idle; then
    idle_note="not run (--only)"
  elif [ -x "$program" ]; then
    home=$(fresh_home idle True)
    (
      export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
      exec "$program" /STARTUP >"$home/out" 2>"$home/err"
    ) &
    idle_pid=$!
    say "idle: started with /STARTUP (pid $idle_pid), letting it settle"
    sleep 5
    if kill -0 "$idle_pid" 2>/dev/null; then
      if [ -n "$(xdotool search --onlyvisible --name '^KV Free Augurix' 2>/dev/null)" ]; then
        idle_hidden="no: its window is visible"
      else
        idle_hidden="yes"
      fi
      # The yardstick idles over the same minute: what a 1 s Qt timer costs here.
      (
        export HOME=$home/home XDG_RUNTIME_DIR=$home/runtime
        exec "$bench_bin/bench_bare_tick" >/dev/null 2>&1
      ) &
      tick_pid=$!
      sleep 2
      say "idle: measuring ${idle_seconds} s, with bench_bare_tick alongside"
      ticks0=$(cpu_ticks "$idle_pid") ns0=$(cpu_ns "$idle_pid") bare_ns0=$(cpu_ns "$tick_pid")
      bare_ticks0=$(cpu_ticks "$tick_pid")
      sleep "$idle_seconds"
      ticks1=$(cpu_ticks "$idle_pid") ns1=$(cpu_ns "$idle_pid") bare_ns1=$(cpu_ns "$tick_pid")
      bare_ticks1=$(cpu_ticks "$tick_pid")
      hz=$(getconf CLK_TCK)
      idle_ms=$(calc "($ticks1 - $ticks0) * 1000 / $hz")
      idle_ns_ms=$(printf '%.1f' "$(calc "($ns1 - $ns0) / 1e6")")
      bare_idle_ms=$(calc "($bare_ticks1 - $bare_ticks0) * 1000 / $hz")
      bare_idle_ns_ms=$(printf '%.1f' "$(calc "($bare_ns1 - $bare_ns0) / 1e6")")

      say "idle: strace over ${strace_seconds} s, both programs"
      straces=()
      for pid in "$idle_pid" "$tick_pid"; do
        timeout -s INT "$strace_seconds" strace -f -C -e trace=file,desc -p "$pid" -o "$work/strace.$pid" 2>/dev/null &
        straces+=($!)
      done
      wait "${straces[@]}"
      kill -TERM "$tick_pid" 2>/dev/null
      wait "$tick_pid" 2>/dev/null
      strace_summary=$(strace_counts "$work/strace.$idle_pid")
      bare_strace_summary=$(strace_counts "$work/strace.$tick_pid")
      [ -n "$strace_summary" ] || strace_summary="none"
      [ -n "$bare_strace_summary" ] || bare_strace_summary="none"
      strace_paths=$(grep -o '"/[^"]*"' "$work/strace.$idle_pid" | sort | uniq -c | sort -rn |
        awk '{ printf "%s%s x%s", sep, $2, $1; sep = ", " }')
      cp "$work/strace.$idle_pid" "$work/strace.log"
      settings_touches=$(grep -c 'KVFreeAugurix\.conf' "$work/strace.log")
    else
      idle_note="the program ended during start-up"
    fi
    kill -TERM "$idle_pid" 2>/dev/null
    sleep 1
    kill -KILL "$idle_pid" 2>/dev/null
    wait "$idle_pid" 2>/dev/null
  else
    idle_note="KVFreeAugurix $program_state"
  fi
}

rows_idle() {
  if [ -n "$idle_ms" ]; then
    echo "| 3a | Idle in the tray (/STARTUP, hidden: $idle_hidden): CPU time over ${idle_seconds} s; bare: a 1 s Qt timer over the same time |" \
      "$idle_ns_ms ms (utime+stime $idle_ms ms) | $bare_idle_ns_ms ms (utime+stime $bare_idle_ms ms) |" \
      "$(printf '%+.1f' "$(calc "$idle_ns_ms - $bare_idle_ns_ms")") ms | <= 30 ms | $(verdict "$idle_ns_ms <= 30") |"
    echo "| 3b | Files the ticks touch: strace -f -c -e trace=file,desc over ${strace_seconds} s, same for the bare timer |" \
      "$strace_summary; settings file: $settings_touches calls | $bare_strace_summary | - | no settings file access |" \
      "$(verdict "$settings_touches == 0") |"
  else
    echo "| 3a | Idle in the tray: CPU time over ${idle_seconds} s | n/a | - | $idle_note | <= 30 ms | n/a |"
    echo "| 3b | Files a tick touches | n/a | - | $idle_note | no settings file access | n/a |"
  fi
}

notes_idle() {
  if [ -n "$strace_paths" ]; then
    echo "Paths the program touched in ${strace_seconds} s of idle (strace -f -e trace=file,desc): $strace_paths"
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone idle "$@"; fi
