#!/usr/bin/env bash
# The program's life from the outside: one copy at a time, the web links, and the way
# out through the exit question and the support screen.
#   lifecycle.sh <path to KVFreeAugurix>
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: lifecycle.sh <program>}
APP=$(basename "$BIN")
MAIN_TITLE="KV Free Augurix v1.0"
BOX_TITLE="KV Free Augurix"

# A stub browser first on PATH: it only notes the addresses it is given.
STUB="$E2E_TMP/stub"
OPENED="$E2E_TMP/opened"
mkdir -p "$STUB"
cat >"$STUB/xdg-open" <<STUB_END
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
STUB_END
chmod +x "$STUB/xdg-open"
export PATH="$STUB:$PATH"

# Settings and lock of their own for each scenario.
FOLDERS=0
fresh_folders() {
    FOLDERS=$((FOLDERS + 1))
    export XDG_CONFIG_HOME="$E2E_TMP/run-$FOLDERS/config" XDG_RUNTIME_DIR="$E2E_TMP/run-$FOLDERS/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    CONF="$XDG_CONFIG_HOME/$APP/$APP.conf"
    LOCK="$XDG_RUNTIME_DIR/$APP.lock"
    : >"$OPENED"
    printf -- '--- %s\n' "$*"
}

# Mapped windows of process `pid`, one "title|width x height" a line.
windows_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        printf '%s|%s\n' "$(xdotool getwindowname "$id")" \
            "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')"
    done
}
# Id of the mapped window of `pid` titled `title` with size `size` (e.g. 483x263).
window_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id")" == "$2" ]] || continue
        [[ -z "${3:-}" || "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')" == "$3" ]] || continue
        printf '%s\n' "$id"
        return 0
    done
    return 1
}
wait_window_of() {
    wait_for "${4:-10}" window_of "$@" || return 1
    window_of "$@"
}
shows() { window_of "$@" >/dev/null; }
opened() { grep -qxF "$1" "$OPENED"; }
opened_count() { grep -cxF "$1" "$OPENED"; }
has_key() { grep -q "^$1=" "$CONF"; }

start_xvfb && start_wm || {
    log "no X server or window manager"
    exit 1
}

fresh_folders "a second copy gives way to the first"
start_app "$BIN"
FIRST=$APP_PID
main=$(wait_window_of "$FIRST" "$MAIN_TITLE")
check "the first copy shows its window" test -n "$main"
check "the first copy holds the lock" test -f "$LOCK"
check "... a lock the system holds for it" eval '! flock -n "$LOCK" true'
start_app "$BIN"
SECOND=$APP_PID
box=$(wait_window_of "$SECOND" "$BOX_TITLE")
check "the second copy says so in a box titled \"$BOX_TITLE\"" test -n "$box"
check "the box is all the second copy shows" test "$(windows_of "$SECOND" | wc -l)" -eq 1
check "the second copy waits for OK" running "$SECOND"
xdotool windowactivate --sync "$box" key Return
check "after OK the second copy ends" wait_exit "$SECOND" 10
check "... with status 0" test "${E2E_STATUS:-1}" -eq 0
check "the first copy keeps running" running "$FIRST"
check "the first copy's window is still there" shows "$FIRST" "$MAIN_TITLE"
check "the first copy still holds the lock" test -f "$LOCK"
kill -TERM "$FIRST"
check "SIGTERM ends the first copy" wait_exit "$FIRST" 10
check "... and releases the lock" test ! -e "$LOCK"

fresh_folders "the web links reach the browser"
start_app "$BIN"
main=$(wait_window_of "$APP_PID" "$MAIN_TITLE")
check "the window is up" test -n "$main"
# Help > Online Help
xdotool windowactivate --sync "$main" key alt+h
sleep 0.3
xdotool key o
check "Online Help opens the help page" wait_for 10 opened "https://augurix.example/help"
# Help > About Software, then the home page link by keyboard, then Esc.
xdotool windowactivate --sync "$main" key alt+h
sleep 0.3
xdotool key a
about=$(wait_window_of "$APP_PID" "$MAIN_TITLE" 407x267)
check "the About box opens" test -n "$about"
xdotool windowactivate --sync "$about" key Tab space
check "its home page link opens the home page" wait_for 10 opened "https://augurix.example/"
check "the About box stays open after the link" shows "$APP_PID" "$MAIN_TITLE" 407x267
xdotool key Escape
check "Esc closes the About box" wait_for 10 eval '! shows "$APP_PID" "$MAIN_TITLE" 407x267'
check "every page opened exactly once" test "$(wc -l <"$OPENED")" -eq 2
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10

fresh_folders "Exit, Yes, the support screen, E&xit"
start_app "$BIN"
main=$(wait_window_of "$APP_PID" "$MAIN_TITLE")
check "the window is up" test -n "$main"
wait_for 10 test -f "$CONF"
check "nothing saved the panel's options yet" eval '! has_key SystemTray && ! has_key AutorunStartUp'
xdotool windowactivate --sync "$main" key alt+e
question=$(wait_window_of "$APP_PID" "$BOX_TITLE")
check "Exit asks first" test -n "$question"
xdotool windowactivate --sync "$question" key Return
support=$(wait_window_of "$APP_PID" "$MAIN_TITLE" 483x263)
check "Yes shows the support screen" test -n "$support"
check "the main window is gone" test "$(windows_of "$APP_PID" | wc -l)" -eq 1
check "the settings were saved on the way out" eval 'has_key SystemTray && has_key AutorunStartUp'
check "the process waits on the support screen" running "$APP_PID"
xdotool windowactivate --sync "$support" key space
check "its button opens the home page" wait_for 10 opened "https://augurix.example/"
xdotool windowactivate --sync "$support" key space
check "... again at the second press" wait_for 10 eval '[[ $(opened_count "https://augurix.example/") -eq 2 ]]'
check "the support screen stays open" shows "$APP_PID" "$MAIN_TITLE" 483x263
xdotool windowactivate --sync "$support" key alt+x
check "E&xit ends the process" wait_exit "$APP_PID" 10
check "... with status 0" test "${E2E_STATUS:-1}" -eq 0
check "... releasing the lock" test ! -e "$LOCK"
check "... leaving the settings file whole" grep -q '^Hour=7$' "$CONF"

fresh_folders "closing the support screen ends the program too"
start_app "$BIN"
main=$(wait_window_of "$APP_PID" "$MAIN_TITLE")
xdotool windowactivate --sync "$main" key alt+e
question=$(wait_window_of "$APP_PID" "$BOX_TITLE")
xdotool windowactivate --sync "$question" key Return
support=$(wait_window_of "$APP_PID" "$MAIN_TITLE" 483x263)
check "the support screen is up" test -n "$support"
wmctrl -i -c "$support"
check "closing it ends the process" wait_exit "$APP_PID" 10

summary
