#!/usr/bin/env bash
# The main window as a screen reader finds it over AT-SPI: the names and roles of its
# controls, the links' press action, the picture named after each card drawn, and
# nothing announced that lies outside the window; then the History window's list and
# the picture named after the past card chosen in it.
#   accessibility.sh <path to KVFreeAugurix>
AUGURIX_BIN=${1:?usage: accessibility.sh <program>}
source "$(dirname "$0")/lib.sh"

APP=$(basename "$AUGURIX_BIN")
TITLE="KV Free Augurix v1.0"
TREE_TOOL="$(dirname "$0")/atspi_tree.py"
TREE="$E2E_TMP/tree"

# A stub browser first on PATH: it only notes the addresses it is given.
STUB="$E2E_TMP/stub"
OPENED="$E2E_TMP/opened"
mkdir -p "$STUB"
: >"$OPENED"
cat >"$STUB/xdg-open" <<STUB_END
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
STUB_END
chmod +x "$STUB/xdg-open"
export PATH="$STUB:$PATH"
opened() { grep -qxF "$1" "$OPENED"; }

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { log "python3-pyatspi is not installed"; exit 1; }
[[ -n "$FAKETIME_LIB" ]] || { log "libfaketime is not installed"; exit 1; }
start_xvfb && start_wm && start_session_bus && start_accessibility_bus || {
    log "no X server, session bus or accessibility bus"
    exit 1
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Reads the window's tree into $TREE: role, name, showing, inside, actions, labels.
read_tree() { timeout 60 /usr/bin/python3 "$TREE_TOOL" dump "$APP" 20 >"$TREE"; }
# The lines of $TREE whose role and name are as given.
nodes() { awk -F'\t' -v role="$1" -v name="$2" '$1 == role && $2 == name' "$TREE"; }
# True when a showing object of that role and name is there, with `actions` and
# labelled by `label` where given.
shows_node() {
    local role=$1 name=$2 actions=${3:-} label=${4:-}
    nodes "$role" "$name" | awk -F'\t' -v actions="$actions" -v label="$label" '
        $3 == "showing" && index($5, actions) == 1 && (label == "" || index("," $6 ",", "," label ",")) {
            found = 1
        }
        END { exit !found }'
}
# How many objects of any role carry `name`.
named_count() { awk -F'\t' -v name="$1" '$2 == name' "$TREE" | wc -l; }
# The showing drop-down lists whose name is a number.
showing_numbered_lists() { awk -F'\t' '$1 == "combo box" && $2 ~ /^[0-9]+$/ && $3 == "showing"' "$TREE"; }
# The showing objects named `name`.
showing_named() { awk -F'\t' -v name="$1" '$2 == name && $3 == "showing"' "$TREE"; }
# The showing objects that lie wholly outside the window.
showing_outside() { awk -F'\t' '$3 == "showing" && $4 == "outside"' "$TREE"; }
# The card panel's card name (lblCardName): the label right after a picture.
card_label() { awk -F'\t' 'after_picture && $1 == "label" { print $2; exit } { after_picture = $1 == "image" }' "$TREE"; }
# The names of the pictures, one a line.
picture_names() { awk -F'\t' '$1 == "image" { print $2 }' "$TREE" | sort -u; }

scenario "a first start: the settings panel"
start_app "$AUGURIX_BIN"
check "the window is up" has_window "$TITLE" 20
check "its tree is on the accessibility bus" read_tree
for list in Hour Minute Second; do
    check "the list under \"$list\" is named \"$list\" and labelled by it" \
        shows_node "combo box" "$list" ShowMenu "$list"
done
check "no list is named by the number it shows" \
    eval '! showing_numbered_lists | grep -q .'
for frame in "Set Augurix" "Display Time" "Display Mode" "Co-Brand Options"; do
    check "the frame \"$frame\" is named by its caption" shows_node panel "$frame"
done
check "only the settings panel is named \"Set Augurix\"" test "$(named_count "Set Augurix")" -eq 1
picture=$(card_label)
check "the card panel names a card" eval '[[ -n "$picture" && "$picture" != "Card Name" ]]'
check "the pictures are named after that card" test "$(picture_names)" == "$picture"
check "the picture on show is named after it" shows_node image "$picture"
for link in "Join our tarot forum! Visit augurix.example now." "Click Here for more info on co-branding."; do
    check "\"$link\" is a link with a press action" shows_node link "$link" Press
done
check "nothing is shown to a screen reader outside the window" eval '! showing_outside | grep .'
for hidden in 1 January 1901 "Display Session" "Display every 24 hours" "Display every 1 hour"; do
    check "\"$hidden\" below the window is not announced as showing" eval '! showing_named "$hidden" | grep -q .'
done
timeout 60 /usr/bin/python3 "$TREE_TOOL" press "$APP" link "Click Here for more info on co-branding."
check "pressing the co-branding link opens its page" wait_for 10 opened "https://augurix.example/cobranding"
timeout 60 /usr/bin/python3 "$TREE_TOOL" press "$APP" link "Join our tarot forum! Visit augurix.example now."
check "pressing the forum link opens the home page" wait_for 10 opened "https://augurix.example/"
kill_hard "$APP_PID"

scenario "the picture's name follows the card drawn at the display time"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-13 Card=5
start_app_at "2026-12-13 06:59:50" "$AUGURIX_BIN"
check "the window is up" has_window "$TITLE" 20
check "its tree is on the accessibility bus" read_tree
check "the pictures are named after the stored card" test "$(picture_names)" == "Temperance"
check "a card is drawn at 07:00:00" wait_conf Date 2026-12-14 20
sleep 0.5
read_tree
drawn=$(card_label)
check "the card panel names the card drawn" eval '[[ -n "$drawn" && ( "$drawn" != Temperance || "$(conf_get Card)" == 5 ) ]]'
check "the pictures are named after the card drawn" test "$(picture_names)" == "$drawn"
kill_hard "$APP_PID"

data_scenario "the History window: the list by its caption, the picture by the card chosen"
mkdir -p "$(dirname "$JOURNAL")"
printf '2026-12-11 03\n2026-12-12 77\n2026-12-13 00\n' >"$JOURNAL"
write_conf Hour=7 Minute=0 Second=0 Date=2026-12-14 Card=5
start_app "$AUGURIX_BIN"
main=$(wait_window "$TITLE" 20)
check "the window is up" test -n "$main"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key alt+t && sleep 0.3 && xdotool key h
HISTORY="KV Free Augurix - History"
check "Tools -> History opens its window" has_window "$HISTORY" 10
read_history() { timeout 60 /usr/bin/python3 "$TREE_TOOL" dump "$APP" 20 "$HISTORY" >"$TREE"; }
check "its tree is on the accessibility bus" read_history
check "the list is named by its caption" shows_node list "Past cards"
check "the picture is named after the newest card" shows_node image "Death"
check "the frame is named by its caption" shows_node panel "Augurix of the Day"
xdotool key Down
sleep 0.5
read_history
check "the picture is named after the card chosen" shows_node image "Two of Pentacles"
kill_hard "$APP_PID"

summary
