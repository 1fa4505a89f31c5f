#!/usr/bin/env bash
# A second start brings the running copy forward; nothing else reaches it. The single-copy
# lock and its socket where the runtime folder cannot hold them. The support screen's keys,
# and the window buttons the windows ask for.
#   second_start.sh <path to KVFreeAugurix>
source "$(dirname "$0")/lib.sh"

AUGURIX_BIN=${1:?usage: second_start.sh <program>}
APP=$(basename "$AUGURIX_BIN")
TITLE="KV Free Augurix v1.0"
BOX_TITLE="KV Free Augurix"

start_xvfb && start_wm && start_trayer || {
    log "no X server, window manager or tray"
    exit 1
}

# The mapped window of process `pid` titled `title`.
window_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$2" ]] && printf '%s\n' "$id" && return 0
    done
    return 1
}
shows() { window_of "$@" >/dev/null; }

# Starts the first copy and sends its window to the tray with the title bar's close.
first_copy_in_tray() {
    start_app "$AUGURIX_BIN"
    FIRST=$APP_PID
    FIRST_LOG=$APP_LOG
    local main
    main=$(wait_window "$TITLE" 20)
    check "the first copy shows its window" test -n "$main"
    [[ -n "$main" ]] && wmctrl -i -c "$main"
    check "... and closes it to the tray" wait_gone "$TITLE" 10
}

# Starts a second copy, answers its box with OK; succeeds when it ended with status 0.
second_start() {
    start_app "$AUGURIX_BIN"
    local second=$APP_PID box
    box=$(wait_for 20 window_of "$second" "$BOX_TITLE" && window_of "$second" "$BOX_TITLE")
    check "the second copy says \"Application is already running\"" test -n "$box"
    [[ -n "$box" ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
    check "after OK the second copy ends" wait_exit "$second" 15
    check "... with status 0" test "${E2E_STATUS:-1}" -eq 0
}

# Sends `bytes` (a Python bytes literal) to the running copy's socket at `path`, as `who`
# (a command prefix); prints what came back.
knock() {
    local path=$1 bytes=$2
    shift 2
    "$@" /usr/bin/python3 - "$path" <<PY
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(10)
try:
    s.connect(sys.argv[1])
except OSError as error:
    print("refused:", error.strerror, end="")
    sys.exit()
try:
    s.sendall($bytes)
    print(s.recv(16).decode(errors="replace"), end="")
except OSError:
    pass  # dropped: no answer
PY
}

scenario "a second start brings the window back from the tray"
first_copy_in_tray
second_start
check "the first copy's window is on the screen again" wait_for 15 shows "$FIRST" "$TITLE"
check "... the one window of the first copy" eval '(( $(xdotool search --onlyvisible --name "^KV Free Augurix v1\.0$" | wc -l) == 1 ))'
check "the first copy runs on" running "$FIRST"
check "its socket lies beside its lock, closed to others" \
    eval '[[ -S "$XDG_RUNTIME_DIR/$APP.socket" && "$(stat -c %a "$XDG_RUNTIME_DIR")" == 700 ]]'
wmctrl -i -c "$(window_of "$FIRST" "$TITLE")"
wait_gone "$TITLE" 10

# Someone else at the door: a word it does not know, a length past its cap, and (as root) a
# process of another user. None of them brings the window up; the next real start still does.
sock="$XDG_RUNTIME_DIR/$APP.socket"
check "a wrong word gets no answer" eval '[[ -z "$(knock "$sock" "b\"\\x00\\x00\\x00\\x04open\"")" ]]'
check "a length past the cap gets no answer" eval '[[ -z "$(knock "$sock" "b\"\\x7f\\xff\\xff\\xff\" + b\"x\" * 4096")" ]]'
if ((EUID == 0)) && command -v setpriv >/dev/null; then
    chmod 755 "$E2E_TMP" "$(dirname "$XDG_RUNTIME_DIR")"
    check "another user cannot even reach the socket" \
        eval '[[ "$(knock "$sock" "b\"\\x00\\x00\\x00\\x04show\"" setpriv --reuid=nobody --regid=nogroup --clear-groups --)" == refused:* ]]'
fi
sleep 1
check "the window stayed in the tray through all of it" eval '! shows "$FIRST" "$TITLE"'
check "the same user's proper request is answered \"ok\"" \
    eval '[[ "$(knock "$sock" "b\"\\x00\\x00\\x00\\x04show\"")" == ok ]]'
check "... and brings the window up" wait_for 15 shows "$FIRST" "$TITLE"
kill -TERM "$FIRST"
check "SIGTERM ends the first copy" wait_exit "$FIRST" 10
check "... removing its socket" test ! -e "$sock"

# A runtime folder that cannot hold the lock. (Qt itself makes a missing one, private, as it
# starts; the program never makes or changes it.)
for runtime in /proc/nonexistent file; do
    scenario "XDG_RUNTIME_DIR=$runtime: the lock moves, still one copy"
    fault="does not exist"
    if [[ "$runtime" == file ]]; then
        runtime="$E2E_TMP/runtime-file-$E2E_SCENARIOS"
        : >"$runtime"
        fault="is not a folder"
    fi
    export XDG_RUNTIME_DIR=$runtime
    first_copy_in_tray
    check "the first copy said once where the lock went, and why" \
        eval '(( $(grep -cxF "KV Free Augurix: the runtime folder $runtime (XDG_RUNTIME_DIR) $fault, so the single-copy lock is kept in $XDG_CONFIG_HOME/$APP." "$FIRST_LOG") == 1 ))'
    check "the runtime folder is left as it was" eval '[[ "$runtime" == /proc/* && ! -e "$runtime" || -f "$runtime" ]]'
    check "the lock's folder is private" test "$(stat -c %a "$XDG_CONFIG_HOME/$APP")" = 700
    second_start
    check "the first copy's window is on the screen again" wait_for 15 shows "$FIRST" "$TITLE"
    kill -TERM "$FIRST"
    wait_exit "$FIRST" 10
done

scenario "the support screen has the keyboard at once; Esc ends the program"
start_app "$AUGURIX_BIN"
main=$(wait_window "$TITLE" 20)
[[ -n "$main" ]] && xdotool windowactivate --sync "$main" key alt+e
question=$(wait_window "$BOX_TITLE" 10)
check "Exit asks first" test -n "$question"
[[ -n "$question" ]] && xdotool windowactivate --sync "$question" key Return
check "Yes shows the support screen" wait_for 15 eval '[[ "$(xdotool getwindowgeometry "$(window_of "$APP_PID" "$TITLE")" 2>/dev/null | awk "/Geometry/ { print \$2 }")" == 483x263 ]]'
support=$(window_of "$APP_PID" "$TITLE")
check "the support screen is the active window, without a click" \
    wait_for 10 eval '[[ "$(xdotool getactivewindow 2>/dev/null)" == "$support" ]]'
xdotool key Escape
check "Esc ends the program" wait_exit "$APP_PID" 10
check "... with status 0" test "${E2E_STATUS:-1}" -eq 0

scenario "the windows ask for a close button only"
start_app "$AUGURIX_BIN"
main=$(wait_window "$TITLE" 20)
check "the window is up" test -n "$main"
# Motif hints: functions move (0x4) and close (0x20); decorations border, title, menu.
check "the main window asks to be moved and closed, not resized, minimised or maximised" \
    eval '[[ "$(xprop -id "$main" _MOTIF_WM_HINTS)" == *" = 0x3, 0x24, 0x1a, 0x0, 0x0" ]]'
check "the window manager offers it no maximising or resizing" \
    eval '! xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -qE "MAXIMIZE|RESIZE"'
xdotool windowactivate --sync "$main" key alt+t
sleep 0.5
xdotool key h
history=$(wait_window "KV Free Augurix - History" 10)
check "the History window asks the same" \
    eval '[[ "$(xprop -id "$history" _MOTIF_WM_HINTS)" == *" = 0x3, 0x24, 0x1a, 0x0, 0x0" ]]'
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10

summary
