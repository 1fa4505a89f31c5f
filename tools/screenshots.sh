#!/usr/bin/env bash
# Takes the README's screenshots of the two panels from the real program on a private
# X server: docs/screenshot-card.png, docs/screenshot-settings.png and, over a journal
# of a few days, the History window: docs/screenshot-history.png.
#   tools/screenshots.sh [path/to/KVFreeAugurix]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/KVFreeAugurix}
source "$root/tests/e2e/lib.sh"

# The window with its title bar and border, cut from the screen.
shoot() {
    local win=$1 out=$2 x y w h l r t b
    eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
        /Width:/{print "w="$2} /Height:/{print "h="$2}')"
    read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$out"
}

start_xvfb && start_wm || exit 1

# A first start shows the settings panel.
start_app "$program"
win=$(wait_window "KV Free Augurix v1.0") || { log "no window: $(cat "$APP_LOG")"; exit 1; }
sleep 1
shoot "$win" "$root/docs/screenshot-settings.png"
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10 || exit 1

# A later start shows the card of the day.
start_app "$program"
win=$(wait_window "KV Free Augurix v1.0") || exit 1
sleep 1
shoot "$win" "$root/docs/screenshot-card.png"
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10 || exit 1

# Tools -> History over the last days, opened from the keyboard.
journal=$XDG_DATA_HOME/KVFreeAugurix/history.txt
mkdir -p "$(dirname "$journal")"
days=(29 3 71 16 54 40 8 62 21 35 12)
for i in "${!days[@]}"; do
    printf '%s %02d\n' "$(date -d "$((${#days[@]} - i)) days ago" +%F)" "${days[i]}"
done >"$journal"
start_app "$program"
win=$(wait_window "KV Free Augurix v1.0") || exit 1
xdotool windowactivate --sync "$win" 2>/dev/null
sleep 0.5
xdotool key alt+t && sleep 0.3 && xdotool key h
history=$(wait_window "KV Free Augurix - History") || { log "no History window"; exit 1; }
xdotool key Down
sleep 1
shoot "$history" "$root/docs/screenshot-history.png"
log "written: docs/screenshot-card.png docs/screenshot-settings.png docs/screenshot-history.png"
