#!/usr/bin/env bash
# The display moment on a Wayland desktop, seen from outside: weston (its X11 backend on
# a private X server, so that xdotool can type into it) with the program as a Wayland
# client, a private session bus, and a wall clock from libfaketime. "Exit", then "No",
# puts the window away as "Show Augurix" does: minimised where no tray is there, hidden
# behind an icon where a StatusNotifierItem host is. At 07:00:00 the window must be back
# on the compositor's screen, which weston-screenshooter photographs.
#
#   wayland.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in weston weston-screenshooter dbus-daemon compare; do
    command -v "$tool" >/dev/null || { log "$tool is not installed"; exit 1; }
done
[[ -n "$FAKETIME_LIB" ]] || { log "libfaketime is not installed"; exit 1; }
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || { log "python3-dbus or python3-gi is missing"; exit 1; }

# The compositor's socket by its full path: the scenarios change XDG_RUNTIME_DIR.
WESTON_DIR="$E2E_TMP/weston"
mkdir -p "$WESTON_DIR" "$E2E_TMP/shots"
chmod 700 "$WESTON_DIR"
export WAYLAND_DISPLAY="$WESTON_DIR/wayland-e2e"
export QT_QPA_PLATFORM=wayland
# The screen is 1024 x 768; the top 32 rows are weston's panel with its running clock.
SCREEN_W=1024
SCREEN_H=768
PANEL_H=32
# The main window covers about 450 x 470 pixels; a dialog box or the pointer far less.
WINDOW_PIXELS=150000
STRAY_PIXELS=20000

# --debug: only then does weston let weston-screenshooter take pictures.
start_weston() {
    XDG_RUNTIME_DIR="$WESTON_DIR" weston --backend=x11-backend.so --use-pixman --no-config \
        --width=$SCREEN_W --height=$SCREEN_H --socket=wayland-e2e --idle-time=0 --debug \
        >"$E2E_TMP/weston.log" 2>&1 &
    track $!
    wait_for 15 test -S "$WAYLAND_DISPLAY" || return 1
    WESTON_WIN=$(wait_for 10 xdotool search --classname '^weston' && xdotool search --classname '^weston' | head -n 1)
    [[ -n "$WESTON_WIN" ]] || return 1
    # The desktop is drawn once its shell client is up: two pictures in a row agree.
    within 20 screen_settled
}
screen_settled() {
    shot "$E2E_TMP/shots/settle.png" && sleep 0.5 && ! screen_differs_from "$E2E_TMP/shots/settle.png"
}

# A private session bus; exports DBUS_SESSION_BUS_ADDRESS.
start_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" 2>"$E2E_TMP/bus.log" &
    track $!
    wait_for 10 grep -q . "$E2E_TMP/bus" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Runs `command...` until it succeeds, for at most `seconds` of wall time: a picture of
# the screen takes a good part of a second, so wait_for's count of tries would run long.
within() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}

# Takes a picture of the compositor's screen below its panel into `file`.
shot() {
    local file=$1 dir="$E2E_TMP/shots/take"
    rm -rf "$dir" && mkdir -p "$dir" || return 1
    (cd "$dir" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    convert "$dir"/*.png -crop "${SCREEN_W}x$((SCREEN_H - PANEL_H))+0+$PANEL_H" +repage "$file" 2>/dev/null
}

# The number of pixels of the screen that differ from the empty desktop.
SHOTS=0
changed_pixels() {
    SHOTS=$((SHOTS + 1))
    local file="$E2E_TMP/shots/shot-$SHOTS.png"
    shot "$file" || return 1
    LAST_PIXELS=$(compare -metric AE -fuzz 10% "$E2E_TMP/shots/desktop.png" "$file" null: 2>&1 | cut -d' ' -f1)
    printf '%s\n' "$LAST_PIXELS"
}
window_on_screen() {
    changed_pixels >/dev/null && ((LAST_PIXELS > WINDOW_PIXELS))
}
screen_empty() {
    changed_pixels >/dev/null && ((LAST_PIXELS < STRAY_PIXELS))
}
# check, and on a failure say what the last picture showed.
check_screen() {
    local failed=$E2E_FAILED
    LAST_PIXELS=
    check "$@"
    ((E2E_FAILED == failed)) || log "the last picture differs from the empty desktop in ${LAST_PIXELS:-no} pixels"
}

# Types keys into the compositor, which gives them to the window it has focused.
keys() {
    xdotool windowfocus --sync "$WESTON_WIN" && xdotool key "$@"
}

# True when the screen differs from picture `file` in more than a stray pixel or two.
screen_differs_from() {
    SHOTS=$((SHOTS + 1))
    local now="$E2E_TMP/shots/shot-$SHOTS.png" n
    shot "$now" || return 1
    n=$(compare -metric AE -fuzz 10% "$1" "$now" null: 2>&1 | cut -d' ' -f1)
    ((n > 5000))
}

# "Exit", then "No" to the question: the way to the tray that needs only the keyboard.
put_away() {
    local before="$E2E_TMP/shots/before-exit.png"
    shot "$before" || return 1
    # The question is on the screen. A busy compositor may hand the new window the
    # keyboard a moment late and drop the first keys: ask again, at most three times.
    local try
    for try in 1 2 3; do
        keys alt+e
        within 5 screen_differs_from "$before" && break
        ((try < 3)) || return 1
    done
    # Drawn is not yet focused: give the compositor a moment to hand it the keyboard.
    sleep 0.5
    keys Escape
}

# The icons the StatusNotifierItem host shows now.
ICONS="$E2E_TMP/icons"
icon_shown() { [[ -s "$ICONS" ]]; }

start_xvfb || { log "no X server"; exit 1; }
start_weston || { log "weston did not start: $(tail -n 5 "$E2E_TMP/weston.log")"; exit 1; }
start_bus || { log "no session bus: $(cat "$E2E_TMP/bus.log")"; exit 1; }
# The pointer rests in a corner, in every picture the same.
xdotool mousemove --window "$WESTON_WIN" 2 $((SCREEN_H - 2)) 2>/dev/null || true
sleep 1
shot "$E2E_TMP/shots/desktop.png" || { log "weston-screenshooter takes no pictures"; exit 1; }
check_screen "the empty desktop photographs as empty" screen_empty

# Starts the program ten minutes before 07:00:00 and waits until its window is on screen.
start_program() {
    write_conf Hour=7 Minute=0 Second=0 Date=2026-12-13 Card=5
    start_app_at "2026-12-13 06:50:00" "$AUGURIX_BIN"
    within 30 window_on_screen
}

scenario "Wayland without a tray: minimised, then the display time"
check_screen "the window comes up on the compositor's screen" start_program
check "Exit, then No, puts it away" put_away
check_screen "... minimised: it leaves the screen" within 5 screen_empty
check "the program keeps running" running "$APP_PID"
set_clock "2026-12-13 06:59:57"
check "the display time draws the card of the day" wait_conf Date 2026-12-14 10
check_screen "... and the window is back on the screen" within 5 window_on_screen
check_screen "... not for a moment only" eval 'sleep 2 && window_on_screen'
kill -TERM "$APP_PID"
check "the program ends on SIGTERM" wait_exit "$APP_PID" 5

scenario "Wayland with a StatusNotifierItem host: hidden behind the icon, then the display time"
/usr/bin/python3 "$HERE/sni_watcher.py" "$ICONS" 2>"$E2E_TMP/watcher.log" &
track $!
check "the StatusNotifierItem host is up" wait_for 10 test -e "$ICONS"
check_screen "the window comes up on the compositor's screen" start_program
check "Exit, then No, puts it away" put_away
check "... behind an icon" wait_for 5 icon_shown
check_screen "... hidden: it leaves the screen" within 5 screen_empty
set_clock "2026-12-13 06:59:57"
check "the display time draws the card of the day" wait_conf Date 2026-12-14 10
check_screen "... and the window is back on the screen" within 5 window_on_screen
check "... while the icon stays" icon_shown
kill -TERM "$APP_PID"
check "the program ends on SIGTERM" wait_exit "$APP_PID" 5
check "... and takes its icon along" wait_for 5 eval '! icon_shown'

summary
