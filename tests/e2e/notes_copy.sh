#!/usr/bin/env bash
# The note on a day's card, typed by keyboard into the real History window, kept through
# kill -9 at chosen moments and exported by --history --format=json; Copy Card on the
# real clipboard (xclip lists its targets); the Patterns page. With AUGURIX_SCREENSHOTS set
# to a folder, the History window with a note and the Patterns page are saved there.
#
#   notes_copy.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"
HISTORY="KV Free Augurix - History"
APP=$(basename "$AUGURIX_BIN")

command -v xclip >/dev/null || { log "xclip is not installed"; exit 1; }
start_xvfb && start_wm || { log "no X server"; exit 1; }

today=$(date +%F)
NOTES=$XDG_DATA_HOME/$APP/notes.txt
JOURNAL=$XDG_DATA_HOME/$APP/history.txt
mkdir -p "$(dirname "$JOURNAL")"
# 400 days of cards up to today, as the program writes them; today's is card 5.
/usr/bin/python3 -c '
import datetime, random, sys
today = datetime.date.fromisoformat(sys.argv[1])
rng = random.Random(21)
for back in range(399, 0, -1):
    print("%s %02d" % (today - datetime.timedelta(days=back), rng.randrange(78)))
print("%s 05" % today)
' "$today" >"$JOURNAL"

# The note of `day` as --history --format=json exports it.
exported_note() {
    "$AUGURIX_BIN" --history --format=json 3 |
        /usr/bin/python3 -c 'import json, sys; print(next(d["note"] for d in json.load(sys.stdin) if d["date"] == sys.argv[1]), end="")' "$1"
}
open_history() {
    local win
    win=$(wait_window "$TITLE" 20) || return 1
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" || return 1
    xdotool key alt+t && sleep 0.3 && xdotool key h || return 1
    HISTORY_WIN=$(wait_window "$HISTORY" 10) || return 1
    xdotool windowactivate --sync "$HISTORY_WIN" 2>/dev/null || xdotool windowfocus --sync "$HISTORY_WIN"
    sleep 0.5
}
start_program() {
    start_app "$AUGURIX_BIN"
    has_window "$TITLE" 20
}
shot() {
    [[ -n "${AUGURIX_SCREENSHOTS:-}" ]] || return 0
    mkdir -p "$AUGURIX_SCREENSHOTS"
    import -window "$HISTORY_WIN" "$AUGURIX_SCREENSHOTS/$1"
}

scenario "a note typed by keyboard survives kill -9 and is exported"
write_conf Hour=7 Minute=0 Second=0 Date="$(date -d tomorrow +%F)" Card=5
check "the program starts" start_program
check "Tools -> History opens the History window" open_history
# Alt+N: the "Note" label's buddy, the note field.
xdotool key alt+n
sleep 0.3
xdotool type --delay 40 'Typed by keyboard, "quoted"'
xdotool key Return
xdotool type --delay 40 'second line: été ☆'
check "a pause in typing saves the note in the notes file" wait_for 5 test -s "$NOTES"
sleep 1
check "the notes file is private (0600)" test "$(stat -c %a "$NOTES")" = 600
shot screenshot-history-note.png
saved=$'Typed by keyboard, "quoted"\nsecond line: été ☆'
# Typing on, then killed before the next pause: the last second may go, the note before it never.
xdotool type --delay 30 ' and more'
kill_hard "$APP_PID"
check "after kill -9 mid-typing, the note typed before is exported" \
    eval '[[ "$(exported_note "$today")" == "$saved"* ]]'
check "the notes file reads back whole (no damaged line)" \
    eval '! "$AUGURIX_BIN" --history --format=json 2>&1 >/dev/null | grep -q damaged'

scenario "a change of day saves at once; kill -9 right after"
write_conf Hour=7 Minute=0 Second=0 Date="$(date -d tomorrow +%F)" Card=5
check "the program starts again" start_program
check "the History window opens again" open_history
xdotool key alt+n
sleep 0.3
xdotool key ctrl+End
xdotool type --delay 20 ' (edited)'
# Alt+D: the list of past cards; Down: the day before, which saves today's note at once.
xdotool key alt+d Down
sleep 0.3
kill_hard "$APP_PID"
check "the edit made before the change of day is exported" \
    eval '[[ "$(exported_note "$today")" == *" (edited)" ]]'
check "the day before has no note" eval '[[ -z "$(exported_note "$(date -d yesterday +%F)")" ]]'

scenario "closing the window and ending the program save the note"
write_conf Hour=7 Minute=0 Second=0 Date="$(date -d tomorrow +%F)" Card=5
check "the program starts a third time" start_program
check "the History window opens a third time" open_history
xdotool key alt+n
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 'closed with Esc'
xdotool key Escape
check "Esc closes the History window" wait_gone "$HISTORY" 5
check "the note is saved on closing" eval '[[ "$(exported_note "$today")" == "closed with Esc" ]]'
check "the History window opens once more" open_history
xdotool key alt+n
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 'saved at the end'
kill -TERM "$APP_PID"
check "SIGTERM ends the program" wait_exit "$APP_PID" 10
check "the note is saved at the end" eval '[[ "$(exported_note "$today")" == "saved at the end" ]]'

scenario "Copy Card puts text, HTML and a picture on the clipboard; the Patterns page"
write_conf Hour=7 Minute=0 Second=0 Date="$(date -d tomorrow +%F)" Card=5
check "the program starts for the copy" start_program
win=$(wait_window "$TITLE" 5)
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 0.3
xdotool key ctrl+c
sleep 0.5
targets=$(xclip -selection clipboard -t TARGETS -o 2>/dev/null)
log "clipboard targets: $(echo $targets)"
for target in image/png text/plain text/html UTF8_STRING; do
    check "the clipboard offers $target" grep -qx "$target" <<<"$targets"
done
name=$("$AUGURIX_BIN" --today | head -n1)
check "its text names the card on show, upright" \
    eval '[[ "$(xclip -selection clipboard -t UTF8_STRING -o)" == "$name (upright), "* ]]'
check "its picture is a PNG of 284 x 500" eval '[[ "$(xclip -selection clipboard -t image/png -o |
    /usr/bin/python3 -c "import struct, sys; d = sys.stdin.buffer.read(); print(d[:8] == b\"\\x89PNG\\r\\n\\x1a\\n\", *struct.unpack(\">II\", d[16:24]))")" == "True 284 500" ]]'
check "the History window opens for the patterns" open_history
xdotool key alt+p
sleep 0.3
# The span: everything (the last entry of the list).
xdotool key alt+s End
sleep 0.5
shot screenshot-patterns.png
check "the program is still up" running "$APP_PID"
kill_hard "$APP_PID"

summary
