#!/usr/bin/env bash
# Measures 1 and 2: a later start of the program (settings present, today's card drawn)
# up to the first paint of its window, and the peak memory of that run, against a bare
# Qt program that shows the same card picture. Runs are interleaved (program, bare,
# program, bare ...); every figure is a median.
#
#   bench/startup.sh [--runs N] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# start_once <home> <window name> <program> [args...]: starts the program, waits for the
# first paint of that window, reads its peak memory and ends it. Sets paint_ms (wall
# clock), cpu_ms (the process's CPU time up to the paint) and hwm_kib.
start_once() {
  local home=$1 window=$2
  shift 2
  paint_ms="" cpu_ms="" hwm_kib=""
  rm -f "$home/err"
  mkfifo "$home/err"
  local fd
  exec {fd}<>"$home/err"
  (
    export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
    export LD_PRELOAD=$mark_lib AUGURIX_BENCH_PAINT_MARK=$window
    t0=$EPOCHREALTIME
    printf '%s\n' "$t0" >"$home/t0"
    exec "$@" >"$home/out" 2>"$home/err"
  ) &
  local pid=$! line mark="" deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    if IFS= read -r -t 1 -u "$fd" line; then
      case $line in
        "augurix-paint-mark "*)
          read -r _ mark cpu_ns <<<"$line"
          break
          ;;
        *) printf '%s\n' "$line" >>"$home/stderr.log" ;;
      esac
    fi
    kill -0 "$pid" 2>/dev/null || break
  done
  if [ -n "$mark" ]; then
    sleep "$settle_seconds"
    paint_ms=$(calc "$mark / 1e6 - $(cat "$home/t0") * 1000")
    cpu_ms=$(calc "$cpu_ns / 1e6")
    hwm_kib=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  fi
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exec {fd}<&-
  [ -n "$mark" ]
}

measure_startup() {
  startup_real=() startup_bare=() cpu_real=() cpu_bare=() hwm_real=() hwm_bare=()
  startup_note=""
  if ! wanted startup; then
    startup_note="not run (--only)"
  elif [ -x "$program" ]; then
    say "start-up: warming up"
    start_once "$(fresh_home warm-real)" frmMain "$program" ||
      startup_note="the program showed no paint of frmMain within 30 s"
    start_once "$(fresh_home warm-bare)" benchWindow "$bench_bin/bench_bare_window" "$card"
    if [ -z "$startup_note" ]; then
      for i in $(seq "$runs"); do
        say "start-up: run $i of $runs"
        if start_once "$(fresh_home "real-$i")" frmMain "$program"; then
          startup_real+=("$paint_ms") cpu_real+=("$cpu_ms") hwm_real+=("$hwm_kib")
        fi
        if start_once "$(fresh_home "bare-$i")" benchWindow "$bench_bin/bench_bare_window" "$card"; then
          startup_bare+=("$paint_ms") cpu_bare+=("$cpu_ms") hwm_bare+=("$hwm_kib")
        fi
      done
    fi
  else
    startup_note="KVFreeAugurix $program_state"
  fi
}

rows_startup() {
  local a b r d
  if [ ${#startup_real[@]} -gt 0 ] && [ ${#startup_bare[@]} -gt 0 ]; then
    a=$(printf '%s\n' "${startup_real[@]}" | median) b=$(printf '%s\n' "${startup_bare[@]}" | median)
    r=$(calc "$a / $b")
    echo "| 1 | Start-up to first paint, later start (median of ${#startup_real[@]} / ${#startup_bare[@]}) |" \
      "$(ms "$a") | $(ms "$b") | $(printf '%.2f' "$r") x | <= 1.3 x | $(verdict "$r <= 1.3") |"
    a=$(printf '%s\n' "${cpu_real[@]}" | median) b=$(printf '%s\n' "${cpu_bare[@]}" | median)
    r=$(calc "$a / $b")
    echo "| 1 | CPU time to first paint, same runs (median; steadier on a busy machine) |" \
      "$(ms "$a") | $(ms "$b") | $(printf '%.2f' "$r") x | (<= 1.3 x) | $(verdict "$r <= 1.3") |"
    a=$(printf '%s\n' "${hwm_real[@]}" | median) b=$(printf '%s\n' "${hwm_bare[@]}" | median)
    d=$(calc "($a - $b) / 1024")
    echo "| 2 | Peak memory (VmHWM) of the same runs (median) | $(mib "$a") | $(mib "$b") |" \
      "$(printf '%+.1f' "$d") MiB | <= +8 MiB | $(verdict "$d <= 8") |"
  else
    echo "| 1 | Start-up to first paint | n/a | n/a | ${startup_note:-no run succeeded} | <= 1.3 x | n/a |"
    echo "| 2 | Peak memory (VmHWM) | n/a | n/a | ${startup_note:-no run succeeded} | <= +8 MiB | n/a |"
  fi
}

notes_startup() {
  if [ ${#startup_real[@]} -gt 0 ]; then
    echo "Start-up runs (ms), program: ${startup_real[*]}"
    echo "Start-up runs (ms), bare:    ${startup_bare[*]}"
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone startup "$@"; fi
