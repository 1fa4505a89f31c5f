#!/usr/bin/env bash
# Faults from outside: the program killed at random moments while it writes its
# settings, a settings folder it cannot write, a lock left behind by a killed copy, two
# copies started at the same moment, a second copy over a running copy's damaged
# settings, and a copy stopped while it holds the lock.
#
#   faults.sh path/to/KVFreeAugurix [kills]
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix [kills]}
KILLS=${2:-100}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"

start_xvfb && start_wm || { log "no X server"; exit 1; }

TOMORROW=$(date -d tomorrow +%F)
TODAY=$(date +%F)

# ---------------------------------------------------------------------------------------
scenario "kill -9 at random moments while the settings are written, $KILLS times"
write_conf Hour=7 Minute=30 Second=15 Card=12 "Date=$TOMORROW" "Duration=$TODAY"
RANDOM=20261213
# Down and Up alternately (Up first in the afternoon): each is a new hour, written at once.
morning=() afternoon=()
for ((i = 0; i < 40; i++)); do morning+=(Down Up) afternoon+=(Up Down); done
torn=0 lost=0 stuck=0 hours_seen=0 last_bad=""
for ((n = 1; n <= KILLS; n++)); do
    hour=$(conf_get Hour)
    start_app "$AUGURIX_BIN"
    if ((n % 4 == 0)); then
        # During the start: the load rewrites the card and the display time.
        sleep "$(printf '0.%02d' $((RANDOM % 60 + 10)))"
    elif win=$(wait_window "$TITLE" 15); then
        if ((hour < 12)); then keys=("${morning[@]}"); else keys=("${afternoon[@]}"); fi
        xdotool key --delay 30 alt+t s Tab
        xdotool key --delay 4 "${keys[@]}" 2>/dev/null &
        keyer=$!
        sleep "$(printf '0.%02d' $((RANDOM % 25 + 5)))"
    else
        stuck=$((stuck + 1))
        log "start $n did not come up: $(window_id "KV Free Augurix" >/dev/null && echo "a message box is shown")"
        ls -la --time-style=full-iso "$XDG_RUNTIME_DIR" "$(dirname "$CONF")" >&2
        cat "$XDG_RUNTIME_DIR"/* "$APP_LOG" >&2
    fi
    kill_hard "$APP_PID"
    if [[ -n "${keyer:-}" ]]; then
        kill "$keyer" 2>/dev/null
        wait "$keyer" 2>/dev/null
        # A key held down when xdotool was stopped would repeat into the next copy.
        xdotool keyup Down Up
        keyer=""
    fi
    if ! conf_reads_back || ! conf_date_ok; then
        torn=$((torn + 1))
        last_bad=$(head -c 400 "$CONF" 2>&1)
        continue
    fi
    now=$(conf_get Hour)
    [[ "$now" != "$hour" ]] && hours_seen=$((hours_seen + 1))
    # Only the hour changes, by one step at most; everything else stays as it was.
    if ((now < hour - 1 || now > hour + 1)) || [[ "$(conf_get Minute) $(conf_get Second) $(conf_get Card)" != "30 15 12" ]] ||
        [[ "$(conf_get Date)" != "$TOMORROW" || "$(conf_get Duration)" != "$TODAY" ]]; then
        lost=$((lost + 1))
        last_bad=$(cat "$CONF")
    fi
done
log "the hour was caught changed in $hours_seen of $KILLS kills"
check "every start after a kill came up" test "$stuck" = 0
check "the file always parses after a kill" test "$torn" = 0
check "no entry written before the last one is ever lost" test "$lost" = 0
check "the kills caught writes of the hour" test "$hours_seen" -gt 0
check "no damaged file was set aside" test ! -e "$CONF.damaged"
# A write cut short may leave its lock (taken over at the next write) or its finished
# copy under a temporary name; never a half-written file.
half_written=0
for file in "$(dirname "$CONF")"/*; do
    [[ "$file" == "$CONF" || "$file" == *.lock ]] && continue
    conf_reads_back "$file" || half_written=$((half_written + 1))
done
check "no half-written files are left beside the settings" test "$half_written" = 0
((half_written)) && ls -la --time-style=full-iso "$(dirname "$CONF")" | sed 's/^/    | /'
[[ -n "$last_bad" ]] && printf '    | %s\n' "$last_bad"

# Makes the settings folder of this scenario unwritable for the program: immutable where
# the file system allows (root writes anywhere a mode forbids), else the program runs as
# an unprivileged user (as_user) over a folder it may only read.
make_settings_unwritable() {
    local folder
    folder=$(dirname "$CONF")
    as_user=()
    if ((EUID != 0)); then
        chmod 555 "$folder"
    elif chattr +i "$folder" 2>/dev/null; then
        E2E_CLEANUP_HOOKS+=("chattr -i '$folder'")
    else
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
        chmod 755 "$E2E_TMP" "$(dirname "$XDG_CONFIG_HOME")" "$XDG_CONFIG_HOME"
        chmod 555 "$folder"
        chmod 644 "$CONF"
        chown nobody "$XDG_RUNTIME_DIR"
        export HOME="$E2E_TMP/scenario-$E2E_SCENARIOS"
    fi
}

# Starts the program over the unwritable folder, changes the display time through the
# window, and ends it as the session would.
run_over_unwritable_settings() {
    failed_before=$E2E_FAILED
    start_app "${as_user[@]}" "$AUGURIX_BIN"
    win=$(wait_window "$TITLE" 15)
    check "the window comes up" test -n "$win"
    [[ -n "$win" ]] && xdotool key --delay 40 alt+t s Tab Down Down Up
    sleep 0.5
    kill -TERM "$APP_PID"
    wait_exit "$APP_PID" 10
    check "the program ran to its end" eval '(( ${E2E_STATUS:-255} == 0 ))'
}

# ---------------------------------------------------------------------------------------
scenario "a settings folder that cannot be written"
write_conf Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW" "Duration=$TODAY"
cp "$CONF" "$E2E_TMP/conf.before"
make_settings_unwritable
run_over_unwritable_settings
check "it warned exactly once" eval '(( $(grep -c "^KV Free Augurix:" "$APP_LOG") == 1 ))'
check "the warning names the settings file" grep -qF "$CONF" "$APP_LOG"
check "the settings it had are all still there" cmp -s "$E2E_TMP/conf.before" "$CONF"
((E2E_FAILED > failed_before)) && sed 's/^/    | /' "$APP_LOG"

scenario "a damaged settings file in a folder that cannot be written"
mkdir -p "$(dirname "$CONF")"
{ printf '[Settings]\nHour=6\nMinute=30\nSecond=15\nCard=12\nDate=%s\n' "$TOMORROW"; printf '[Sett'; } >"$CONF"
cp "$CONF" "$E2E_TMP/conf.before"
make_settings_unwritable
run_over_unwritable_settings
check "no message speaks of a copy that was not made" \
    eval '! grep -q "\.damaged" "$APP_LOG" || [[ -e "$CONF.damaged" ]]'
check "the damaged file is left as it was" cmp -s "$E2E_TMP/conf.before" "$CONF"
((E2E_FAILED > failed_before)) && sed 's/^/    | /' "$APP_LOG"

# ---------------------------------------------------------------------------------------
scenario "a lock left by a killed copy"
start_app "$AUGURIX_BIN"
check "the first copy comes up" has_window "$TITLE" 15
kill_hard "$APP_PID"
check "its lock file is left behind" eval 'compgen -G "$XDG_RUNTIME_DIR/*.lock" >/dev/null'
start_app "$AUGURIX_BIN"
check "the next start runs" has_window "$TITLE" 15
check "with no message in the way" eval '! window_id "KV Free Augurix" >/dev/null'
kill_hard "$APP_PID"

# A copy killed between making a lock file and writing its process id into it leaves the
# file empty: the single-copy lock, or the lock that guards each write of the settings.
scenario "empty lock files left by a copy killed while making them"
write_conf Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW" "Duration=$TODAY"
app=$(basename "$AUGURIX_BIN")
: >"$XDG_RUNTIME_DIR/$app.lock"
: >"$CONF.lock"
start_app "$AUGURIX_BIN"
# "At once": well before the half minute a stale write lock would cost.
win=$(wait_window "$TITLE" 15)
check "the next start runs at once" test -n "$win"
if [[ -n "$win" ]]; then
    xdotool key --delay 40 alt+t s Tab Down
fi
check "its settings are written at once" wait_conf Hour 7 10
kill_hard "$APP_PID"

# ---------------------------------------------------------------------------------------
# Returns the id of the "Application is already running" box (titled like the program).
message_box() { window_id "KV Free Augurix"; }

for round in 1 2 3 4; do
    if ((round > 2)); then
        scenario "two copies started at the same moment, over a lock left by a killed copy ($round)"
        start_app "$AUGURIX_BIN"
        has_window "$TITLE" 15
        kill_hard "$APP_PID"
    else
        scenario "two copies started at the same moment ($round)"
    fi
    start_app "$AUGURIX_BIN"
    first=$APP_PID
    start_app "$AUGURIX_BIN"
    second=$APP_PID
    check "one main window comes up" has_window "$TITLE" 15
    box=$(wait_for 15 message_box && message_box)
    check "the other copy says it is already running" test -n "$box"
    loser=$(xdotool getwindowpid "$box" 2>/dev/null)
    winner=$first
    [[ "$loser" == "$first" ]] && winner=$second
    check "the message belongs to one of the two" eval '[[ "$loser" == "$first" || "$loser" == "$second" ]]'
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    check "after Return that copy ends" wait_exit "$loser" 10
    check "the other one runs on" running "$winner"
    check "exactly one main window is shown" eval '(( $(xdotool search --onlyvisible --name "^${TITLE//./\\.}\$" | wc -l) == 1 ))'
    kill_hard "$first"
    kill_hard "$second"
done

# ---------------------------------------------------------------------------------------
# A second copy gives way before it looks at anything: the running copy's settings file,
# even damaged on disk, and the lock of a write it has under way are left exactly as they are.
scenario "a second copy leaves the running copy's settings alone"
write_conf Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW" "Duration=$TODAY"
start_app "$AUGURIX_BIN"
first=$APP_PID
check "the first copy comes up" has_window "$TITLE" 15
printf '[Sett' >>"$CONF"
: >"$CONF.lock"
cp "$CONF" "$E2E_TMP/conf.before"
start_app "$AUGURIX_BIN"
second=$APP_PID
box=$(wait_for 15 message_box && message_box)
check "the second copy says it is already running" test -n "$box"
[[ -n "$box" ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
check "after Return it ends" wait_exit "$second" 10
check "the settings file is byte for byte as it was" cmp -s "$E2E_TMP/conf.before" "$CONF"
check "no damaged copy was set aside" test ! -e "$CONF.damaged"
check "the write lock is left where it was" test -e "$CONF.lock"
check "the first copy runs on" running "$first"
kill_hard "$first"

# The single-copy lock is the kernel's: a copy that stalls after taking it (stopped here,
# with its lock file emptied and aged as if it had never written its id) keeps it for as
# long as it lives, and loses it the moment it ends.
scenario "a copy stopped after taking the lock keeps it"
write_conf Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW" "Duration=$TODAY"
lock="$XDG_RUNTIME_DIR/$(basename "$AUGURIX_BIN").lock"
start_app "$AUGURIX_BIN"
first=$APP_PID
check "the first copy comes up" has_window "$TITLE" 15
kill -STOP "$first"
: >"$lock"
touch -d '1 hour ago' "$lock"
sleep 1
start_app "$AUGURIX_BIN"
second=$APP_PID
box=$(wait_for 15 message_box && message_box)
check "a new start says a copy is already running" test -n "$box"
[[ -n "$box" ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
check "after Return it ends" wait_exit "$second" 10
check "the stopped copy's lock file is still there" test -e "$lock"
kill -CONT "$first"
check "the stopped copy runs on once continued" running "$first"
kill_hard "$first"
start_app "$AUGURIX_BIN"
check "once it is gone, the next start runs" has_window "$TITLE" 15
check "with no message in the way" eval '! window_id "KV Free Augurix" >/dev/null'
kill_hard "$APP_PID"

# The worst moment to stall: a copy stopped after it made its lock file and before it locked
# it (AUGURIX_STALL_PRELOAD, built with the tests, stops it there). A new start meanwhile
# runs; the stalled copy, continued, finds the lock taken and gives way: never two copies.
scenario "a copy stopped between making its lock file and locking it"
write_conf Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW" "Duration=$TODAY"
lock="$XDG_RUNTIME_DIR/$(basename "$AUGURIX_BIN").lock"
check "the stalling module is given" test -f "${AUGURIX_STALL_PRELOAD:-}"
start_app env LD_PRELOAD="${AUGURIX_STALL_PRELOAD:-}" AUGURIX_STALL_BEFORE_LOCK="$(realpath -m "$lock")" "$AUGURIX_BIN"
stalled=$APP_PID
check "the first copy stops with its lock file made" \
    wait_for 15 eval 'grep -q "^State:.*stopped" /proc/$stalled/status && test -e "$lock"'
sleep 1
start_app "$AUGURIX_BIN"
second=$APP_PID
check "a new start meanwhile runs" has_window "$TITLE" 15
kill -CONT "$stalled"
box=$(wait_for 15 message_box && message_box)
check "the continued copy says a copy is already running" test -n "$box"
check "the message is the continued copy's" eval '[[ "$(xdotool getwindowpid "$box" 2>/dev/null)" == "$stalled" ]]'
[[ -n "$box" ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
check "after Return it ends" wait_exit "$stalled" 10
check "the new copy runs on" running "$second"
check "exactly one main window is shown" eval '(( $(xdotool search --onlyvisible --name "^${TITLE//./\\.}\$" | wc -l) == 1 ))'
kill_hard "$second"

summary
