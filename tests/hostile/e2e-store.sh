#!/usr/bin/env bash
# The settings store against what a player's machine may hold, on the real program under Xvfb with
# real input: a serialized value nested deep, a pipe, a sparse 100 GB store and manual, a full
# temporary folder, folders whose names are not UTF-8, a relative XDG_CONFIG_HOME, two games at
# once, a save that fails, and SIGINT, SIGTERM and SIGHUP at any moment of the start. Each game starts,
# plays a coin and a spin, quits, and leaves a valid store with nothing lost.
#   e2e-store.sh PROGRAM DATA_FOLDER
set -u
PROG=$(realpath "$1")
DATA=$(realpath "$2")
WORK=$(mktemp -d)
XVFB=""
APP=""
OTHER=""
MOUNTS=()
cleanup() {
    [ -n "$APP" ] && kill -KILL "$APP" 2>/dev/null
    [ -n "$OTHER" ] && kill -KILL "$OTHER" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
    for m in "${MOUNTS[@]}"; do umount -l "$m" 2>/dev/null; done
    chmod -R u+rwx "$WORK" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=tests/hostile/xvfb-case.sh
. "$(dirname "$0")/xvfb-case.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"

# --- A value nested 30000 lists deep under a key of someone else's, a name "a,b" (the store
# reader before this one crashed on it at every start with status 139) ---
new_case NestedVariantAndACommaName
last_row_free
{
    printf '[GameCfg]\nName=a,b\n\n[Mine]\n; kept as it is\nx=@Variant('
    for _ in $(seq 1 30000); do printf '\\0\\0\\0\\t\\0\\0\\0\\x1'; done
    printf '\\0\\0\\0\\x2\\0\\0\\0\\x5)\n'
} >>"$STORE"
MINE=$(sed -n '/^\[Mine\]$/,$p' "$STORE")
play none
store_has_the_game
grep -qx 'Name="a,b"' "$STORE" || fail "the name did not come back as a,b"
[ "$(sed -n '/^\[Mine\]$/,/^$/p' "$STORE" | sed '/^$/d')" = "$MINE" ] || fail "[Mine] was changed"
echo "started, played and quit with 0; [Mine] kept byte for byte"

# --- The store is a pipe: the start is not held up, the pipe is kept aside ---
new_case StoreIsANamedPipe
mkfifo "$STORE"
play message
[ -p "$STORE.unreadable" ] || fail "the pipe was not kept as Tumblor.conf.unreadable"
grep -q '^Version=5.1$' "$STORE" || fail "no new store"
echo "started at once, told once, quit with 0; the pipe kept aside"

# --- SIGINT, SIGTERM and SIGHUP at any moment of the start, also with a pipe for a store:
# SIGINT ends the program at once with 130 and writes nothing; SIGTERM and SIGHUP do so before the
# game's event loop runs, and afterwards quit as Game > Quit does (143, 129): either way the store
# is the old one or a whole new one with the old one's name, and nothing is left beside it ---
new_case SignalsDuringTheStart
mkfifo "$STORE.pipe"
printf '[GameCfg]\nName=Ann\n' >"$STORE"
# With job control the program starts as from a desktop: a script's background job would begin
# with SIGINT ignored.
set -m
for delay in 0 0.05 0.2 0.5 1 2 4; do
    for sig in TERM INT HUP; do
        for store in file pipe; do
            if [ "$store" = pipe ]; then mv "$STORE" "$STORE.file"; mv "$STORE.pipe" "$STORE"; fi
            "$PROG" >"$WORK/app.log" 2>&1 &
            APP=$!
            sleep "$delay"
            kill -"$sig" "$APP"
            wait_for "$APP" 100
            APP=""
            want=$(case $sig in TERM) echo 143 ;; INT) echo 130 ;; HUP) echo 129 ;; esac)
            [ "$STATUS" -eq "$want" ] || fail "SIG$sig after ${delay} s ($store): status $STATUS, not $want"
            left=$(ls -A "$XDG_CONFIG_HOME/Tumblor" | sort | tr '\n' ' ')
            if [ "$store" = pipe ]; then
                if [ -p "$STORE" ]; then
                    [ "$left" = "Tumblor.conf Tumblor.conf.file " ] || fail "files were left: $left"
                else
                    # Quit: the pipe kept aside, a new store in its place.
                    [ "$sig" != INT ] || fail "SIGINT quit the game"
                    [ -p "$STORE.unreadable" ] || fail "the pipe was not kept aside"
                    grep -q '^Version=5.1$' "$STORE" || fail "no whole new store"
                    [ "$left" = "Tumblor.conf Tumblor.conf.file Tumblor.conf.unreadable " ] ||
                        fail "files were left: $left"
                    mv "$STORE.unreadable" "$STORE"
                fi
                mv "$STORE" "$STORE.pipe"; mv "$STORE.file" "$STORE"
            else
                [ "$left" = "Tumblor.conf Tumblor.conf.pipe " ] || fail "files were left: $left"
                if [ "$(cat "$STORE")" != "$(printf '[GameCfg]\nName=Ann')" ]; then
                    [ "$sig" != INT ] || fail "SIGINT wrote the store"
                    grep -q '^Version=5.1$' "$STORE" || fail "the store was not written whole"
                    grep -qx 'Name=Ann' "$STORE" || fail "the name was lost"
                    printf '[GameCfg]\nName=Ann\n' >"$STORE"
                fi
            fi
        done
    done
done
set +m
echo "SIGINT 130 at once; SIGTERM 143 and SIGHUP 129 at once or as a quit, at 0 .. 4 s, with a file or a pipe for a store"

# --- A store of 100 GB (sparse): refused unread, kept aside ---
new_case StoreOfAHundredGigabytes
truncate -s 100G "$STORE"
play message
[ "$(stat -c %s "$STORE.unreadable")" = 107374182400 ] || fail "the big file was not kept aside"
grep -q '^Version=5.1$' "$STORE" || fail "no new store"
echo "told once, quit with 0; the 100 GB file kept aside unread"

# --- A manual of 100 GB (sparse): Help > Manual For Tumblor reads its beginning only ---
new_case ManualOfAHundredGigabytes
last_row_free
mkdir -p "$WORK/$CASE/prog"
cp -r "$DATA/Gfx" "$DATA/Sfx" "$WORK/$CASE/prog/"
# Text lines past the 4 MiB the window shows, then nothing (a hole) up to 100 GB.
yes 'A line of the manual, with some words in it to wrap in the window.' | head -c 5M \
    >"$WORK/$CASE/prog/manual.txt"
truncate -s 100G "$WORK/$CASE/prog/manual.txt"
cp "$PROG" "$WORK/$CASE/prog/tumblor"
start "$WORK/$CASE/prog/tumblor"
no_message
xdotool windowfocus --sync "$WIN"; xdotool key alt+h; sleep 0.5; xdotool key m; sleep 3
kill -0 "$APP" 2>/dev/null || fail "the program ended on the manual"
MANUAL=$(xdotool search --all --onlyvisible --pid "$APP" --name '^Tumblor Manual$' | head -n1)
[ -n "$MANUAL" ] || fail "no Manual window"
PEAK=$(awk '/^VmHWM/ { print $2 }' "/proc/$APP/status")
[ "$PEAK" -lt 400000 ] || fail "the program took $PEAK kB at its peak"
xdotool mousemove --window "$MANUAL" 149 220; sleep 0.3; xdotool click 1; sleep 0.5  # its Quit
[ -z "$(xdotool search --all --onlyvisible --pid "$APP" --name '^Tumblor Manual$')" ] ||
    fail "the Manual window did not close"
spin
quit
ended_with 0
store_has_the_game
echo "the Manual window opened; peak memory ${PEAK} kB; played and quit with 0"

# --- A full temporary folder (a small disk), the store's disk has room ---
new_case FullTemporaryFolder
if [ "$(id -u)" -eq 0 ] && mkdir -p "$WORK/$CASE/tmp" && mount -t tmpfs -o size=64k tumblor-tmp "$WORK/$CASE/tmp" 2>/dev/null; then
    MOUNTS+=("$WORK/$CASE/tmp")
    dd if=/dev/zero of="$WORK/$CASE/tmp/filler" bs=4k 2>/dev/null
    last_row_free
    TMPDIR="$WORK/$CASE/tmp" play none
    store_has_the_game
    echo "saved with the temporary folder full"
else
    echo "skipped: mounting a small disk needs the administrator"
fi

# --- Folders whose names are not UTF-8: the configuration folder and the program's own ---
new_case NotUtf8Folders
CONFIG=$(printf '%s/config-\377\376' "$WORK/$CASE")
PROGDIR=$(printf '%s/Tumblor-\351t\351' "$WORK/$CASE")
mkdir -p "$CONFIG/Tumblor" "$PROGDIR"
cp -r "$DATA/Gfx" "$DATA/Sfx" "$DATA/manual.txt" "$PROGDIR/"
cp "$PROG" "$PROGDIR/tumblor"
export XDG_CONFIG_HOME="$CONFIG"
STORE="$CONFIG/Tumblor/Tumblor.conf"
last_row_free
play none "$PROGDIR/tumblor"
store_has_the_game
# Nothing under a name with the bytes replaced (U+FFFD) beside the real folders.
[ "$(ls "$WORK/$CASE" | wc -l)" -eq 3 ] || fail "another folder was made: $(ls "$WORK/$CASE")"
[ "$(ls -A "$CONFIG")" = Tumblor ] || fail "the configuration folder holds $(ls -A "$CONFIG")"
echo "the store read and written in its own folder, the themes found in the program's"

# --- A relative XDG_CONFIG_HOME is ignored, as the XDG rules say ---
new_case RelativeConfigHome
mkdir -p "$WORK/$CASE/cwd"
STORE="$HOME/.config/Tumblor/Tumblor.conf"
mkdir -p "$HOME/.config/Tumblor"
last_row_free
env -C "$WORK/$CASE/cwd" XDG_CONFIG_HOME=relative "$PROG" >"$WORK/app.log" 2>&1 &
APP=$!
WIN=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$APP" --name '^Tumblor$' | head -n1)
[ -n "$WIN" ] || fail "no window named Tumblor appeared"
sleep 4
no_message
spin
quit
ended_with 0
store_has_the_game
[ -z "$(ls -A "$WORK/$CASE/cwd")" ] || fail "a folder was made under the working folder"
rm -rf "$HOME/.config"
echo "the store went to ~/.config/Tumblor"

# --- Two games on one store: the second is told and ends with 1, the first one's game is kept ---
new_case TwoGamesAtOnce
last_row_free
BEFORE=$(cat "$STORE")
start
FIRST=$APP FIRSTWIN=$WIN
"$PROG" >"$WORK/second.log" 2>&1 &
OTHER=$!
BOX=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$OTHER" --name '^Tumblor$' | head -n1)
[ -n "$BOX" ] || fail "the second game showed nothing"
grep -q 'already running' "$WORK/second.log" || fail "the second game did not say the game is running"
xdotool windowactivate --sync "$BOX" 2>/dev/null || xdotool windowfocus --sync "$BOX"
sleep 0.3; xdotool key Return
wait_for "$OTHER" 50
OTHER=""
[ "$STATUS" -eq 1 ] || fail "the second game ended with $STATUS, not 1"
[ "$(cat "$STORE")" = "$BEFORE" ] || fail "the second game touched the store"
APP=$FIRST WIN=$FIRSTWIN
no_message
spin
quit
ended_with 0
store_has_the_game
echo "the second game ended with 1, the first one's game is in the store"

# --- A save that fails: the player is told and the program ends with status 1 ---
new_case TheSaveFails
last_row_free
BEFORE=$(cat "$STORE")
if [ "$(id -u)" -eq 0 ]; then
    # The administrator writes anywhere: the store's disk is made full instead.
    mkdir -p "$WORK/$CASE/disk"
    mount -t tmpfs -o size=64k tumblor-full "$WORK/$CASE/disk" || fail "no small disk"
    MOUNTS+=("$WORK/$CASE/disk")
    export XDG_CONFIG_HOME="$WORK/$CASE/disk"
    mkdir -p "$XDG_CONFIG_HOME/Tumblor"
    STORE="$XDG_CONFIG_HOME/Tumblor/Tumblor.conf"
    printf '%s\n' "$BEFORE" >"$STORE"
    BEFORE=$(cat "$STORE")
    dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=1k 2>/dev/null
else
    chmod 555 "$XDG_CONFIG_HOME/Tumblor"
fi
start
no_message
spin
xdotool windowfocus --sync "$WIN"; xdotool key alt+g; sleep 0.5; xdotool key q
sleep 3
kill -0 "$APP" 2>/dev/null || fail "the program ended before telling the player"
close_message
ended_with 1
[ "$(cat "$STORE")" = "$BEFORE" ] || fail "the old store was not kept"
echo "told the player, kept the old store, ended with 1"

echo PASS
