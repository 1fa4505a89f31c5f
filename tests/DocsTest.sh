#!/usr/bin/env bash
# The documents say what the program does: each row names a file, the passage that must
# say it (from the first line matching FROM up to the next matching UNTIL) and a text the
# passage must hold, or, with "!" before it, must not.
# Usage: DocsTest.sh <source dir>
set -uo pipefail
cd "$1" || exit 1

#   file                                           | FROM                  | UNTIL             | text
rows=(
    "data/KVFreeAugurix.1                            | start afresh          | ^\\.SH            | \$XDG_DATA_HOME/KVFreeAugurix"
    "data/KVFreeAugurix.1                            | start afresh          | ^\\.SH            | \$XDG_CONFIG_HOME/KVFreeAugurix"
    "data/example.augurix.KVFreeAugurix.metainfo.xml.in | <description>     | </description>    | History window"
    "data/example.augurix.KVFreeAugurix.metainfo.xml.in | <description>     | </description>    | desktop notification"
    "data/changelog                                  | ^kvfreeaugurix        | ^ --              | History window"
    "data/changelog                                  | ^kvfreeaugurix        | ^ --              | desktop notification"
    "cmake/Packaging.cmake                           | DEBIAN_PACKAGE_DESCRIPTION | \\)$         | History window"
    "cmake/Packaging.cmake                           | DEBIAN_PACKAGE_DESCRIPTION | \\)$         | desktop notification"
    "README.md                                       | ^### The tray icon    | ^### The settings | !ends the program at once"
    "README.md                                       | ^### The tray icon    | ^### The settings | support screen appears"
)
failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r file from until text <<<"$row"
    file=$(xargs <<<"$file")
    from=$(sed -E 's/^ +| +$//g' <<<"$from")
    until=$(sed -E 's/^ +| +$//g' <<<"$until")
    text=$(sed -E 's/^ +| +$//g' <<<"$text")
    passage=$(awk -v from="$from" -v until="$until" \
        'on && $0 ~ until { exit } $0 ~ from { on = 1 } on' "$file" | tr '\n' ' ' | tr -s ' ')
    if [[ "$text" == '!'* ]]; then
        [[ -n "$passage" && "$passage" != *"${text#!}"* ]] && ok=1 || ok=0
    else
        [[ "$passage" == *"$text"* ]] && ok=1 || ok=0
    fi
    if ((ok)); then
        echo "ok: $file ($from): $text"
    else
        echo "FAIL: $file ($from): $text; the passage reads: $passage" >&2
        failed=$((failed + 1))
    fi
done
echo "$((${#rows[@]} - failed)) passed, $failed failed"
((failed == 0))
