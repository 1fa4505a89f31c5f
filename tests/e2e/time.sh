#!/usr/bin/env bash
# The daily draw against a running wall clock (libfaketime): the draw at the display
# time, the next day's, a missed day, the clock set back, midnight, and the two
# daylight-saving days of Europe/Berlin. Each program is started well before the moment
# of interest and its clock is then moved to a few seconds before it, so a slow start
# can never make it miss the moment. A draw moves "Date" to the next day; a display
# moment without a draw writes nothing at all, so "no draw" is "the file was not
# written again".
#
#   time.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"

[[ -n "$FAKETIME_LIB" ]] || { log "libfaketime is not installed"; exit 1; }
[[ -e /usr/share/zoneinfo/Europe/Berlin ]] || { log "the time zone data (tzdata) is not installed"; exit 1; }
start_xvfb && start_wm || { log "no X server"; exit 1; }

# The settings file's identity: every write replaces it with a new file.
file_stamp() { stat -c '%i %z' "$CONF"; }

# True when the file stays as it was (`stamp`) for `seconds`.
stays_unwritten() {
    local stamp=$1 seconds=$2
    sleep "$seconds"
    [[ "$(file_stamp)" == "$stamp" ]]
}

scenario "the display time, the clock set back, midnight, the next day"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-13 Card=5
check "the window can be put away before the display time" start_before "2026-12-13 06:59:57" hidden
check "no draw before the display time" eval '[[ "$(conf_get Date)" == 2026-12-13 && "$(conf_get Card)" == 5 ]]'
check "a draw at 07:00:00 moves the date to tomorrow" wait_conf Date 2026-12-14 8
check "the window comes back at the display time" has_window "$TITLE" 10
check "the drawn card is stored" eval 'is_number "$(conf_get Card)" 77'
sleep 1
stamp=$(file_stamp)
set_clock "2026-12-13 06:59:57"
check "the clock set back across 07:00:00 draws no second card" stays_unwritten "$stamp" 5
check "the date stays on tomorrow" eval '[[ "$(conf_get Date)" == 2026-12-14 ]]'
set_clock "2026-12-13 23:59:57"
check "midnight passing with the window open draws nothing" stays_unwritten "$stamp" 5
set_clock "2026-12-14 06:59:57"
check "the next day's display time draws again" wait_conf Date 2026-12-15 8
check "the program is still running" running "$APP_PID"
kill_hard "$APP_PID"

scenario "a missed day, then the display time"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-10 Card=5
start_before "2026-12-13 06:59:57"
check "a start after missed days keeps the card and the date" \
    eval '[[ "$(conf_get Date)" == 2026-12-10 && "$(conf_get Card)" == 5 ]]'
check "the display time draws after missed days" wait_conf Date 2026-12-14 8
kill_hard "$APP_PID"

scenario "a display time of 0:00:00, as midnight passes"
write_conf Hour=0 Minute=0 Second=0 Date=2026-12-14 Card=5
start_before "2026-12-13 23:59:57"
check "midnight draws the new day's card" wait_conf Date 2026-12-15 8
kill_hard "$APP_PID"

export TZ=Europe/Berlin

scenario "Europe/Berlin spring day: 02:30:00 does not exist on 2026-03-29"
write_conf Hour=2 Minute=30 Second=0 Date=2026-03-29 Card=5
start_before "2026-03-29 01:59:57"
check "the jump from 02:00 to 03:00 still draws that day's card" wait_conf Date 2026-03-30 8
sleep 1
stamp=$(file_stamp)
check "and only one" stays_unwritten "$stamp" 3
set_clock "2026-03-30 02:29:57"
check "the following day draws at 02:30:00" wait_conf Date 2026-03-31 8
kill_hard "$APP_PID"

scenario "Europe/Berlin autumn day: 02:30:00 comes twice on 2026-10-25"
write_conf Hour=2 Minute=30 Second=0 Date=2026-10-25 Card=5
# 02:29:57 summer time is 00:29:57 UTC; the same wall time in winter time is an hour later.
start_before "@$(date -u -d '2026-10-25 00:29:57' +%s)"
check "the first 02:30:00 draws" wait_conf Date 2026-10-26 8
sleep 1
stamp=$(file_stamp)
set_clock "@$(date -u -d '2026-10-25 01:29:57' +%s)"
check "the second 02:30:00 draws nothing" stays_unwritten "$stamp" 5
set_clock "2026-10-26 02:29:57"
check "the following day draws at 02:30:00" wait_conf Date 2026-10-27 8
kill_hard "$APP_PID"

summary
