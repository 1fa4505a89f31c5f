#!/usr/bin/env bash
# The card of the day through the real program: the first start writes the display time,
# today's date and a card; a restart shows the same card and leaves the date alone.
#
#   card_of_the_day.sh path/to/KVFreeAugurix
AUGURIX_BIN=${1:?usage: $0 path/to/KVFreeAugurix}
source "$(dirname "$0")/lib.sh"
TITLE="KV Free Augurix v1.0"

start_xvfb && start_wm || { log "no X server"; exit 1; }

scenario "first start, then a restart"
start_app "$AUGURIX_BIN"
check "the window comes up on the first start" has_window "$TITLE" 15
check "the first start writes a card" wait_for 5 conf_get Card
check "the display time is 7:00:00" eval '[[ "$(conf_get Hour) $(conf_get Minute) $(conf_get Second)" == "7 0 0" ]]'
check "the next draw is due today" eval '[[ "$(conf_get Date)" == "$(date +%F)" ]]'
check "the settings file reads back" conf_reads_back
first_card=$(conf_get Card)
kill -TERM "$APP_PID"
check "the program ends on SIGTERM" wait_exit "$APP_PID" 10

start_app "$AUGURIX_BIN"
check "the window comes up on a restart" has_window "$TITLE" 15
sleep 1 # the load has written "Card" again by now; give a stray second write its chance
check "a restart shows the same card" eval '[[ "$(conf_get Card)" == "$first_card" ]]'
check "a restart leaves the date alone" eval '[[ "$(conf_get Date)" == "$(date +%F)" ]]'
check "a restart keeps the display time" eval '[[ "$(conf_get Hour) $(conf_get Minute) $(conf_get Second)" == "7 0 0" ]]'
check "the program is still running" running "$APP_PID"

summary
