#!/usr/bin/env bash
# Measure 7: a later start with an installed deck chosen (78 PNG pictures under h1200/,
# as make_deck writes them) against a later start with the built-in deck, in the same
# run, interleaved: time to the first paint and peak memory (medians). Then the scan
# Tools -> Deck makes when it opens, over 20 installed decks (bench_deck_scan, median).
#
#   bench/decks.sh [--runs N] [--quick]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# start_once comes with the start-up measure.
source "$(dirname "${BASH_SOURCE[0]}")/startup.sh"

deck_scan_count=20

# deck_home <name>: a later start whose settings choose the deck "bench-deck", installed
# in the home's data folder.
deck_home() {
  local home
  home=$(fresh_home "$1")
  write_settings "$home/config/KVFreeAugurix/KVFreeAugurix.conf" "Hour=$display_hour" Minute=0 Second=0 \
    "Date=$tomorrow" Card=0 "Duration=$today" AutorunStartUp=False SystemTray=False RunAtSysTray=False \
    Deck=bench-deck
  mkdir -p "$home/home/.local/share/tarot/decks"
  cp -r "$work/bench-deck" "$home/home/.local/share/tarot/decks/bench-deck"
  printf '%s' "$home"
}

measure_decks() {
  decks_deck=() decks_builtin=() decks_hwm_deck=() decks_hwm_builtin=() decks_scan="" decks_note=""
  local make_deck=$build/tests/decks/make_deck
  if ! wanted decks; then
    decks_note="not run (--only)"
    return
  elif [ ! -x "$program" ]; then
    decks_note="KVFreeAugurix $program_state"
    return
  fi
  say "decks: writing a deck of h1200 PNG pictures"
  if ! QT_QPA_PLATFORM=offscreen "$make_deck" "$work/bench-deck" bench-deck "Bench deck" h1200 PNG; then
    decks_note="make_deck failed"
    return
  fi
  start_once "$(deck_home warm-deck)" frmMain "$program" || decks_note="no paint of frmMain with the deck"
  [ -z "$decks_note" ] || return
  if grep -q "not installed" "$work/warm-deck/stderr.log" 2>/dev/null; then
    decks_note="the program did not find the installed deck"
    return
  fi
  for i in $(seq "$runs"); do
    say "decks: start-up run $i of $runs"
    if start_once "$(deck_home "deck-$i")" frmMain "$program"; then
      decks_deck+=("$paint_ms") decks_hwm_deck+=("$hwm_kib")
    fi
    if start_once "$(fresh_home "builtin-$i")" frmMain "$program"; then
      decks_builtin+=("$paint_ms") decks_hwm_builtin+=("$hwm_kib")
    fi
  done

  say "decks: the menu's scan of $deck_scan_count decks"
  local scan=$work/scan i
  mkdir -p "$scan/data/tarot/decks"
  for i in $(seq "$deck_scan_count"); do
    cp -r "$work/bench-deck" "$scan/data/tarot/decks/deck-$i"
    sed -i "s/^id = .*/id = \"deck-$i\"/" "$scan/data/tarot/decks/deck-$i/deck.toml"
  done
  local found
  read -r found decks_scan < <(XDG_DATA_HOME=$scan/data XDG_DATA_DIRS=$scan/none "$bench_bin/bench_deck_scan" "$runs")
  [ "$found" = "$deck_scan_count" ] || { decks_note="the scan found $found decks, not $deck_scan_count"; decks_scan=""; }
}

rows_decks() {
  local a b r d
  if [ ${#decks_deck[@]} -gt 0 ] && [ ${#decks_builtin[@]} -gt 0 ]; then
    a=$(printf '%s\n' "${decks_deck[@]}" | median) b=$(printf '%s\n' "${decks_builtin[@]}" | median)
    r=$(calc "$a / $b")
    echo "| 7 | Start-up to first paint with an installed deck chosen (h1200 PNG) against the built-in deck (median of ${#decks_deck[@]} / ${#decks_builtin[@]}) |" \
      "$(ms "$a") | $(ms "$b") | $(printf '%.2f' "$r") x | <= 1.15 x | $(verdict "$r <= 1.15") |"
    a=$(printf '%s\n' "${decks_hwm_deck[@]}" | median) b=$(printf '%s\n' "${decks_hwm_builtin[@]}" | median)
    d=$(calc "($a - $b) / 1024")
    echo "| 7 | Peak memory (VmHWM) of the same runs, installed deck against built-in (median) | $(mib "$a") | $(mib "$b") |" \
      "$(printf '%+.1f' "$d") MiB | <= +3 MiB | $(verdict "$d <= 3") |"
  else
    echo "| 7 | Start-up with an installed deck | n/a | n/a | ${decks_note:-no run succeeded} | <= 1.15 x | n/a |"
  fi
  if [ -n "$decks_scan" ]; then
    echo "| 7 | Tools -> Deck: the scan when the menu opens, $deck_scan_count decks of 78 pictures (median) |" \
      "$(printf '%.1f' "$decks_scan") ms | – | – | timed | – |"
  else
    echo "| 7 | Tools -> Deck: the scan of $deck_scan_count decks | n/a | – | ${decks_note:-not run} | timed | – |"
  fi
}

notes_decks() {
  if [ ${#decks_deck[@]} -gt 0 ]; then
    echo "Start-up runs (ms), installed deck: ${decks_deck[*]}"
    echo "Start-up runs (ms), built-in deck:  ${decks_builtin[*]}"
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then bench_alone decks "$@"; fi
