#!/usr/bin/env bash
# The real program under Xvfb: it opens its window, shows the machine, quits from the Game menu
# with status 0 after saving its settings, and ends with status 143 on SIGTERM.
#   smoke.sh PROGRAM [OUTPUT_FOLDER]
# TUMBLOR_IDLE_SECONDS=n also reports the processor time the program uses while idle for n s.
set -u
PROG=$1
OUT=${2:-$(mktemp -d)}
mkdir -p "$OUT"
WORK=$(mktemp -d)
XVFB=""
APP=""

cleanup() {
    [ -n "$APP" ] && kill -KILL "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$WORK/app.log" ] && sed 's/^/  program: /' "$WORK/app.log" >&2
    exit 1
}

# A display of our own on the first free number.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
exec 3>&-
for _ in $(seq 1 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

start_program() {
    "$PROG" >"$WORK/app.log" 2>&1 &
    APP=$!
    WIN=$(timeout 15 xdotool search --sync --name '^Tumblor$' | head -n1)
    [ -n "$WIN" ] || fail "no window named Tumblor appeared"
}

# Wait up to $1 tenths of a second for the program to end; its status goes into STATUS.
wait_end() {
    for _ in $(seq 1 "$1"); do kill -0 "$APP" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP" 2>/dev/null && fail "the program did not end"
    wait "$APP"
    STATUS=$?
    APP=""
}

# --- Start, show the machine, quit from the Game menu ---
start_program
sleep 1.5
import -window root "$OUT/tumblor-e2e.png" || fail "no screenshot"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
# The lower four fifths of the window are machine picture, whatever the menu bar's height.
CROP="${WIDTH}x$((HEIGHT * 4 / 5))+${X}+$((Y + HEIGHT / 5))"
LIT=$(convert "$OUT/tumblor-e2e.png" -crop "$CROP" +repage -colorspace Gray -threshold 5% \
      -format '%[fx:mean]' info:)
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}; share of lit picture pixels: $LIT"
awk -v v="$LIT" 'BEGIN { exit !(v > 0.25) }' || fail "the machine picture is (nearly) black"

if [ "${TUMBLOR_IDLE_SECONDS:-0}" -gt 0 ]; then
    sleep 1
    T0=$(awk '{ print $14 + $15 }' "/proc/$APP/stat")
    sleep "$TUMBLOR_IDLE_SECONDS"
    T1=$(awk '{ print $14 + $15 }' "/proc/$APP/stat")
    echo "processor time while idle for ${TUMBLOR_IDLE_SECONDS} s: $(( (T1 - T0) * 1000 / $(getconf CLK_TCK) )) ms"
fi

xdotool windowfocus --sync "$WIN"
xdotool key alt+g
sleep 0.5
xdotool key q
wait_end 100
[ "$STATUS" -eq 0 ] || fail "the Quit command ended the program with status $STATUS, not 0"
SAVED=$(find "$XDG_CONFIG_HOME" -type f -iname '*tumblor*' | head -n1)
[ -n "$SAVED" ] || fail "the Quit command saved no settings under XDG_CONFIG_HOME"
echo "Quit Tumblor: status 0, settings saved in ${SAVED#$XDG_CONFIG_HOME/}"

# --- SIGTERM ends the program at once with 128 + 15 ---
start_program
sleep 0.5
kill -TERM "$APP"
wait_end 50
[ "$STATUS" -eq 143 ] || fail "SIGTERM ended the program with status $STATUS, not 143"
echo "SIGTERM: status 143"
echo PASS
