# Shared by the whole-program hostile scripts (sourced, not run): the failure report and a
# private Xvfb for the run. The script sets WORK (its scratch folder) and CASE (the case under
# way) and stops XVFB in its own cleanup.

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
