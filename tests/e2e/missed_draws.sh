#!/usr/bin/env bash
# Display moments no tick fell in, from outside, under a fake wall clock (libfaketime):
# the update question left open across the display time and answered No afterwards
# draws the day's card when it closes; Tools -> Catch Up Missed Draws ("CatchUp") draws
# a missed day's card at a start after the display time and at the first tick after a
# sleep (the clock jumping ten hours), and without it nothing is drawn.
#
#   missed_draws.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"
BOX_TITLE="KV Free Augurix"
APP=$(basename "$AUGURIX_BIN")

[[ -n "$FAKETIME_LIB" ]] || { log "libfaketime is not installed"; exit 1; }
start_xvfb && start_wm || { log "no X server"; exit 1; }

# A stub browser first on PATH: a Yes by mistake opens nothing real.
mkdir -p "$E2E_TMP/stub"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$E2E_TMP" >"$E2E_TMP/stub/xdg-open"
chmod +x "$E2E_TMP/stub/xdg-open"
export PATH="$E2E_TMP/stub:$PATH"

# True when the journal's last line records `day` with the card "Card" now holds.
journal_names() {
    local day=$1 line
    [[ -f "$JOURNAL" ]] || return 1
    line=$(tail -n 1 "$JOURNAL")
    [[ "${line%% *}" == "$day" ]] && ((10#${line#* } == $(conf_get Card)))
}
journal_lines() { [[ -f "$JOURNAL" ]] && grep -c . "$JOURNAL" || echo 0; }
# The first mapped window of process `pid` titled exactly `title`.
window_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id")" == "$2" ]] && { printf '%s\n' "$id"; return 0; }
    done
    return 1
}

data_scenario "the update question open across the display time, answered No after it"
write_conf Hour=7 Minute=0 Second=0 Date=2027-03-12 Card=5 Duration=2027-01-01
start_app_at "2027-03-12 06:59:50" "$AUGURIX_BIN"
box=$(wait_for 20 window_of "$APP_PID" "$BOX_TITLE" && window_of "$APP_PID" "$BOX_TITLE")
check "the start asks about updates" test -n "$box"
# Still open at the display time and a quarter of a minute after it.
set_clock "2027-03-12 07:00:15"
sleep 1
check "nothing is drawn while the question is open" eval '[[ "$(conf_get Date)" == 2027-03-12 ]]'
xdotool windowactivate --sync "$box" key Escape 2>/dev/null || xdotool key Escape
check "the question closes" wait_for 10 eval '! window_of "$APP_PID" "$BOX_TITLE" >/dev/null'
check "No then draws the day's card: \"Date\" moves to tomorrow" wait_conf Date 2027-03-13 10
check "the journal records it" journal_names 2027-03-12
check "the window is shown" has_window "$TITLE" 10
check "the reminder is re-armed from today" eval '[[ "$(conf_get Duration)" == 2027-03-12 ]]'
check "No opens no page" eval '[[ ! -s "$E2E_TMP/opened" ]]'
sleep 2
check "and only one card is drawn" eval '[[ "$(journal_lines)" == 1 ]]'
kill_hard "$APP_PID"

data_scenario "catch-up on: a start at 08:00 on a day whose card was not drawn"
write_conf Hour=7 Minute=0 Second=0 Date=2027-03-11 Card=5 Duration=2027-03-12 CatchUp=True
start_app_at "2027-03-12 08:00:00" "$AUGURIX_BIN"
check "the window is shown" has_window "$TITLE" 20
check "the missed draw is made: \"Date\" moves to tomorrow" wait_conf Date 2027-03-13 10
check "the journal records today's card" journal_names 2027-03-12
check "the choice stays stored" eval '[[ "$(conf_get CatchUp)" == True ]]'
sleep 2
check "and only one card is drawn" eval '[[ "$(journal_lines)" == 1 ]]'
kill_hard "$APP_PID"

data_scenario "catch-up on: a ten-hour sleep across the display time"
write_conf Hour=7 Minute=0 Second=0 Date=2027-03-13 Card=5 Duration=2027-03-12 CatchUp=True
start_app_at "2027-03-12 21:59:57" "$AUGURIX_BIN"
check "the window is shown" has_window "$TITLE" 20
sleep 2
check "the evening of a drawn day draws nothing" eval '[[ "$(conf_get Date)" == 2027-03-13 ]]'
# The clock jumps as it does for a program frozen by a sleep.
set_clock "2027-03-13 08:00:00"
check "the first tick after the sleep draws the day's card" wait_conf Date 2027-03-14 10
check "the journal records it" journal_names 2027-03-13
sleep 2
check "and only one card is drawn" eval '[[ "$(journal_lines)" == 1 ]]'
kill_hard "$APP_PID"

data_scenario "catch-up off (absent): the same start draws nothing"
write_conf Hour=7 Minute=0 Second=0 Date=2027-03-11 Card=5 Duration=2027-03-12
start_app_at "2027-03-12 08:00:00" "$AUGURIX_BIN"
check "the window is shown" has_window "$TITLE" 20
sleep 3
check "no card is drawn: \"Date\" and \"Card\" stay" \
    eval '[[ "$(conf_get Date)" == 2027-03-11 && "$(conf_get Card)" == 5 ]]'
check "nothing is journalled" eval '[[ "$(journal_lines)" == 0 ]]'
check "no \"CatchUp\" entry is written" eval '! conf_get CatchUp >/dev/null'
kill_hard "$APP_PID"

summary
