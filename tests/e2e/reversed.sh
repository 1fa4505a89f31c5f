#!/usr/bin/env bash
# Reversed cards from outside: the real program under a fake clock (libfaketime), with
# "Reversed" on, draws at twelve daily display times; the settings file and the journal
# then hold both orientations, each day's pair "Card"/"CardReversed" matching the journal's
# line. --today and --history name a reversed card with ", reversed" and print its
# reversed reading. With AUGURIX_SCREENSHOT set, the screen with a reversed card on show is
# saved there.
#
#   reversed.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"
APP=$(basename "$AUGURIX_BIN")
READINGS="$(dirname "$0")/../../core/cards/CardReadingsReversed.cpp"

[[ -n "$FAKETIME_LIB" ]] || { log "libfaketime is not installed"; exit 1; }
start_xvfb && start_wm || { log "no X server"; exit 1; }

# The reversed reading of the card named `name`, as the source holds it.
reversed_reading() {
    awk -v name="    // $1" '$0 == name { getline; sub(/^[^"]*"[^"]*", "/, ""); sub(/"\),$/, ""); print; exit }' \
        "$READINGS"
}

data_scenario "twelve daily draws with reversed cards on"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-01 Card=5 Reversed=True
start_before "2026-12-01 06:59:57"
pairs=()
for day in $(seq 1 12); do
    drawn=$(date -d "2026-12-01 + $((day - 1)) days" +%F) due=$(date -d "2026-12-01 + $day days" +%F)
    check "day $day draws" wait_conf Date "$due" 8
    # "Date" is saved before the card; the journal's line comes after it.
    check "day $day is recorded" wait_for 5 grep -q "^$drawn " "$JOURNAL"
    pairs+=("$(conf_get Card) $(conf_get CardReversed)")
    set_clock "$due 06:59:57"
done
check "every day's orientation is stored as True or False" \
    eval '! printf "%s\n" "${pairs[@]}" | grep -qvE "^[0-9]+ (True|False)$"'
check "both orientations were drawn" \
    eval 'printf "%s\n" "${pairs[@]}" | grep -q " True$" && printf "%s\n" "${pairs[@]}" | grep -q " False$"'
check "twelve journal lines, reversed ones marked R" \
    eval '(( $(grep -cE "^2026-12-(0[1-9]|1[0-2]) R?[0-7][0-9]$" "$JOURNAL") == 12 ))'
journal_pairs() {
    awk '{ r = substr($2, 1, 1) == "R"; n = r ? substr($2, 2) : $2; print (n + 0) " " (r ? "True" : "False") }' \
        "$JOURNAL"
}
check "the journal's line of each day matches that day's stored pair" \
    eval '[[ "$(journal_pairs)" == "$(printf "%s\n" "${pairs[@]}")" ]]'
check "the program is still running" running "$APP_PID"
kill_hard "$APP_PID"

data_scenario "a reversed card on show, --today and --history"
mkdir -p "$(dirname "$JOURNAL")"
printf '2026-12-12 54\n2026-12-13 R54\n' >"$JOURNAL"
write_conf Hour=7 Minute=0 Second=0 Date=2099-12-13 Card=54 CardReversed=True Reversed=True
reading=$(reversed_reading "Ten of Pentacles")
check "the reversed reading is found in the source" test -n "$reading"
today_expected="Ten of Pentacles, reversed"$'\n'"$reading"
history_expected="2026-12-13  Ten of Pentacles, reversed"$'\n'"2026-12-12  Ten of Pentacles"
check "--today names the card reversed and prints its reversed reading" \
    eval '[[ "$("$AUGURIX_BIN" --today)" == "$today_expected" ]]'
check "--history marks the reversed day" eval '[[ "$("$AUGURIX_BIN" --history)" == "$history_expected" ]]'
start_app "$AUGURIX_BIN"
check "the window shows" has_window "$TITLE" 20
if [[ -n "${AUGURIX_SCREENSHOT:-}" ]]; then
    sleep 1.5
    import -window root "$AUGURIX_SCREENSHOT"
fi
kill_hard "$APP_PID"
write_conf Hour=7 Minute=0 Second=0 Date=2099-12-13 Card=54 CardReversed=True Reversed=False
check "with the option off, --today shows the card upright" \
    eval '[[ "$("$AUGURIX_BIN" --today | head -n1)" == "Ten of Pentacles" ]]'

summary
