#!/usr/bin/env bash
# The main window, the tray icon and the start-up options, from the outside: the close
# box sends the window to the tray, the icon brings it back, the options write and remove
# the autostart entry, and a start from that entry shows only the icon.
#   window_tray.sh <path to KVFreeAugurix>
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: window_tray.sh <program>}
TITLE="KV Free Augurix v1.0"
APP=KVFreeAugurix
# Installed where a careless Exec line would break: a blank, a dollar sign and quotes.
PROGRAM="$E2E_TMP/Program Files/it's \$HOME \"here\"/$APP"
mkdir -p "$(dirname "$PROGRAM")"
cp "$BIN" "$PROGRAM"
# Its windows travel with it, as an installed copy finds them beside or below it.
cp "$(dirname "$BIN")/libaugurix_gui.so" "$(dirname "$PROGRAM")/"
ENTRY="$XDG_CONFIG_HOME/autostart/$APP.desktop"
CONF="$XDG_CONFIG_HOME/$APP/$APP.conf"

# "x y" of the middle of the program's icon in the tray.
icon_centre() {
    xwininfo -tree -id "$PANEL" 2>/dev/null | awk -v app="\"$APP\":" '
        $2 == app { split($5, size, "x"); split($6, at, "+"); print at[2] + int(size[1] / 2), at[3] + int(size[2] / 2); exit 0 }
        END { if (NR == 0) exit 1 }' | grep .
}
icon_shown() { icon_centre >/dev/null; }
# Clicks the point (dx, dy) of the main window's client area below the menu bar.
click_client() {
    local win x y h
    win=$(window_id "$TITLE") || return 1
    eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
        /Height:/{print "h="$2}')"
    xdotool mousemove --sync $((x + $1)) $((y + h - 423 + $2)) click 1
}
# Places on the settings panel: fraSettings (12, 40), Frame3 (193, 165) and the option in it.
click_optRun() { click_client $((12 + 193 + 8 + 30)) $((40 + 165 + 16 + 7)); }
click_chkSysTray() { click_client $((12 + 193 + 24 + 30)) $((40 + 165 + 31 + 8)); }
click_optDontRun() { click_client $((12 + 193 + 8 + 30)) $((40 + 165 + 48 + 9)); }
iconic() { xprop -id "$1" WM_STATE | grep -q 'Iconic'; }

start_xvfb && start_wm || {
    log "no X server or window manager"
    exit 1
}
start_trayer || {
    log "trayer did not start: $(cat "$E2E_TMP/trayer.log")"
    exit 1
}

printf -- '--- the start-up options on the settings panel\n'
start_app "$PROGRAM"
win=$(wait_window "$TITLE")
check "the first start shows the window" test -n "$win"
check "no autostart entry at first" test ! -e "$ENTRY"
click_optRun
check "\"Run at start-up\" writes the autostart entry" wait_for 5 test -f "$ENTRY"
check "desktop-file-validate accepts it" desktop-file-validate "$ENTRY"
check "it names the program's icon" grep -qxE 'Icon=[^/]+' "$ENTRY"
# In quotes, $ and " take a backslash, which the file then writes doubled.
EXEC="Exec=\"$(printf '%s' "$PROGRAM" | sed 's/[$"`\\]/\\\\&/g')\" /STARTUP"
check "it runs this program, quoted, with /STARTUP" grep -qxF "$EXEC" "$ENTRY"
click_optDontRun
check "\"Don't run at start-up\" removes it" wait_for 5 test ! -e "$ENTRY"
click_optRun
check "\"Run at start-up\" writes it again" wait_for 5 test -f "$ENTRY"
click_chkSysTray
check "\"Start at system tray\" is stored at once" wait_for 5 grep -q '^RunAtSysTray=True$' "$CONF"

printf -- '--- the close box and the tray icon\n'
check "no icon while the window shows" eval '! icon_shown'
wmctrl -c "$TITLE"
check "the close box hides the window" wait_gone "$TITLE" 5
check "the program keeps running" running "$APP_PID"
check "the icon shows in the tray" wait_for 5 icon_shown
read -r ix iy < <(icon_centre)
xdotool mousemove --sync "$ix" "$iy" click 1
sleep 0.5
check "a single click on the icon does nothing" eval '! window_id "$TITLE" >/dev/null'
xdotool mousemove --sync "$ix" "$iy" click --repeat 2 --delay 80 1
check "a double-click brings the window back" eval 'wait_window "$TITLE" 5 >/dev/null'
check "... and removes the icon" wait_for 5 eval '! icon_shown'
kill -TERM "$APP_PID"
check "SIGTERM ends the program promptly" wait_exit "$APP_PID" 5
check "... after saving the options" grep -q '^AutorunStartUp=True$' "$CONF"

printf -- '--- a start from the autostart entry\n'
start_app "$PROGRAM" /startup
check "/STARTUP puts the icon in the tray" wait_for 10 icon_shown
check "... and shows no window" eval '! window_id "$TITLE" >/dev/null'
check "... while the program runs" running "$APP_PID"
read -r ix iy < <(icon_centre)
xdotool mousemove --sync "$ix" "$iy" click --repeat 2 --delay 80 1
check "the icon brings the window up" eval 'wait_window "$TITLE" 5 >/dev/null'
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 5

printf -- '--- without a tray\n'
kill -TERM "$TRAYER_PID"
wait_exit "$TRAYER_PID" 5
start_app "$PROGRAM"
win=$(wait_window "$TITLE")
check "the window shows" test -n "$win"
wmctrl -c "$TITLE"
check "the close box minimises it to the task bar instead" wait_for 5 iconic "$win"
check "the program keeps running" running "$APP_PID"
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 5

summary
