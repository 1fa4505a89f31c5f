#!/usr/bin/env bash
# The program in the user's language, from outside: under LANG=de_DE.UTF-8 the real window
# speaks German (read over AT-SPI, as a screen reader reads it, and kept as a screenshot) and
# --today prints the card's German name and reading; the same settings file then read under
# LANG=C shows English, and neither run changes a byte of the file. The German texts expected
# are those of translations/augurix_de.ts. While that catalogue holds no translation at all,
# LANG=de_DE.UTF-8 must give English, whole (a language without a translation is English);
# once it holds any, every German check applies and a missing text fails by name.
#
#   languages.sh path/to/KVFreeAugurix [screenshot.png]
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix [screenshot.png]}
SHOT=${2:-}
source "$(dirname "$0")/lib.sh"

APP=$(basename "$AUGURIX_BIN")
TITLE="KV Free Augurix v1.0"
CATALOGUE="$(dirname "$0")/../../translations/augurix_de.ts"
TREE="$E2E_TMP/tree"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { log "python3-pyatspi is not installed"; exit 1; }
start_xvfb && start_wm && start_session_bus && start_accessibility_bus || {
    log "no X server, session bus or accessibility bus"
    exit 1
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# german <context> <source>: the finished translation of `source`, or nothing.
german() {
    /usr/bin/python3 - "$CATALOGUE" "$1" "$2" <<'PY'
import sys
import xml.etree.ElementTree as ET
catalogue, context, source = sys.argv[1:]
for ctx in ET.parse(catalogue).getroot().iter("context"):
    if ctx.findtext("name") != context:
        continue
    for message in ctx.iter("message"):
        translation = message.find("translation")
        if message.findtext("source") == source and translation.get("type") is None:
            print(translation.text or "", end="")
PY
}
# The environment of one language: LANG alone decides.
in_language() {
    local lang=$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" "$@"
}
read_tree() { timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" dump "$APP" 20 >"$TREE"; }
# True when a showing object carries the name `name`.
shows_name() { awk -F'\t' -v name="$1" '$2 == name && $3 == "showing" { found = 1 } END { exit !found }' "$TREE"; }
# Runs the window in `lang` until its tree is read, then ends it as a session does.
run_window() {
    local lang=$1
    start_app env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" "$AUGURIX_BIN"
    has_window "$TITLE" 20 && read_tree
    local status=$?
    if [[ -n "$SHOT" && "$lang" != C ]]; then
        import -window root "$SHOT" 2>/dev/null || log "no screenshot"
    fi
    kill -TERM "$APP_PID"
    wait_exit "$APP_PID" 10
    return $status
}

TODAY=$(date +%F)
TOMORROW=$(date -d tomorrow +%F)
FOOL=6
name_de=$(german CardName "The Fool")
frame_de=$(german augurix::MainWindow "Augurix of the Day")
menu_de=$(german augurix::MainWindow "&Tools")
# How many entries of the German catalogue are translated.
finished_de=$(/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as ET
print(sum(1 for t in ET.parse(sys.argv[1]).getroot().iter("translation") if t.get("type") is None and t.text))' "$CATALOGUE")

scenario "the same settings file under LANG=de_DE.UTF-8, then LANG=C"
# What an earlier run left: The Fool drawn today, the next draw tomorrow, the reminder not due.
write_conf Hour=7 Minute=0 Second=0 "Card=$FOOL" "Date=$TOMORROW" "Duration=$TODAY"

# The English reading as the program prints it, the key to its German one.
reading_en=$(in_language C "$AUGURIX_BIN" --today 2>/dev/null | tail -n +2)
reading_de=$(german CardDesc "$reading_en")
today_c=$(in_language C "$AUGURIX_BIN" --today)
check "--today under LANG=C prints the English name" test "$(head -n1 <<<"$today_c")" == "The Fool"
today_de=$(in_language de_DE.UTF-8 "$AUGURIX_BIN" --today)

if ((finished_de == 0)); then
    # Before the translators' work: a language without a translation is English, whole.
    log "the German catalogue has no translation yet: LANG=de_DE.UTF-8 must give English"
    check "--today under LANG=de_DE.UTF-8 prints the English name and reading" test "$today_de" == "$today_c"
    check "the window opens under LANG=de_DE.UTF-8" run_window de_DE.UTF-8
    check "its card frame is captioned in English" shows_name "Augurix of the Day"
    check "it names the card in English" shows_name "The Fool"
else
    check "the German catalogue names The Fool" test -n "$name_de"
    check "the German catalogue has The Fool's reading" test -n "$reading_de"
    check "--today prints the German name and reading" \
        test "$today_de" == "$(printf '%s\n%s' "$name_de" "$reading_de")" -a -n "$name_de"
    check "the window opens under LANG=de_DE.UTF-8" run_window de_DE.UTF-8
    check "its card frame is captioned in German ($frame_de)" eval '[[ -n "$frame_de" ]] && shows_name "$frame_de"'
    check "its menu bar is in German ($menu_de)" eval '[[ -n "$menu_de" ]] && shows_name "${menu_de//&/}"'
    check "it names the card in German ($name_de)" eval '[[ -n "$name_de" ]] && shows_name "$name_de"'
    check "no English caption is left" eval '! shows_name "Augurix of the Day"'
fi
cp "$CONF" "$E2E_TMP/after-de.conf"

check "the window opens under LANG=C" run_window C
check "its card frame is captioned in English" shows_name "Augurix of the Day"
check "it names the card in English" shows_name "The Fool"
# Every run saves the start-up options at its end: the file as the German run left it is
# what the English run and a German one after it leave, byte for byte.
check "the English run changed nothing in the file" cmp "$E2E_TMP/after-de.conf" "$CONF"
check "a German run again changes nothing" run_window de_DE.UTF-8
check "the file is still byte for byte the same" cmp "$E2E_TMP/after-de.conf" "$CONF"
check "it still holds The Fool, drawn today" grep -qx "Card=$FOOL" "$CONF"
summary
