#!/usr/bin/env bash
# Measures the real executable from outside, under Xvfb with Mesa's software renderer: see
# docs/performance.md. Prints a JSON line for each battle and one for the whole run.
#
#   scripts/measure.sh [BATTLES]
set -euo pipefail

if [[ ${QUORVANE_OWN_DISPLAY-} != yes ]]; then
    QUORVANE_OWN_DISPLAY=yes exec xvfb-run --auto-servernum --server-args='-screen 0 540x960x24' "$0" "$@"
fi

readonly GAME=$(dirname "$(readlink -f "$0")")/../build/release/quorvane
readonly BATTLES=${1:-8}

# Days 90 and 89 need different textures, and the first aircraft loses both in seconds if left alone.
# An exit in the future keeps the offer of offline earnings off the map.
readonly RECORD='{"isNewAppVersion":true,"levelLim":90,"firstTimeLevel":90,"prevTimeExit":9e15}'
readonly FIGHT=(270 728) DAY_BEFORE=(50 190) DAY_AFTER=(490 190) # screen pixels

readonly SLIDE_MS=600 # from the last texture to the battle: Root::TRANSITION_TIME
readonly LOADING_BYTES=100000
readonly PATIENCE_MS=120000

folder=$(mktemp -d)
record=$folder/quorvane/quorvaneGameData.json
trap 'kill "$game" 2>/dev/null && wait "$game"; rm -rf "$folder"' EXIT
mkdir "$folder/quorvane"
echo "$RECORD" >"$record"
mkfifo "$folder/silence"

# What follows starts no programs while it waits, so as not to disturb what it measures.

pause() { read -rt "$1" <>"$folder/silence" || true; }

read_clock() { now=$((${EPOCHREALTIME/[.,]/} / 1000)); }

# read_proc FILE FIELD: into $value.
read_proc() {
    local name _
    while read -r name value _ && [[ $name != "$2:" ]]; do :; done <"/proc/$game/$1"
}

# await CONDITION: leaves the time at which it came true in $now.
await() {
    read_clock
    local limit=$((now + PATIENCE_MS))
    until "$1"; do
        if ((now > limit)) || [[ ! -e /proc/$game ]]; then
            echo "measure: waited in vain for $1" >&2
            exit 1
        fi
        pause 0.003
        read_clock
    done
}

# The game saves at every change of scene.
note_scene() { : >"$folder/noted"; }
another_scene() { [[ $record -nt $folder/noted ]]; }

note_reading() { read_proc io rchar && bytes_read=$value; }
loading() { read_proc io rchar && ((value > bytes_read + LOADING_BYTES)); }

tap() { xdotool mousemove "$@" mousedown 1 sleep 0.1 mouseup 1; }

megabytes() { read_proc status "$1" && echo $((value * 1024 / 1000000)); }

fight() {
    pause 2 # the map's buttons come in
    if (($1 % 2)); then
        day=89 && tap "${DAY_BEFORE[@]}"
    else
        day=90 && tap "${DAY_AFTER[@]}"
    fi
    pause 1.5

    note_scene
    note_reading
    tap "${FIGHT[@]}"
    await loading
    local start=$now
    await another_scene
    local load_ms=$((now - start - SLIDE_MS))

    pause 2
    note_scene
    echo "{\"battle\":$1,\"day\":$day,\"loadMs\":$load_ms,\"residentMB\":$(megabytes VmRSS)}"
    await another_scene
}

note_scene
read_clock
launch=$now
XDG_DATA_HOME=$folder SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null "$GAME" &
game=$!
await another_scene
launch_ms=$((now - launch))

for ((battle = 1; battle <= BATTLES; ++battle)); do
    fight "$battle"
done
echo "{\"launchMs\":$launch_ms,\"peakResidentMB\":$(megabytes VmHWM)}"
