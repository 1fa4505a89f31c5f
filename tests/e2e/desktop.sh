# shellcheck shell=bash
# A private desktop for the end-to-end scripts and the benchmarks: a folder of throw-away
# homes, an X server, a window manager, a tray and a D-Bus session bus of their own, none
# of them the user's. Every process started here (or handed to `track`) is ended, and the
# folder removed, when the sourcing script ends.
#
#   DESKTOP_TAG=bench                    # prefix of messages and of the folder (default e2e)
#   source tests/e2e/desktop.sh          # $DESKTOP_TMP is the folder; HOME and XDG_* lie in it
#   start_xvfb && start_wm && start_trayer && start_session_bus
#   on_cleanup "chattr -i '$folder'"     # runs before the folder is removed

DESKTOP_TAG=${DESKTOP_TAG:-e2e}
DESKTOP_PIDS=()
DESKTOP_CLEANUP_HOOKS=()
DESKTOP_TMP=$(mktemp -d "${TMPDIR:-/tmp}/augurix-$DESKTOP_TAG.XXXXXX")

# Never the user's own settings, autostart entries or running copy.
export HOME="$DESKTOP_TMP/home"
export XDG_CONFIG_HOME="$DESKTOP_TMP/config"
export XDG_RUNTIME_DIR="$DESKTOP_TMP/runtime"
export XDG_CACHE_HOME="$DESKTOP_TMP/cache"
export XDG_DATA_HOME="$DESKTOP_TMP/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8

log() { printf '[%s] %s\n' "$DESKTOP_TAG" "$*" >&2; }

# Remembers a process so cleanup ends it.
track() { DESKTOP_PIDS+=("$1"); }

# Remembers a command to run at the end, before the folder is removed.
on_cleanup() { DESKTOP_CLEANUP_HOOKS+=("$1"); }

# Runs the hooks, then kills what was started, newest first: first politely, then for sure.
cleanup() {
    local pid hook i n alive
    for hook in "${DESKTOP_CLEANUP_HOOKS[@]}"; do eval "$hook" || true; done
    for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${DESKTOP_PIDS[i]}
        kill -TERM "$pid" 2>/dev/null || true
    done
    for ((n = 0; n < 20; n++)); do
        alive=0
        for pid in "${DESKTOP_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${DESKTOP_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$DESKTOP_TMP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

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
    local fd_file="$DESKTOP_TMP/display"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fd_file" 2>"$DESKTOP_TMP/xvfb.log" &
    track $!
    if ! wait_for 10 grep -q '[0-9]' "$fd_file"; then
        log "Xvfb did not start: $(cat "$DESKTOP_TMP/xvfb.log")"
        return 1
    fi
    export DISPLAY=":$(tr -dc '0-9' <"$fd_file")"
    wait_for 10 xdpyinfo
}

# openbox, so windows get frames, focus and stacking as on a desktop.
start_wm() {
    openbox --sm-disable >"$DESKTOP_TMP/wm.log" 2>&1 &
    track $!
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# A tray (trayer) at the bottom right, 200 x 32 px, or placed by the trayer options given;
# sets TRAYER_PID and PANEL, the id of its window.
start_trayer() {
    (($#)) || set -- --edge bottom --align right --widthtype pixel --width 200 --heighttype pixel --height 32
    trayer "$@" >"$DESKTOP_TMP/trayer.log" 2>&1 &
    TRAYER_PID=$!
    track "$TRAYER_PID"
    wait_for 10 xdotool search --name '^panel$' || return 1
    PANEL=$(xdotool search --name '^panel$' | head -n1)
}

# A session bus of our own; exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$DESKTOP_TMP/bus" 2>"$DESKTOP_TMP/bus.log" &
    track $!
    if ! wait_for 10 grep -q . "$DESKTOP_TMP/bus"; then
        log "dbus-daemon did not start: $(cat "$DESKTOP_TMP/bus.log")"
        return 1
    fi
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$DESKTOP_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The accessibility bus on the session bus (start_session_bus first), as a desktop with
# a screen reader has it; programs started after it expose their windows on it.
start_accessibility_bus() {
    local launcher
    for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x "$launcher" ]] && break
    done
    if [[ ! -x "$launcher" ]]; then
        log "at-spi-bus-launcher is not installed (at-spi2-core)"
        return 1
    fi
    "$launcher" --launch-immediately --a11y=1 >"$DESKTOP_TMP/atspi.log" 2>&1 &
    track $!
    wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}
