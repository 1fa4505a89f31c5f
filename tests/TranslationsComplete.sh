#!/usr/bin/env bash
# TranslationsComplete.sh <lupdate> <sources.lst> <catalogue.ts>...
# Runs lupdate over the sources into copies of the catalogues and fails when any entry is
# unfinished (a text without its translation, or one lupdate has just added) or obsolete (a
# translation whose text the program no longer has), listing each with its catalogue.
set -euo pipefail
lupdate=$1 sources=$2
shift 2
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
for catalogue in "$@"; do
  cp "$catalogue" "$copies/"
done
"$lupdate" -silent -locations none "@$sources" -ts "$copies"/*.ts

status=0
for copy in "$copies"/*.ts; do
  # One line per entry, "source<TAB>kind", for the unfinished and obsolete ones.
  found=$(awk '
    /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /<translation[^>]*type="unfinished"/ { print "unfinished\t" source }
    /<translation[^>]*type="(vanished|obsolete)"/ { print "obsolete\t" source }
  ' "$copy")
  if [ -n "$found" ]; then
    status=1
    echo "$(basename "$copy"): $(grep -c '^unfinished' <<<"$found" || true) unfinished, $(grep -c '^obsolete' <<<"$found" || true) obsolete:"
    sed 's/^/  /' <<<"$found"
  else
    echo "$(basename "$copy"): complete"
  fi
done
exit $status
