# shellcheck shell=bash
# Helpers for the end-to-end scripts: each script sources this file, then runs the real
# program on a private X server with its own window manager and its own settings folders,
# and checks what a user would see. Everything started here is killed when the script ends.
#
#   source "$(dirname "$0")/lib.sh"
#   start_xvfb && start_wm
#   start_app "$AUGURIX_BIN"            # $APP_PID is the program
#   win=$(wait_window "KV Free Augurix v1.0") || ...
#   check "the window is up" test -n "$win"
#   summary                              # prints "N passed, M failed"; fails on any failure

set -u

E2E_PASSED=0
E2E_FAILED=0
E2E_PIDS=()
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/augurix-e2e.XXXXXX")

# Never the user's own settings, autostart entries or running copy.
export HOME="$E2E_TMP/home"
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
export XDG_CACHE_HOME="$E2E_TMP/cache"
export XDG_DATA_HOME="$E2E_TMP/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8

log() { printf '[e2e] %s\n' "$*" >&2; }

# Kills what was started, newest first: first politely, then for sure.
cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill -TERM "$pid" 2>/dev/null || true
    done
    for ((n = 0; n < 20; n++)); do
        local alive=0
        for pid in "${E2E_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${E2E_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Remembers a process so cleanup ends it.
track() { E2E_PIDS+=("$1"); }

# Polls `command...` every 0.1 s until it succeeds or `seconds` pass.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# A private X server on the first free display; exports DISPLAY.
start_xvfb() {
    local fd_file="$E2E_TMP/display"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fd_file" 2>"$E2E_TMP/xvfb.log" &
    track $!
    if ! wait_for 10 grep -q '[0-9]' "$fd_file"; then
        log "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
        return 1
    fi
    export DISPLAY=":$(tr -dc '0-9' <"$fd_file")"
    wait_for 10 xdpyinfo
}

# openbox, so windows get frames, focus and stacking as on a desktop.
start_wm() {
    openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
    track $!
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# Starts `program args...` in the background with its output in $E2E_TMP/app-N.log;
# sets APP_PID (and APP_LOG).
E2E_APPS=0
start_app() {
    E2E_APPS=$((E2E_APPS + 1))
    APP_LOG="$E2E_TMP/app-$E2E_APPS.log"
    "$@" >"$APP_LOG" 2>&1 &
    APP_PID=$!
    track "$APP_PID"
}

# Prints the id of the first mapped window titled exactly `title` (a plain string, not
# a pattern); fails after `seconds` (default 10).
window_id() {
    local title=$1 id name
    for id in $(xdotool search --onlyvisible --name "$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')" 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        if [[ "$name" == "$title" ]]; then
            printf '%s\n' "$id"
            return 0
        fi
    done
    return 1
}
wait_window() {
    local title=$1 seconds=${2:-10}
    wait_for "$seconds" window_id "$title" || return 1
    window_id "$title"
}

# Waits until no mapped window is titled `title`.
wait_gone() {
    local title=$1 seconds=${2:-10}
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        window_id "$title" >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# True while `pid` runs (a zombie waiting to be reaped has ended).
running() {
    [[ -r /proc/$1/stat ]] && ! grep -q '^[0-9]* (.*) Z ' "/proc/$1/stat" 2>/dev/null
}

# Waits until process `pid`, started by this script, has ended; its exit status is then
# in E2E_STATUS.
wait_exit() {
    local pid=$1 seconds=${2:-10}
    wait_for "$seconds" eval "! running $pid" || return 1
    E2E_STATUS=0
    wait "$pid" 2>/dev/null || E2E_STATUS=$?
    return 0
}

# check "what is expected" command...: runs the command and counts the outcome.
check() {
    local what=$1
    shift
    if "$@"; then
        E2E_PASSED=$((E2E_PASSED + 1))
        printf 'ok     %s\n' "$what"
    else
        E2E_FAILED=$((E2E_FAILED + 1))
        printf 'FAILED %s\n' "$what"
    fi
}

# The last line of every script; its status is the script's.
summary() {
    printf '%d passed, %d failed\n' "$E2E_PASSED" "$E2E_FAILED"
    ((E2E_FAILED == 0 && E2E_PASSED > 0))
}
