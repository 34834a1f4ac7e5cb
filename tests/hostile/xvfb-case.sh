# Shared by the whole-program hostile scripts (sourced, not run): the failure report, a private
# Xvfb for the run, and a game played through it with real input. The script sets WORK (its
# scratch folder), CASE (the case under way) and PROG (the program), and stops XVFB and APP in its
# own cleanup.

# Ends the run with the case's name, the reason and what the program printed.
fail() {
    echo "FAIL ($CASE): $*" >&2
    [ -f "$WORK/app.log" ] && sed 's/^/  program: /' "$WORK/app.log" >&2
    exit 1
}

# Starts Xvfb at 1024 x 768 on a display of its own choosing and points the program at it, at
# scale 1, on X11, with SDL's silent driver; XVFB is its process.
start_display() {
    CASE=display
    exec 3>"$WORK/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB=$!
    exec 3>&-
    for _ in $(seq 1 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$WORK/display")" QT_QPA_PLATFORM=xcb TUMBLOR_SCALE=1
    export SDL_AUDIODRIVER=dummy
    unset WAYLAND_DISPLAY
}

# start [COMMAND...]: the game (PROG without a command) starts and its window comes up; WIN is
# its main window.
start() {
    if [ -n "${1:-}" ]; then "$@" >"$WORK/app.log" 2>&1 & else "$PROG" >"$WORK/app.log" 2>&1 & fi
    APP=$!
    WIN=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$APP" --name '^Tumblor$' | head -n1)
    [ -n "$WIN" ] || fail "no window named Tumblor appeared"
    sleep 4  # the wipe and the starting coins, with room for a busy machine
}
# The windows named Tumblor of a program other than its main window: its message boxes.
messages_of() {
    xdotool search --all --onlyvisible --pid "$1" --name '^Tumblor$' 2>/dev/null | grep -vx "${2:-none}"
}
# Closes the first message box the game shows, with Return, and sees it go (another may follow).
close_one_message() {
    local box
    box=$(messages_of "$APP" "$WIN" | head -n1)
    [ -n "$box" ] || fail "no message was shown"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    sleep 0.3
    xdotool key Return
    sleep 0.5
    ! messages_of "$APP" "$WIN" | grep -qx "$box" || fail "the message did not close"
}
# Closes the one message box the game shows, with Return.
close_message() {
    close_one_message
    [ -z "$(messages_of "$APP" "$WIN")" ] || fail "another message was shown"
}
no_message() { [ -z "$(messages_of "$APP" "$WIN")" ] || fail "a message was shown"; }
# A machine pixel in window coordinates: the picture fills the window under the menu bar.
at() { echo "$1 $((HEIGHT - 256 + $2))"; }
spin() {
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    xdotool mousemove --window "$WIN" $(at 300 180); sleep 0.2
    xdotool mousedown 1; sleep 0.3
    for s in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$WIN" $(at $((300 - 65 * s / 8)) $((180 - 100 * s / 8))); sleep 0.05
    done
    sleep 0.2; xdotool mouseup 1; sleep 1.5
    xdotool mousemove --window "$WIN" $(at 270 40); sleep 0.2
    xdotool click 1; sleep 6   # the spin and its win show
}
# Waits up to $2 tenths of a second for process $1; its status goes into STATUS.
wait_for() {
    for _ in $(seq 1 "$2"); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && fail "the program did not end"
    wait "$1"
    STATUS=$?
}
# Game > Quit Tumblor from the keyboard. Should the menu not have taken the keys (the focus
# elsewhere a moment), they are pressed again: a second quit of a game already quitting is none.
# The menus are off while a Mania period runs (a jackpot in the case's spin): then the close box
# quits, as it does at any time.
quit() {
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$WIN"; xdotool key alt+g; sleep 0.5; xdotool key q
        sleep 2
        kill -0 "$APP" 2>/dev/null || return 0
        [ -z "$(messages_of "$APP" "$WIN")" ] || return 0
    done
    python3 "$(dirname "${BASH_SOURCE[0]}")/close-box.py" "$WIN"
}
ended_with() {
    wait_for "$APP" 150
    APP=""
    [ "$STATUS" -eq "$1" ] || fail "ended with status $STATUS, not $1"
}

# A fresh configuration folder for the case; STORE is its settings file.
new_case() {
    CASE=$1
    export XDG_CONFIG_HOME="$WORK/$CASE/config"
    mkdir -p "$XDG_CONFIG_HOME/Tumblor"
    STORE="$XDG_CONFIG_HOME/Tumblor/Tumblor.conf"
    echo "--- $CASE"
}
# A store whose row 10 is worth nothing, so any game enters the list.
last_row_free() { printf '[High-10]\nName=Last\nScore=0\n' >"$STORE"; }

# The store is a valid file of the game's with this game's spin in the list.
store_has_the_game() {
    [ -f "$STORE" ] || fail "no settings file"
    grep -q '^Version=5.1$' "$STORE" || fail "the store was not written whole"
    grep -q '^ThmNr=4$' "$STORE" || fail "the four themes were not found"
    grep -q '^Played=1$' "$STORE" || fail "no list entry with the one spin"
}
# A whole game: start, the expected message closed (or none), a coin, a spin, quit with 0.
play() {
    start "${2:-}"
    if [ "$1" = message ]; then close_message; else no_message; fi
    spin
    quit
    ended_with 0
}
