#!/usr/bin/env bash
# Takes the screenshots in docs/ from the real program on a private X server:
#   screenshot-settings.png, screenshot-card.png   the two panels, as the README shows them
#   screenshot-dark.png                            the settings panel under a dark desktop palette
#                                                  (qt6ct's "darker" colour scheme)
#   screenshot-support-dark.png                    the support screen under the same palette
#   screenshot-scale-1.5.png                       the settings panel at QT_SCALE_FACTOR=1.5
#   screenshot-history.png                         Tools -> History over a journal of a few days
#   screenshot-reversed.png                        a reversed card of the day (Tools -> Reversed Cards)
#   tools/screenshots.sh [path/to/KVFreeAugurix] [output folder, default docs]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/KVFreeAugurix}
out=$(mkdir -p "${2:-$root/docs}" && cd "${2:-$root/docs}" && pwd)
source "$root/tests/e2e/lib.sh"

# The window with its title bar and border, cut from the screen.
shoot() {
    local win=$1 file=$2 x y w h l r t b
    eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
        /Width:/{print "w="$2} /Height:/{print "h="$2}')"
    read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$out/$file"
}

# Starts the program with settings of its own (a first start shows the settings panel),
# shoots its window and ends it. Extra variables for the program go before the file name:
#   shoot_start FILE [VAR=value...]
fresh=0
shoot_start() {
    local file=$1 win
    shift
    fresh=$((fresh + 1))
    export XDG_CONFIG_HOME="$E2E_TMP/run-$fresh"
    mkdir -p "$XDG_CONFIG_HOME"
    start_app env "$@" "$program"
    win=$(wait_window "KV Free Augurix v1.0") || { log "no window: $(cat "$APP_LOG")"; exit 1; }
    sleep 1
    shoot "$win" "$file"
    kill -TERM "$APP_PID"
    wait_exit "$APP_PID" 10 || exit 1
}

start_xvfb && start_wm || exit 1

# A first start shows the settings panel; a later one, with the same settings, the card.
shoot_start screenshot-settings.png
start_app "$program"
win=$(wait_window "KV Free Augurix v1.0") || exit 1
sleep 1
shoot "$win" screenshot-card.png
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10 || exit 1

shoot_start screenshot-scale-1.5.png QT_SCALE_FACTOR=1.5

# A dark desktop: qt6ct's own "darker" scheme, as a user of a dark theme has it.
dark="$E2E_TMP/dark"
mkdir -p "$dark/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$dark/qt6ct/qt6ct.conf"
fresh=$((fresh + 1))
export XDG_CONFIG_HOME="$dark"
start_app env QT_QPA_PLATFORMTHEME=qt6ct "$program"
win=$(wait_window "KV Free Augurix v1.0") || { log "no window: $(cat "$APP_LOG")"; exit 1; }
sleep 1
shoot "$win" screenshot-dark.png
# The way out under the same palette: Exit, Yes, and the support screen stays up.
xdotool windowactivate --sync "$win" key alt+e
sleep 1
xdotool key Return
support=""
for ((n = 0; n < 50; n++)); do
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        [[ "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')" == 483x263 ]] && support=$id
    done
    [[ -n "$support" ]] && break
    sleep 0.1
done
[[ -n "$support" ]] || { log "no support screen: $(cat "$APP_LOG")"; exit 1; }
sleep 1
shoot "$support" screenshot-support-dark.png
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10

# Tools -> History over the last days, opened from the keyboard.
fresh=$((fresh + 1))
export XDG_CONFIG_HOME="$E2E_TMP/run-$fresh" XDG_DATA_HOME="$E2E_TMP/data-$fresh"
journal=$XDG_DATA_HOME/KVFreeAugurix/history.txt
mkdir -p "$XDG_CONFIG_HOME" "$(dirname "$journal")"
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
shoot "$history" screenshot-history.png
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10
# A reversed card of the day, with Tools -> Reversed Cards ticked.
fresh=$((fresh + 1))
export XDG_CONFIG_HOME="$E2E_TMP/run-$fresh"
write_settings "$XDG_CONFIG_HOME/KVFreeAugurix/KVFreeAugurix.conf" Hour=7 Minute=0 Second=0 \
    "Date=$(date -d tomorrow +%F)" Card=17 CardReversed=True Reversed=True
start_app "$program"
win=$(wait_window "KV Free Augurix v1.0") || exit 1
sleep 1
shoot "$win" screenshot-reversed.png
kill -TERM "$APP_PID"
wait_exit "$APP_PID" 10
log "written to $out: screenshot-settings.png screenshot-card.png screenshot-scale-1.5.png" \
    "screenshot-dark.png screenshot-support-dark.png screenshot-history.png screenshot-reversed.png"
