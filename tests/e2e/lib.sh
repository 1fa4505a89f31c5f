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

E2E_HERE=$(dirname "${BASH_SOURCE[0]}")
# The private desktop (start_xvfb, start_wm, start_trayer, start_session_bus,
# start_accessibility_bus, track, wait_for, log; HOME and XDG_* in a throw-away folder)
# and the settings file's writer.
source "$E2E_HERE/desktop.sh"
source "$E2E_HERE/settings.sh"

E2E_PASSED=0
E2E_FAILED=0
E2E_TMP=$DESKTOP_TMP
declare -n E2E_PIDS=DESKTOP_PIDS
# Hooks run before the folders are removed (for example to lift a `chattr +i`).
declare -n E2E_CLEANUP_HOOKS=DESKTOP_CLEANUP_HOOKS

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
    printf '%d passed, %d failed' "$E2E_PASSED" "$E2E_FAILED"
    ((${E2E_SCENARIOS:-0} > 0)) && printf ' in %d scenarios' "$E2E_SCENARIOS"
    printf '\n'
    ((E2E_FAILED == 0 && E2E_PASSED > 0))
}

# ---- Scenarios, settings files and clocks -----------------------------------------------

E2E_SCENARIOS=0

# Starts a scenario with settings and lock folders of its own; sets CONF to the settings
# file the program uses (named after the executable, as the program names it).
scenario() {
    E2E_SCENARIOS=$((E2E_SCENARIOS + 1))
    local dir="$E2E_TMP/scenario-$E2E_SCENARIOS"
    export XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    local app
    app=$(basename "${AUGURIX_BIN:-KVFreeAugurix}")
    CONF="$XDG_CONFIG_HOME/$app/$app.conf"
    printf -- '--- %s\n' "$*"
}

# A scenario with a data folder of its own too, and so a journal of its own; sets JOURNAL to
# the journal the program keeps there.
data_scenario() {
    scenario "$@"
    export XDG_DATA_HOME="$E2E_TMP/scenario-$E2E_SCENARIOS/data"
    mkdir -p "$XDG_DATA_HOME"
    JOURNAL=$XDG_DATA_HOME/$(basename "${AUGURIX_BIN:-KVFreeAugurix}")/history.txt
}

# Writes the settings file from "Key=value" arguments, all in section [Settings]
# ("Duration" in the clear: see write_settings).
write_conf() { write_settings "$CONF" "$@"; }

# Prints the value of `key` in section [Settings] of the settings file (or of `file`);
# "Duration" in the clear, as write_conf takes it.
conf_get() {
    if [[ "$1" == Duration ]]; then
        local value
        value=$(conf_get "$(scramble Duration)" "${2:-$CONF}") || return 1
        [[ "$value" == \"*\" ]] && value=${value:1:-1}
        unscramble "$value"
        return 0
    fi
    awk -v key="$1" '
        /^\[/ { section = $0; next }
        section == "[Settings]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
        END { exit !found }' "${2:-$CONF}"
}

# True when the file reads back as settings: a [Settings] section, every line a section
# header, a key=value pair or blank, and the display time and card in range.
conf_reads_back() {
    local file=${1:-$CONF} h m s card
    [[ -f "$file" ]] || return 1
    awk '/^\[[^]]*\]$/ { if ($0 == "[Settings]") settings = 1; next }
         /^$/ { next }
         index($0, "=") > 1 { next }
         { bad = 1 }
         END { exit bad || !settings }' "$file" || return 1
    h=$(conf_get Hour "$file") && m=$(conf_get Minute "$file") && s=$(conf_get Second "$file") || return 1
    card=$(conf_get Card "$file") || return 1
    is_number "$h" 23 && is_number "$m" 59 && is_number "$s" 59 && is_number "$card" 77
}

# True when "Date" holds a real day in the form the program writes (2026-12-13).
conf_date_ok() {
    local date
    date=$(conf_get Date "${1:-$CONF}") || return 1
    [[ "$date" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -d "$date" >/dev/null 2>&1
}

# True when `text` is a whole number from 0 to `max`, written as the program writes it.
is_number() {
    [[ "$1" =~ ^(0|[1-9][0-9]?)$ ]] && (($1 <= $2))
}

# Waits until `key` reads `value` in the settings file.
wait_conf() {
    local key=$1 value=$2 seconds=${3:-10}
    wait_for "$seconds" eval '[[ "$(conf_get "$key")" == "$value" ]]'
}

# Ends process `pid` at once (as a crash or a power cut would) and reaps it.
kill_hard() {
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# A fake wall clock for the program: start_app_at "2026-12-13 06:59:55" program args...
# The clock runs from that moment in real time; set_clock moves it later while the
# program runs, as a user changing the system clock would. Timers keep the real
# monotonic clock, so they tick on. Moments are read in the current TZ.
FAKETIME_LIB=${FAKETIME_LIB:-$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)}
set_clock() {
    local target
    target=$(date -d "$1" +%s) || return 1
    # An offset from the real clock; the library reads this file on every clock call.
    printf '%+d\n' $((target - $(date +%s))) >"$E2E_TMP/faketime.rc.new"
    mv "$E2E_TMP/faketime.rc.new" "$E2E_TMP/faketime.rc"
}
start_app_at() {
    local moment=$1
    shift
    set_clock "$moment" || return 1
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$E2E_TMP/faketime.rc" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 start_app "$@"
}

# True once a window titled `title` is mapped (wait_window without the id).
has_window() { wait_window "$@" >/dev/null; }

# Starts the program ($AUGURIX_BIN) ten minutes before `moment` (any form `date -d` reads),
# waits for its window ($TITLE) and a first tick, then sets the clock to `moment`. With
# "hidden" the window is put away (closed to the tray) first, while the display time is
# still ten minutes off: done after the clock is set, a close slowed down by a busy machine
# could come after a display moment a few seconds later.
start_before() {
    local moment=$1 mode=${2:-} epoch
    epoch=$(date -d "$moment" +%s) || return 1
    start_app_at "@$((epoch - 600))" "$AUGURIX_BIN"
    has_window "$TITLE" 20 || return 1
    sleep 1.5
    if [[ "$mode" == hidden ]]; then
        wmctrl -c "$TITLE"
        wait_gone "$TITLE" 20 || return 1
    fi
    set_clock "$moment"
}

# Brings the settings panel of main window `win` to the front (Tools → Settings) and
# gives its hour list the keyboard focus: Down and Up then pick the next or previous
# hour, which the program writes at once.
focus_hour_list() {
    local win=$1 WIDTH HEIGHT
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" || return 1
    xdotool key alt+t && sleep 0.2 && xdotool key s || return 1
    eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=')"
    # The client area is 423 px high below the menu bar; the list's middle sits at 236,98.
    xdotool mousemove --window "$win" 236 $((HEIGHT - 423 + 98)) click 1 || return 1
    sleep 0.2
    xdotool key Escape
}
