#!/usr/bin/env bash
# The journal of past cards and the card's desktop notification, from outside: the real
# program under a fake clock (libfaketime) draws at the display time; then --history
# names that day and the card --today names, and a stub notification service on a private
# session bus has received one notification naming the card. With Notify off it receives
# none; without any service, or with a journal folder that cannot be written, the
# program goes on as ever.
#
#   journal_notify.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
# A session bus of our own, gone when the script ends.
if [[ -z "${AUGURIX_E2E_PRIVATE_BUS:-}" ]]; then
    AUGURIX_E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
private_bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh"
export DBUS_SESSION_BUS_ADDRESS=$private_bus
TITLE="KV Free Augurix v1.0"
APP=$(basename "$AUGURIX_BIN")

[[ -n "$FAKETIME_LIB" ]] || { log "libfaketime is not installed"; exit 1; }
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || { log "python3-dbus or python3-gi is missing"; exit 1; }
start_xvfb && start_wm || { log "no X server"; exit 1; }

NOTICES=$E2E_TMP/notices.jsonl
: >"$NOTICES"
start_stub() {
    rm -f "$E2E_TMP/stub.ready"
    /usr/bin/python3 "$(dirname "$0")/notification_stub.py" "$NOTICES" "$E2E_TMP/stub.ready" \
        2>"$E2E_TMP/stub.log" &
    STUB_PID=$!
    track "$STUB_PID"
    wait_for 10 test -e "$E2E_TMP/stub.ready"
}
notices() { grep -c . "$NOTICES"; }
# notice_field <python expression on the record r>: of the last notification.
notice_field() { tail -n1 "$NOTICES" | /usr/bin/python3 -c "import json, sys; r = json.load(sys.stdin); print($1)"; }


# The data folder of this scenario, unwritable for the program: by its mode, or immutable
# where the program runs as root (root writes anywhere a mode forbids), else with a file
# standing where the program's folder should be.
make_data_unwritable() {
    if ((EUID != 0)); then
        chmod 500 "$XDG_DATA_HOME"
        E2E_CLEANUP_HOOKS+=("chmod 700 '$XDG_DATA_HOME'")
    elif chattr +i "$XDG_DATA_HOME" 2>/dev/null; then
        E2E_CLEANUP_HOOKS+=("chattr -i '$XDG_DATA_HOME'")
    else
        : >"$XDG_DATA_HOME/$APP"
    fi
}

check "the stub notification service is on the private bus" start_stub

data_scenario "the display time: recorded, then announced once"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-13 Card=5
start_before "2026-12-13 06:59:57"
check "a later start records nothing" test ! -s "$JOURNAL"
check "a draw at 07:00:00" wait_conf Date 2026-12-14 8
card=$("$AUGURIX_BIN" --today | head -n1)
reading=$("$AUGURIX_BIN" --today | sed -n 2p)
check "--today names a card" test -n "$card"
check "--history names that day and that card" eval '[[ "$("$AUGURIX_BIN" --history)" == "2026-12-13  $card" ]]'
check "the journal holds one line" eval '[[ "$(cat "$JOURNAL")" =~ ^2026-12-13\ [0-7][0-9]$ ]]'
check "one notification arrives" wait_for 5 eval '(( $(notices) == 1 ))'
check "it is the program's" eval '[[ "$(notice_field "r[\"app_name\"]")" == "KV Free Augurix" ]]'
check "its summary is the card's name" eval '[[ "$(notice_field "r[\"summary\"]")" == "$card" ]]'
body=$(notice_field 'r["body"]')
check "its body is the first sentence of the reading" eval '[[ -n "$body" && "$reading" == "$body"* && "$body" =~ [.!?]$ ]]'
check "its image is the card's sharp picture, 284 x 500" \
    eval '[[ "$(notice_field "r[\"image\"]")" == "[284, 500, 852, False, 8, 3, 426000]" ]]'
check "it offers the default action" eval '[[ "$(notice_field "r[\"actions\"][0]")" == default ]]'
wmctrl -c "$TITLE"
check "the window is put away" wait_gone "$TITLE" 5
kill -USR1 "$STUB_PID"
check "choosing the notification brings the window up" has_window "$TITLE" 5
sleep 2
check "and no second notification came" eval '(( $(notices) == 1 ))'
kill_hard "$APP_PID"

data_scenario "Notify off: recorded, not announced"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-13 Card=5 Notify=False
start_before "2026-12-13 06:59:57"
check "a draw at 07:00:00" wait_conf Date 2026-12-14 8
check "the card is recorded" wait_for 10 grep -q '^2026-12-13 ' "$JOURNAL"
sleep 3
check "no notification with Notify off" eval '(( $(notices) == 1 ))'
check "the entry is left as it was" eval '[[ "$(conf_get Notify)" == False ]]'
kill_hard "$APP_PID"

data_scenario "the first start records its card; a restart records nothing"
start_app "$AUGURIX_BIN"
check "the first start's window" has_window "$TITLE" 20
check "its card is recorded under today" wait_for 5 grep -q "^$(date +%F) " "$JOURNAL"
check "--history shows the card --today names" \
    eval '[[ "$("$AUGURIX_BIN" --history 1)" == "$(date +%F)  $("$AUGURIX_BIN" --today | head -n1)" ]]'
kill_hard "$APP_PID"
start_app "$AUGURIX_BIN"
check "the restart's window" has_window "$TITLE" 20
sleep 2
check "the restart adds no line" eval '(( $(wc -l <"$JOURNAL") == 1 ))'
check "no notification at a start" eval '(( $(notices) == 1 ))'
kill_hard "$APP_PID"

data_scenario "the clock set ahead, then put right: each day listed once, newest first"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-14 Card=5 Notify=False
start_before "2026-12-14 06:59:57"
check "a draw four days ahead" wait_conf Date 2026-12-15 8
set_clock "2026-12-10 06:59:57"
check "a draw once the clock is right" wait_conf Date 2026-12-11 8
set_clock "2026-12-14 06:59:57"
check "a second draw for the day drawn ahead" wait_conf Date 2026-12-15 8
check "the journal keeps all three lines" wait_for 3 eval '(( $(wc -l <"$JOURNAL") == 3 ))'
last=$(tail -n1 "$JOURNAL")
check "--history lists each day once, newest first, with the day's last card" \
    eval '[[ "$("$AUGURIX_BIN" --history | cut -c1-10 | tr "\n" " ")" == "2026-12-14 2026-12-10 " &&
             "$("$AUGURIX_BIN" --history 1)" == "2026-12-14  $("$AUGURIX_BIN" --today | head -n1)" &&
             "$last" == "2026-12-14 "* ]]'
check "the journal is the user's alone" eval '[[ "$(stat -c %a "$JOURNAL" "$(dirname "$JOURNAL")" | tr "\n" " ")" == "600 700 " ]]'
kill_hard "$APP_PID"

data_scenario "no notification service, and a journal that cannot be written"
kill -TERM "$STUB_PID"
wait "$STUB_PID" 2>/dev/null
make_data_unwritable
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-13 Card=5
start_before "2026-12-13 06:59:57"
check "the draw at 07:00:00 happens all the same" wait_conf Date 2026-12-14 8
wmctrl -c "$TITLE"
check "the window still goes away and comes back" wait_gone "$TITLE" 5
set_clock "2026-12-14 06:59:57"
check "the next day draws too" wait_conf Date 2026-12-15 8
check "the window comes back at the display time" has_window "$TITLE" 10
check "the program is still running" running "$APP_PID"
check "one warning about the journal on standard error" \
    eval '(( $(grep -c "cannot record the card of the day" "$APP_LOG") == 1 ))'
kill_hard "$APP_PID"

summary
