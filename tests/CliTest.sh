#!/usr/bin/env bash
# The program's command line, run as a user would from a terminal.
# Usage: CliTest.sh <case> <path to KVFreeAugurix> <version>
set -u
case_name=$1
program=$2
version=${3:-}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8
export XDG_DATA_HOME=$scratch/data
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
settings_dir=$XDG_CONFIG_HOME/KVFreeAugurix
settings_file=$settings_dir/KVFreeAugurix.conf
journal=$XDG_DATA_HOME/KVFreeAugurix/history.txt

fail() { echo "FAIL: $*" >&2; echo "--- stdout:" >&2; cat "$scratch/out" >&2; echo "--- stderr:" >&2; cat "$scratch/err" >&2; exit 1; }

# Runs the program with no display of any kind; a window could not open even by mistake.
run_headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}

expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_out() { grep -qF -- "$1" "$scratch/out" || fail "standard output lacks: $1"; }
expect_err() { grep -qF -- "$1" "$scratch/err" || fail "standard error lacks: $1"; }
expect_empty() { [ ! -s "$scratch/$1" ] || fail "std$1 is not empty"; }
expect_lines() { [ "$(wc -l <"$scratch/$1")" -eq "$2" ] || fail "std$1 has not $2 line(s)"; }
expect_no_settings() { [ ! -e "$settings_dir" ] || fail "the settings folder was created"; }

store() {
    mkdir -p "$settings_dir"
    printf '%b' "$1" >"$settings_file"
    cp "$settings_file" "$scratch/before.conf"
}
expect_store_unchanged() {
    cmp -s "$settings_file" "$scratch/before.conf" || fail "the settings file changed"
    [ "$(ls -A "$settings_dir")" = "KVFreeAugurix.conf" ] || fail "files appeared beside the settings: $(ls -A "$settings_dir")"
}

case $case_name in
help)
    run_headless --help
    expect_status 0; expect_empty err
    expect_out "Usage: KVFreeAugurix"; expect_out "--today"; expect_out "/STARTUP"
    expect_no_settings ;;
version)
    run_headless --version
    expect_status 0; expect_empty err
    [ "$(head -n1 "$scratch/out")" = "KV Free Augurix $version" ] || fail "first line is not the version"
    expect_no_settings ;;
unknown-option)
    # With a display at hand the program would start; a usage error must end it first.
    QT_QPA_PLATFORM=offscreen timeout 20 "$program" /STARTUP --bogus >"$scratch/out" 2>"$scratch/err"
    status=$?
    expect_status 2; expect_empty out
    expect_err "unknown option '--bogus'"; expect_err "Usage: KVFreeAugurix"
    expect_no_settings ;;
today-stored)
    store '[Settings]\nHour=7\nMinute=0\nSecond=0\nDate=2026-12-13\nCard=54\n'
    run_headless /startup --today
    expect_status 0; expect_empty err; expect_lines out 2
    [ "$(head -n1 "$scratch/out")" = "Ten of Pentacles" ] || fail "first line is not the card's name"
    [ "$(sed -n 2p "$scratch/out" | wc -c)" -gt 100 ] || fail "second line is not the reading"
    expect_store_unchanged ;;
today-none)
    run_headless --today
    expect_status 1; expect_empty out; expect_lines err 1
    expect_err "No card has been drawn yet"
    expect_no_settings ;;
today-bad-value)
    store '[Settings]\nHour=7\nCard=banana\n'
    run_headless --today
    expect_status 1; expect_empty out; expect_lines err 1
    expect_err '"banana"'; expect_err "damaged"
    expect_store_unchanged ;;
today-bad-file)
    store '[Settings]\nHour=7\n\x01\xfe not a line of settings\n'
    run_headless --today
    expect_status 1; expect_empty out; expect_lines err 1
    expect_err "could not be read"
    expect_store_unchanged ;;
no-display)
    run_headless
    [ "$status" -ne 0 ] || fail "exit status 0 without a display"
    [ "$status" -lt 128 ] || fail "ended by signal $((status - 128)) instead of exiting"
    expect_empty out; expect_lines err 1
    expect_err "display"; expect_err "--today"
    expect_no_settings ;;
unreachable-display)
    # A display is named but nothing answers there: Qt would abort.
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 timeout 20 "$program" >"$scratch/out" 2>"$scratch/err"
    status=$?
    expect_status 1; expect_empty out; expect_lines err 1
    expect_err '":97531"'; expect_err "--today"
    expect_no_settings ;;
history-list)
    mkdir -p "$(dirname "$journal")"
    printf '2026-12-11 54\n2026-12-12 00\nhand-edited\n2026-12-13 77\n2026-12-14 0' >"$journal"
    cp "$journal" "$scratch/before.journal"
    run_headless --history
    expect_status 0; expect_lines out 3; expect_lines err 1
    [ "$(head -n1 "$scratch/out" | cut -c1-12)" = "2026-12-13  " ] || fail "the newest card is not first"
    [ "$(tail -n1 "$scratch/out")" = "2026-12-11  Ten of Pentacles" ] || fail "the oldest card is not last"
    expect_err "2 lines of $journal could not be read and were skipped"
    run_headless --history 2 /STARTUP
    expect_status 0; expect_lines out 2
    [ "$(sed -n 2p "$scratch/out" | cut -c1-12)" = "2026-12-12  " ] || fail "--history 2 is not the last two"
    cmp -s "$journal" "$scratch/before.journal" || fail "the journal changed"
    expect_no_settings ;;
history-empty)
    run_headless --history
    expect_status 0; expect_empty out; expect_lines err 1
    expect_err "No card has been recorded yet"
    [ ! -e "$XDG_DATA_HOME/KVFreeAugurix" ] || fail "the journal's folder was created"
    expect_no_settings ;;
history-bad-count)
    for bad in 0 ten -3 ""; do
        run_headless --history "$bad"
        expect_status 2; expect_empty out
        expect_err "Usage: KVFreeAugurix"
    done
    run_headless --history=0
    expect_status 2; expect_err "'0' is not a number of cards for --history"
    expect_no_settings ;;
history-not-a-file)
    # A named pipe no one writes to would hold a plain read for ever; the pipe's own
    # timeout here is far beyond what a refusal takes.
    mkdir -p "$(dirname "$journal")"
    mkfifo "$journal"
    run_headless --history
    expect_status 1; expect_empty out; expect_lines err 1
    expect_err "The journal of past cards $journal could not be read: it is a named pipe, not a regular file."
    rm "$journal"
    ln -s /dev/zero "$journal"
    run_headless --history
    expect_status 1; expect_lines err 1
    expect_err "it is a character device, not a regular file" ;;
history-crlf)
    mkdir -p "$(dirname "$journal")"
    printf '2026-12-12 00\r\n2026-12-13 77 \r\n' >"$journal"
    run_headless --history
    expect_status 0; expect_empty err; expect_lines out 2
    [ "$(head -n1 "$scratch/out")" = "2026-12-13  Two of Pentacles" ] || fail "the CRLF journal is not read" ;;
history-unreadable)
    mkdir -p "$journal"
    run_headless --history
    expect_status 1; expect_empty out; expect_lines err 1
    expect_err "could not be read" ;;
*)
    echo "unknown case $case_name" >&2; exit 2 ;;
esac
echo "ok: $case_name"
