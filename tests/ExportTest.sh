#!/usr/bin/env bash
# --history --format=csv|json|markdown, read back by real parsers: Python's csv and json
# modules and cmark's syntax tree. The expected rows are worked out here from the plain
# --history listing and the notes as written, not taken from the program's own export.
#   ExportTest.sh <path to KVFreeAugurix> <path to augurix_write_note>
set -u
program=$1
write_note=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
app=$(basename "$program")
mkdir -p "$XDG_DATA_HOME/$app" "$HOME"
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

# Five days, one of them twice: the listing decides which card a day shows.
printf '%s\n' "2026-12-09 06" "2026-12-10 77" "2026-12-11 21" "2026-12-12 40" "2026-12-13 05" \
    >"$XDG_DATA_HOME/$app/history.txt"
# Notes with every kind of character a spreadsheet or a parser trips on.
declare -A notes=(
    [2026-12-13]=$'commas, "double quotes", \'single\'\nand a second line'
    [2026-12-12]=$'=1+2 looks like a formula; tab\there; CRLF\r\nend'
    [2026-12-10]=$'Ünïcödé ☆ 日本語 — and a trailing backslash \\'
    [2026-12-09]=$'# not a heading\n\n> not a quote\n## nor this'
)
for day in "${!notes[@]}"; do
    "$write_note" "$app" "$day" "${notes[$day]}" || { echo "FAIL: writing the note of $day"; exit 1; }
done
check "the notes file is private (0600)" test "$(stat -c %a "$XDG_DATA_HOME/$app/notes.txt")" = 600

"$program" --history >"$scratch/plain" 2>"$scratch/plain.err"
check "--history alone prints the plain listing" /usr/bin/python3 - "$scratch/plain" <<'PY'
import re, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
assert len(lines) >= 5 and all(re.fullmatch(r"\d{4}-\d\d-\d\d  \S.*", l) for l in lines), lines
PY

# The expectation, for the Python checks: day, name and note of every listed day.
export NOTES_JSON
NOTES_JSON=$(for day in "${!notes[@]}"; do printf '%s\0%s\0' "$day" "${notes[$day]}"; done |
    /usr/bin/python3 -c 'import json, sys; p = sys.stdin.buffer.read().decode().split("\0")[:-1]; print(json.dumps(dict(zip(p[::2], p[1::2]))))')
cat >"$scratch/expect.py" <<'PY'
import json, os, re
MAJORS = ["The Fool", "The Magician", "The High Priestess", "The Empress", "The Emperor", "The Hierophant",
          "The Lovers", "The Chariot", "Strength", "The Hermit", "Wheel of Fortune", "Justice",
          "The Hanged Man", "Death", "Temperance", "The Devil", "The Tower", "The Star", "The Moon",
          "The Sun", "Judgement", "The World"]
def card_id(name):
    if name in MAJORS:
        return "major_arcana.%02d" % MAJORS.index(name)
    rank, suit = re.fullmatch(r"(\w+) of (\w+)", name).groups()
    return "minor_arcana.%s.%s" % (suit.lower(), rank.lower())
def expected(plain, count=None):
    notes = json.loads(os.environ["NOTES_JSON"])
    rows = []
    for line in open(plain, encoding="utf-8").read().splitlines()[:count]:
        day, name = line.split("  ", 1)
        rows.append({"date": day, "card_id": card_id(name), "name": name, "reversed": False,
                     "note": notes.get(day, "")})
    return rows
PY

"$program" --history --format=csv >"$scratch/out.csv" 2>"$scratch/csv.err"
check "csv: exit status 0" test $? -eq 0
check "csv: read back by Python's csv module" /usr/bin/python3 - "$scratch" <<'PY'
import csv, sys
sys.path.insert(0, sys.argv[1])
from expect import expected
raw = open(sys.argv[1] + "/out.csv", "rb").read()
assert raw.startswith(b"date,card_id,name,reversed,note\r\n"), raw[:60]
with open(sys.argv[1] + "/out.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.DictReader(f))
want = [dict(r, reversed="true" if r["reversed"] else "false") for r in expected(sys.argv[1] + "/plain")]
assert rows == want, (rows, want)
PY

"$program" --history --format=json >"$scratch/out.json" 2>"$scratch/json.err"
check "json: exit status 0" test $? -eq 0
check "json: read back by Python's json module" /usr/bin/python3 - "$scratch" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from expect import expected
days = json.load(open(sys.argv[1] + "/out.json", encoding="utf-8"))
assert isinstance(days, list) and all(set(d) == {"date", "card_id", "name", "reversed", "note"} for d in days)
assert days == expected(sys.argv[1] + "/plain"), days
PY
"$program" --history --format json 2 >"$scratch/two.json"
check "json: the last N days, newest first" /usr/bin/python3 - "$scratch" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from expect import expected
assert json.load(open(sys.argv[1] + "/two.json", encoding="utf-8")) == expected(sys.argv[1] + "/plain", 2)
PY

"$program" --history --format=markdown >"$scratch/out.md" 2>"$scratch/md.err"
check "markdown: exit status 0" test $? -eq 0
cmark -t xml "$scratch/out.md" >"$scratch/out.xml"
check "markdown: one section per day, newest first, notes intact (cmark)" /usr/bin/python3 - "$scratch" <<'PY'
import sys, xml.etree.ElementTree as ET
sys.path.insert(0, sys.argv[1])
from expect import expected
ns = {"c": "http://commonmark.org/xml/1.0"}
doc = ET.parse(sys.argv[1] + "/out.xml").getroot()
def text(node):
    parts = []
    for n in node.iter():
        tag = n.tag.split("}")[1]
        if tag in ("text", "code"):
            parts.append(n.text or "")
        elif tag in ("softbreak", "linebreak"):
            parts.append("\n")
    return "".join(parts)
blocks = list(doc)
sections = [b for b in blocks if b.tag.endswith("heading") and b.get("level") == "2"]
want = expected(sys.argv[1] + "/plain")
assert [text(h) for h in sections] == ["%s: %s" % (r["date"], r["name"]) for r in want], [text(h) for h in sections]
assert not [b for b in blocks if b.tag.endswith("heading") and b.get("level") not in ("1", "2")]
for i, h in enumerate(sections):
    end = blocks.index(sections[i + 1]) if i + 1 < len(sections) else len(blocks)
    body = blocks[blocks.index(h) + 1:end]
    assert want[i]["card_id"] in "".join(text(b) for b in body), (want[i], [text(b) for b in body])
    quotes = [b for b in body if b.tag.endswith("block_quote")]
    note = "\n\n".join(text(p) for q in quotes for p in q)
    expect = "\n\n".join(p for p in want[i]["note"].replace("\r", "").split("\n\n") if p)
    assert note == expect, (note, expect)
PY

check "--format without --history is refused" eval '"$program" --format=csv >/dev/null 2>&1; [ $? -eq 2 ]'
check "an unknown format is refused" eval '"$program" --history --format=xml >/dev/null 2>"$scratch/e"; [ $? -eq 2 ] && grep -q "xml" "$scratch/e"'

mv "$XDG_DATA_HOME/$app/notes.txt" "$scratch/notes.txt"
mkdir "$XDG_DATA_HOME/$app/notes.txt"
"$program" --history --format=json >"$scratch/out" 2>"$scratch/err"
status=$?
check "unreadable notes: exit status 1, said, nothing half-exported" \
    eval '[ $status -eq 1 ] && [ ! -s "$scratch/out" ] && grep -q "notes file" "$scratch/err"'

exit $((failures > 0))
