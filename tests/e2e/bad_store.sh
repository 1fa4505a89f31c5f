#!/usr/bin/env bash
# Damaged and hand-edited settings files: for each one the program comes up and stays up,
# the display time lists end on a valid time, the good entries are kept, and a change of
# the display time made through the window leaves a file that reads back.
#
#   bad_store.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"

start_xvfb && start_wm || { log "no X server"; exit 1; }

TOMORROW=$(date -d tomorrow +%F)
# The update reminder's entry (kept scrambled) set to today, so that no reminder question
# comes up before the window; the lines as the file holds them.
DURATION_KEY=$(scramble Duration)
mapfile -t GOOD < <(settings_lines Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW" AutorunStartUp=False
    SystemTray=False RunAtSysTray=False "Duration=$(date +%F)")

# The good entries with `key` given `value` instead ("-" leaves the key out).
good_but() {
    local key=$1 value=$2 entry
    for entry in "${GOOD[@]}"; do
        if [[ "${entry%%=*}" == "$key" ]]; then
            [[ "$value" == - ]] || printf '%s=%s\n' "$key" "$value"
        else
            printf '%s\n' "$entry"
        fi
    done
}
noise() { LC_ALL=C awk -v n="$1" 'BEGIN { srand(20261213); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'; }
long() { head -c "$1" /dev/zero | tr '\0' "$2"; }

# Writes the settings file of row `name`; returns 1 when only whole-file checks apply
# (the good entries are not all there to be kept).
make_row() {
    local ret=0
    mkdir -p "$(dirname "$CONF")"
    case $1 in
    "random bytes") noise 4096 >"$CONF"; return 1 ;;
    "good entries, then random bytes") { printf '[Settings]\n'; good_but - -; noise 2048; } >"$CONF" ;;
    "cut off in a value") printf '[Settings]\nCard=12\nDate=2026-1' >"$CONF"; return 1 ;;
    "cut off in the section name") printf '[Sett' >"$CONF"; return 1 ;;
    "empty file") : >"$CONF"; return 1 ;;
    "no section") good_but - - >"$CONF"; return 1 ;;
    "another section") { printf '[Other]\n'; good_but - -; } >"$CONF"; return 1 ;;
    "NUL bytes in a value") { printf '[Settings]\n'; good_but - -; printf 'Note=a\0b\n'; } >"$CONF" ;;
    "bytes that are no UTF-8") { printf '[Settings]\n'; good_but - -; printf 'Note=\xff\xfe\xc3\n\xe9t\xe9=1\n'; } >"$CONF" ;;
    "a folder where the file belongs") mkdir -p "$CONF"; return 1 ;;
    *)
        # "Key" "value": one entry of the good file replaced.
        local key=${1%% *} value=${1#* }
        value=${value//\"/}
        case $value in
        "100 KB of digits") value=$(long 102400 7) ;;
        "100 KB of letters") value=$(long 102400 x) ;;
        "missing") value=- ;;
        esac
        { printf '[Settings]\n'; good_but "$key" "$value"; } >"$CONF"
        return "${ret:-0}"
        ;;
    esac
}

# Picks the next hour through the window (settings panel, hour list, Down) and waits
# for the file to say `hour`. Keys sent while the window manager was still busy with the
# window can go astray, so a second try is allowed.
next_hour_via_window() {
    local win=$1 hour=$2 attempt
    for attempt in 1 2; do
        focus_hour_list "$win" && xdotool key Down
        wait_conf Hour "$hour" 3 && return 0
        log "the hour list did not take the key (try $attempt)"
    done
    return 1
}

rows=(
    "random bytes" "good entries, then random bytes" "cut off in a value" "cut off in the section name"
    "empty file" "no section" "another section" "NUL bytes in a value" "bytes that are no UTF-8"
    'Hour ""' 'Hour "07"' 'Hour "24"' 'Hour "-1"' 'Hour "x"' 'Hour "100 KB of digits"'
    'Minute "missing"' 'Second "@Invalid()"'
    'Card "78"' 'Card "-1"' 'Card "abc"' 'Card "1e3"' 'Card "missing"' 'Card "100 KB of digits"'
    'Card "@Variant(\0\0\0\x7f\0\0\0\x5QRect)"'
    'Date "garbage"' 'Date "2026-02-30"' 'Date "100 KB of letters"'
    "$DURATION_KEY \"zz\"" "$DURATION_KEY \"100 KB of letters\""
    'AutorunStartUp "yes"' 'SystemTray "100 KB of letters"'
    "a folder where the file belongs"
)

for row in "${rows[@]}"; do
    scenario "$row"
    failed_before=$E2E_FAILED
    keeps_entries=1
    make_row "$row" || keeps_entries=0
    key=${row%% *}
    start_app "$AUGURIX_BIN"
    win=$(wait_window "$TITLE" 30)
    check "the window comes up" test -n "$win"
    if [[ -z "$win" ]]; then
        log "no window; the program is $(running "$APP_PID" && echo running || echo gone); windows:"
        xwininfo -root -tree | grep -i augurix >&2
        kill_hard "$APP_PID"
        cat "$APP_LOG"
        continue
    fi

    if [[ -d "$CONF" ]]; then
        # Nothing can be read or written there; the program runs on what it has.
        check "a store that cannot be used is reported once" \
            eval '(( $(grep -c "settings" "$APP_LOG") == 1 ))'
    else
        check "the lists end on a valid display time" \
            eval 'is_number "$(conf_get Hour)" 23 && is_number "$(conf_get Minute)" 59 && is_number "$(conf_get Second)" 59'
        check "a valid card is stored" eval 'is_number "$(conf_get Card)" 77'
        if ((keeps_entries)); then
            kept=1
            for entry in Hour=6 Minute=30 Second=15 Card=12 "Date=$TOMORROW"; do
                [[ "${entry%%=*}" == "$key" ]] && continue
                [[ "$(conf_get "${entry%%=*}")=" == "${entry#*=}=" ]] || kept=0
            done
            check "the good entries are kept" test "$kept" = 1
        fi
        before=$(conf_get Hour)
        check "a new display time is written at once" next_hour_via_window "$win" $((before + 1))
        check "the file reads back after the write" conf_reads_back
    fi
    check "the program is still running" running "$APP_PID"
    kill -TERM "$APP_PID"
    wait_exit "$APP_PID" 10
    check "it ends cleanly when asked to" eval '(( ${E2E_STATUS:-255} == 0 ))'
    if [[ -f "$CONF" ]]; then
        check "the file still reads back after the program ended" conf_reads_back
    fi
    ((E2E_FAILED > failed_before)) && sed 's/^/    | /' "$APP_LOG" | head -n 20
done

summary
