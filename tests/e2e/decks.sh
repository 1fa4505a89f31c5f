#!/usr/bin/env bash
# An installed deck through the real program: a deck written by make_deck under
# $XDG_DATA_HOME/tarot/decks is chosen by keyboard in Tools -> Deck; the card slot then
# shows its pictures, a restart keeps them, and so does the History window. A deck that
# is gone at start leaves the built-in pictures, one line on standard error and the entry.
#
#   decks.sh path/to/KVFreeAugurix path/to/make_deck [folder for the screenshots]
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix path/to/make_deck [shots]}
MAKE_DECK=${2:?usage: $0 path/to/KVFreeAugurix path/to/make_deck [shots]}
SHOTS=${3:-}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"
HISTORY="KV Free Augurix - History"

start_xvfb && start_wm || { log "no X server"; exit 1; }

scenario "a deck chosen through the menu, kept on a restart, shown in the History window"
export XDG_DATA_HOME=$E2E_TMP/data
DECKS=$XDG_DATA_HOME/tarot/decks
QT_QPA_PLATFORM=offscreen "$MAKE_DECK" "$DECKS/test-deck" test-deck "Test Deck" h750 ||
    { log "make_deck failed"; exit 1; }
# make_deck colours the cards of h750/ with the hue 150: rgb(75,200,137).
DECK_COLOUR="rgb(75,200,137)"

# shot <window id> <name>: the window as the screen shows it.
shot() {
    import -window "$1" "$E2E_TMP/$2.png" 2>/dev/null || return 1
    [[ -z "$SHOTS" ]] || cp "$E2E_TMP/$2.png" "$SHOTS/$2.png"
}
# How many pixels of screenshot <name> have the deck's colour.
deck_pixels() {
    convert "$E2E_TMP/$1.png" -fuzz 6% -fill black +opaque "$DECK_COLOUR" -fill white -opaque "$DECK_COLOUR" \
        -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
# At least half the card slot (142 x 250) in the deck's colour.
shows_deck() { (($(deck_pixels "$1") > 142 * 250 / 2)); }

start_app "$AUGURIX_BIN"
win=$(wait_window "$TITLE" 15)
check "the window comes up" test -n "$win"
check "a card is drawn" wait_for 5 conf_get Card
shot "$win" built-in
check "the built-in pictures show before any choice" eval '! shows_deck built-in'
# Tools -> Deck by its mnemonics, then past the built-in deck to the installed one.
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key --delay 200 alt+t d
sleep 0.3
xdotool key --delay 150 Down Return
check "the choice is stored as the deck's id" wait_for 5 eval '[[ "$(conf_get Deck)" == test-deck ]]'
sleep 0.5
shot "$win" deck-chosen
check "the card slot shows the deck's picture at once" shows_deck deck-chosen
card=$(conf_get Card)

kill -TERM "$APP_PID"
check "the program ends on SIGTERM" wait_exit "$APP_PID" 10
start_app "$AUGURIX_BIN"
win=$(wait_window "$TITLE" 15)
check "the window comes up on a restart" test -n "$win"
sleep 1
shot "$win" deck-restart
check "a restart keeps the deck" shows_deck deck-restart
check "the same card, not drawn anew" eval '[[ "$(conf_get Card)" == "$card" ]]'
check "nothing said about the deck" eval '! grep -q "not installed" "$APP_LOG"'

xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key --delay 200 alt+t h
history=$(wait_window "$HISTORY" 10)
check "the History window comes up" test -n "$history"
sleep 0.5
shot "$history" deck-history
check "the History window shows the deck's picture" shows_deck deck-history
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10

# The same settings: the chosen deck's folder gone at start, then back.
printf -- "--- %s\n" "the chosen deck's folder gone at start, then back"
mv "$DECKS/test-deck" "$E2E_TMP/away"
start_app "$AUGURIX_BIN"
win=$(wait_window "$TITLE" 15)
sleep 1
shot "$win" deck-gone
check "the built-in pictures stand in" eval '! shows_deck deck-gone'
check "one line on standard error says so" grep -q 'the deck "test-deck" chosen for the card pictures is not installed' "$APP_LOG"
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10
check "the entry is kept" eval '[[ "$(conf_get Deck)" == test-deck ]]'
mv "$E2E_TMP/away" "$DECKS/test-deck"
start_app "$AUGURIX_BIN"
win=$(wait_window "$TITLE" 15)
sleep 1
shot "$win" deck-back
check "the deck shows again when its folder is back" shows_deck deck-back
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10

summary
