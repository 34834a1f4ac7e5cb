#!/usr/bin/env bash
# The faults an attack from outside found in the store, the themes, the manual and quitting, one
# case each, on the real program under Xvfb with real input: two games as two real processes,
# signals as real signals, theme pictures and manuals as files. Every case ends with nothing lost
# (the game of the case is in the store, and whatever was there of others' is still there) and
# the game answering (a coin, a spin and a quit that go through).
#   e2e-faults.sh PROGRAM DATA_FOLDER [CASE]...
# Without CASE, every case of the table runs.
set -u
PROG=$(realpath "$1")
DATA=$(realpath "$2")
shift 2
HERE=$(dirname "$(realpath "$0")")
WORK=$(mktemp -d)
XVFB=""
APP=""
OTHER=""
HELPERS=()
cleanup() {
    [ -n "$APP" ] && kill -KILL "$APP" 2>/dev/null
    [ -n "$OTHER" ] && kill -KILL "$OTHER" 2>/dev/null
    for p in "${HELPERS[@]}"; do kill -KILL "$p" 2>/dev/null; done
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
    chmod -R u+rwx "$WORK" 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] && echo "kept $WORK" || rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=tests/hostile/xvfb-case.sh
. "$HERE/xvfb-case.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"

# The table: each case's name and the row it answers, as the attack saw it.
TABLE=(
    "StoreNearTheOldLimit|a store of 1,048,376 bytes: play, quit, start again"
    "NameOfSixHundredThousand|Name= of 600,000 characters in [GameCfg]: play, quit, start again"
    "ListNameOfForty|a list name of 40 characters: H, then its row, Escape, a spin"
    "NameThatIsNotUtf8|a name with invalid UTF-8: Configuration, OK without touching the name"
    "DanglingLink|the store a dangling symbolic link, its target's folder there or not"
    "FolderWritableNotReadable|the store's folder of mode 0300, two games"
    "TwoLinksToOneFile|two players' stores links to one shared file, two games at once"
    "OthersLockOnTheFolder|another program holds a flock on the store's folder"
    "LeftoverNewFiles|scratch files Tumblor.conf.new-* of earlier killed runs"
    "SectionAddedDuringTheGame|another program adds a section to the store while the game runs"
    "ThemeBmpsCutShort|a BMP header for 4096 x 4096 and 100 bytes; a BMP cut to half"
    "ThemeJpegOfManyScans|a progressive 4096 x 4096 JPEG with 20,000 empty scans"
    "ManualsThatAreNoText|manual.txt: 1 MiB without a break, 1 MiB of NUL, 5 GB sparse, a and 500,000 accents"
    "PressesThenTheCloseBox|60 presses of C and Space in 2 s, then the close box"
    "MessageBoxesClosing|message boxes closing: a theme problem at start and the store's notice"
    "StandardErrorClosed|standard error closed, or a pipe whose reader has gone"
    "SignalsDuringPlay|SIGTERM with the Configuration dialog open, SIGHUP during play"
    "DisplayConnectionBreaking|the display's connection breaking during play"
    "SessionEnding|the desktop saves its session, then the player logs out"
)

# A copy of the program and its data of the case's own, in PROGDIR (with the sound module unless
# told "silent").
own_program() {
    PROGDIR="$WORK/$CASE/prog"
    mkdir -p "$PROGDIR"
    cp -r "$DATA/Gfx" "$DATA/Sfx" "$DATA/manual.txt" "$PROGDIR/"
    cp "$PROG" "$PROGDIR/tumblor"
    local module
    module="$(dirname "$PROG")/tumblor-sound.so"
    if [ "${1:-}" != silent ] && [ -f "$module" ]; then cp "$module" "$PROGDIR/"; fi
}
# The window's picture now, with the pointer out of its way.
shot() {
    xdotool mousemove 1010 750
    sleep 0.5
    import -window "$WIN" "$1" 2>/dev/null || fail "no picture of the window"
}
# The pixels that differ between two pictures of the window, or only in an area "WxH+X+Y" of the
# machine (its pixels are the window's, under the menu bar).
differ() {
    if [ -n "${3:-}" ]; then
        local w h x y
        IFS='x+' read -r w h x y <<<"$3"
        eval "$(xdotool getwindowgeometry --shell "$WIN")"
        y=$((y + HEIGHT - 256))
        convert "$1" -crop "${w}x${h}+${x}+${y}" "$1.area.png"
        convert "$2" -crop "${w}x${h}+${x}+${y}" "$2.area.png"
        compare -metric AE "$1.area.png" "$2.area.png" null: 2>&1
    else
        compare -metric AE "$1" "$2" null: 2>&1
    fi
}
keys() {
    xdotool windowfocus --sync "$WIN"
    xdotool key --delay "${KEYS_DELAY:-100}" "$@"
}
# Waits up to 10 s for a window of the program with this name; its id goes into FOUND.
window_named() {
    FOUND=""
    for _ in $(seq 1 100); do
        FOUND=$(xdotool search --all --onlyvisible --pid "${2:-$APP}" --name "$1" 2>/dev/null | head -n1)
        [ -n "$FOUND" ] && return 0
        sleep 0.1
    done
    fail "no window named $1"
}
# Rows 6 to 10 of the list worth nothing, so that two games enter it.
rows_free() {
    for n in 06 07 08 09 10; do printf '[High-%s]\\nName=Free\\nScore=0\\n\\n' "$n"; done
}
# The lines of the store that are the game's list entries with one spin.
entries_of_one_spin() { grep -c '^Played=1$' "${1:-$STORE}"; }
# A second game on the same store while the first runs: it says so and ends with 1.
second_game_refused() {
    "$@" >"$WORK/second.log" 2>&1 &
    OTHER=$!
    local box
    box=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$OTHER" --name '^Tumblor$' | head -n1)
    [ -n "$box" ] || fail "the second game showed nothing"
    grep -q 'already running' "$WORK/second.log" || fail "the second game did not say a game is running"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    sleep 0.3
    xdotool key Return
    wait_for "$OTHER" 50
    OTHER=""
    [ "$STATUS" -eq 1 ] || fail "the second game ended with $STATUS, not 1"
}

case_StoreNearTheOldLimit() {
    # A valid store and a long note under a section of the player's: 1,048,376 bytes.
    local head="[GameCfg]\nName=Ann\n\n$(rows_free)\n[Mine]\n;"
    { printf "$head"; head -c $((1048376 - $(printf "$head" | wc -c) - 1)) /dev/zero | tr '\0' 'n'; printf '\n'; } >"$STORE"
    [ "$(stat -c %s "$STORE")" -eq 1048376 ] || fail "the store is not 1,048,376 bytes"
    local note
    note=$(sed -n '/^\[Mine\]$/,$p' "$STORE" | md5sum)
    play none
    store_has_the_game
    [ "$(stat -c %s "$STORE")" -gt 1048576 ] || fail "the game's own keys did not take the store past 1 MiB"
    play none  # the next start reads it: no message
    [ "$(entries_of_one_spin)" -eq 2 ] || fail "the first game's entry was lost"
    grep -qx 'Name=Ann' "$STORE" || fail "the player's name was lost"
    [ "$(sed -n '/^\[Mine\]$/,/^$/p' "$STORE" | sed '/^$/d' | md5sum)" = "$note" ] || fail "the note was changed"
    echo "a store of $(stat -c %s "$STORE") bytes read back at the next start, both games in its list"
}

case_NameOfSixHundredThousand() {
    { printf '[GameCfg]\nName='; head -c 600000 /dev/zero | tr '\0' 'N'; printf "\n\n$(rows_free)"; } >"$STORE"
    play none
    store_has_the_game
    [ "$(grep -c '^Name=NNNNNNNNNN$' "$STORE")" -eq 2 ] || fail "the name is not its first ten characters"
    [ "$(stat -c %s "$STORE")" -lt 20000 ] || fail "the store grew to $(stat -c %s "$STORE") bytes"
    play none
    [ "$(entries_of_one_spin)" -eq 2 ] || fail "the first game's entry was lost"
    echo "the name came back as its first ten characters, the store stayed $(stat -c %s "$STORE") bytes"
}

# The list, row 1's statistics and the wheels again, as pictures, with this name on row 1.
list_pictures() {
    new_case "$1"
    printf '[High-01]\nName=%s\n\n[High-10]\nName=Last\nScore=0\n' "$2" >"$STORE"
    start
    no_message
    keys h; sleep 2
    shot "$WORK/$CASE/list.png"
    keys 1; sleep 3
    shot "$WORK/$CASE/stats.png"
    keys Escape; sleep 2
    shot "$WORK/$CASE/wheels.png"
    spin
    quit
    ended_with 0
    store_has_the_game
}

case_ListNameOfForty() {
    local forty=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ
    list_pictures ListNameOfForty-tenth "${forty:0:10}"
    list_pictures ListNameOfForty "$forty"
    for p in list stats wheels; do
        local d
        d=$(differ "$WORK/ListNameOfForty/$p.png" "$WORK/ListNameOfForty-tenth/$p.png")
        [ "$d" = 0 ] || fail "$p: $d pixels differ from the name's first ten characters"
    done
    [ "$(differ "$WORK/ListNameOfForty/list.png" "$WORK/ListNameOfForty/wheels.png")" != 0 ] ||
        fail "H did not show the list"
    grep -qx "Name=${forty:0:10}" "$STORE" || fail "the name was not cut to ten characters"
    echo "the list, the statistics and the wheels after Escape are those of the name's first ten characters"
}

case_NameThatIsNotUtf8() {
    printf '[GameCfg]\nName=\377\376Ann\n\n[High-10]\nName=Last\nScore=0\n' >"$STORE"
    start
    no_message
    keys alt+g c
    window_named '^Configuration$'
    xdotool windowactivate --sync "$FOUND" 2>/dev/null || xdotool windowfocus --sync "$FOUND"
    sleep 0.3
    xdotool key alt+o
    sleep 1
    [ -z "$(xdotool search --all --onlyvisible --pid "$APP" --name '^Configuration$')" ] || fail "OK did not close the dialog"
    spin
    quit
    ended_with 0
    store_has_the_game
    [ "$(grep -c "^Name=$(printf '\377\376')Ann\$" "$STORE")" -eq 2 ] || fail "the name's bytes were not kept"
    echo "the name's bytes came back as they were, in the settings and the list"
}

case_DanglingLink() {
    mkdir -p "$WORK/$CASE/target"
    ln -s ../../target/Tumblor.conf "$STORE"
    play none
    [ -L "$STORE" ] || fail "the link was replaced by a file"
    # A first run (the link points at nothing yet): the built-in list, and the settings written.
    grep -q '^Version=5.1$' "$WORK/$CASE/target/Tumblor.conf" || fail "the link's target was not written"
    grep -q '^ThmNr=4$' "$WORK/$CASE/target/Tumblor.conf" || fail "the link's target was not written whole"
    # A link into a folder that is not there: nothing is replaced, the quit says so.
    new_case DanglingLinkWithoutItsFolder
    ln -s ../../missing/Tumblor.conf "$STORE"
    start
    no_message
    spin
    keys alt+g q
    sleep 3
    close_message
    ended_with 1
    [ "$(readlink "$STORE")" = ../../missing/Tumblor.conf ] || fail "the link was changed"
    [ ! -e "$WORK/$CASE/missing" ] || fail "a folder was made for it"
    [ "$(ls -A "$XDG_CONFIG_HOME/Tumblor")" = Tumblor.conf ] || fail "files were left: $(ls -A "$XDG_CONFIG_HOME/Tumblor")"
    echo "the link's target written; a link into no folder left alone, the player told, status 1"
}

case_FolderWritableNotReadable() {
    own_program
    last_row_free
    local run=()
    if [ "$(id -u)" -eq 0 ]; then
        # The administrator reads any folder: the games run as an ordinary player.
        local home="$WORK/$CASE/player"
        mkdir -p "$home/runtime"
        chmod 700 "$home/runtime"
        chmod 755 "$WORK" "$WORK/$CASE"
        chmod -R a+rX "$PROGDIR"
        chown -R nobody:nogroup "$XDG_CONFIG_HOME" "$home"
        run=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" XDG_RUNTIME_DIR="$home/runtime")
    fi
    chmod 0300 "$XDG_CONFIG_HOME/Tumblor"
    start "${run[@]}" "$PROGDIR/tumblor"
    no_message
    second_game_refused "${run[@]}" "$PROGDIR/tumblor"
    spin
    quit
    ended_with 0
    chmod 0700 "$XDG_CONFIG_HOME/Tumblor"
    store_has_the_game
    [ "$(ls -A "$XDG_CONFIG_HOME/Tumblor")" = Tumblor.conf ] || fail "files were left: $(ls -A "$XDG_CONFIG_HOME/Tumblor")"
    echo "the second game was told a game runs and ended with 1; the first one's game is in the store"
}

case_TwoLinksToOneFile() {
    local shared="$WORK/$CASE/shared.conf" a="$WORK/$CASE/a" b="$WORK/$CASE/b"
    printf "$(rows_free)" >"$shared"
    mkdir -p "$a/Tumblor" "$b/Tumblor"
    ln -s "$shared" "$a/Tumblor/Tumblor.conf"
    ln -s ../../shared.conf "$b/Tumblor/Tumblor.conf"
    XDG_CONFIG_HOME="$a" start
    no_message
    XDG_CONFIG_HOME="$b" second_game_refused "$PROG"
    spin
    quit
    ended_with 0
    XDG_CONFIG_HOME="$b" play none
    [ -L "$a/Tumblor/Tumblor.conf" ] && [ -L "$b/Tumblor/Tumblor.conf" ] || fail "a link was replaced"
    [ "$(entries_of_one_spin "$shared")" -eq 2 ] || fail "an entry was lost"
    echo "the second player's game waited for the first; both games are in the shared file"
}

case_OthersLockOnTheFolder() {
    last_row_free
    # A backup tool's lock on the folder, held by this one process.
    python3 -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
time.sleep(300)' "$XDG_CONFIG_HOME/Tumblor" &
    local holder=$!
    HELPERS+=("$holder")
    sleep 0.5
    kill -0 "$holder" 2>/dev/null || fail "the other program could not lock the folder"
    play none
    store_has_the_game
    kill "$holder"
    echo "the game started, played and quit beside another program's lock on its folder"
}

case_LeftoverNewFiles() {
    last_row_free
    for name in Ab3dEf9h 00000000 zzzzZZZZ q1w2e3r4; do printf '[GameCfg]\nNa' >"$STORE.new-$name"; done
    start
    [ "$(ls -A "$XDG_CONFIG_HOME/Tumblor" | grep -c '\.new-')" -eq 0 ] || fail "the earlier runs' files stayed"
    no_message
    spin
    quit
    ended_with 0
    store_has_the_game
    [ "$(ls -A "$XDG_CONFIG_HOME/Tumblor")" = Tumblor.conf ] || fail "files were left: $(ls -A "$XDG_CONFIG_HOME/Tumblor")"
    echo "the four files of earlier writes went at the start"
}

case_SectionAddedDuringTheGame() {
    last_row_free
    start
    no_message
    printf '\n[Backup]\nwhen=during the game\n' >>"$STORE"
    spin
    quit
    ended_with 0
    store_has_the_game
    grep -qx 'when=during the game' "$STORE" || fail "the section added during the game is gone"
    echo "the section another program added during the game is kept"
}

# The glass of a run with the data's own themes, for comparing the wheels with.
reference_glass() {
    if [ ! -f "$WORK/reference.png" ]; then
        local case=$CASE store=$STORE
        new_case Reference
        start
        no_message
        shot "$WORK/reference.png"
        quit
        ended_with 0
        CASE=$case STORE=$store
        export XDG_CONFIG_HOME="$WORK/$CASE/config"
    fi
}
GLASS=137x98+83+71
wheels_are_the_classic_theme() {
    shot "$WORK/$CASE/glass.png"
    local d
    d=$(differ "$WORK/$CASE/glass.png" "$WORK/reference.png" "$GLASS")
    [ "$d" = 0 ] || fail "$1: the wheels are not the Classic theme ($d pixels differ)"
}

case_ThemeBmpsCutShort() {
    reference_glass
    own_program
    last_row_free
    python3 - "$PROGDIR/Gfx/Classic.Thm" <<'EOF'
import struct, sys
# A BMP header for 4096 x 4096 pixels of 24 bits, and 100 bytes of them.
head = b"BM" + struct.pack("<IHHI", 54 + 4096 * 4096 * 3, 0, 0, 54)
head += struct.pack("<IiiHHIIiiII", 40, 4096, 4096, 1, 24, 0, 4096 * 4096 * 3, 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(head + b"\x7f" * 100)
EOF
    convert "png:$DATA/Gfx/Gems.Thm" "bmp3:$WORK/$CASE/gems.bmp"
    head -c $(($(stat -c %s "$WORK/$CASE/gems.bmp") / 2)) "$WORK/$CASE/gems.bmp" >"$PROGDIR/Gfx/Gems.Thm"
    start "$PROGDIR/tumblor"
    close_message
    wheels_are_the_classic_theme "the header and 100 bytes"
    keys alt+t g
    sleep 3
    close_message
    wheels_are_the_classic_theme "the BMP cut to half"
    spin
    quit
    ended_with 0
    store_has_the_game
    echo "both pictures refused with a message, the wheels the built-in Classic theme"
}

case_ThemeJpegOfManyScans() {
    reference_glass
    own_program
    last_row_free
    convert -size 4096x4096 gradient:white-navy -interlace Plane -quality 80 "$WORK/$CASE/big.jpg"
    python3 - "$WORK/$CASE/big.jpg" "$PROGDIR/Gfx/Classic.Thm" <<'EOF'
import struct, sys
jpeg = open(sys.argv[1], "rb").read()
last = jpeg.rfind(b"\xff\xda")
header = jpeg[last:last + 2 + struct.unpack(">H", jpeg[last + 2:last + 4])[0]]
# A scan of the first component's first coefficient, with no data: a pass over the picture.
empty = b"\xff\xda\x00\x08\x01" + header[5:7] + b"\x01\x01\x00"
open(sys.argv[2], "wb").write(jpeg[:-2] + empty * 20000 + jpeg[-2:])
EOF
    start "$PROGDIR/tumblor"
    close_message
    wheels_are_the_classic_theme "the JPEG of 20,000 scans"
    spin
    quit
    ended_with 0
    store_has_the_game
    echo "the JPEG of $(stat -c %s "$PROGDIR/Gfx/Classic.Thm") bytes refused at once, the game started"
}

case_ManualsThatAreNoText() {
    own_program
    last_row_free
    start "$PROGDIR/tumblor"
    no_message
    local kind
    for kind in nobreak nul sparse accents; do
        case $kind in
            nobreak) head -c 1048576 /dev/zero | tr '\0' 'x' >"$PROGDIR/manual.txt" ;;
            nul) head -c 1048576 /dev/zero >"$PROGDIR/manual.txt" ;;
            sparse) : >"$PROGDIR/manual.txt"; truncate -s 5G "$PROGDIR/manual.txt" ;;
            accents) { printf a; for _ in $(seq 1 500); do printf '\314\201%.0s' $(seq 1 1000); done; } >"$PROGDIR/manual.txt" ;;
        esac
        keys alt+h m
        window_named '^Tumblor Manual$'
        local manual=$FOUND
        xdotool windowfocus --sync "$manual"
        xdotool key --delay 50 Next Next Next Next Next Up Up End
        sleep 0.5
        xdotool mousemove --window "$manual" 149 220
        sleep 0.3
        xdotool click 1  # its Quit
        for _ in $(seq 1 50); do
            [ -z "$(xdotool search --all --onlyvisible --pid "$APP" --name '^Tumblor Manual$')" ] && break
            sleep 0.1
        done
        [ -z "$(xdotool search --all --onlyvisible --pid "$APP" --name '^Tumblor Manual$')" ] ||
            fail "$kind: the Manual window did not take its Quit"
        echo "  $kind: opened, scrolled, closed"
    done
    spin
    quit
    ended_with 0
    store_has_the_game
    echo "every manual opened, scrolled and closed, and the game played on"
}

case_PressesThenTheCloseBox() {
    last_row_free
    start
    no_message
    xdotool windowfocus --sync "$WIN"
    for _ in $(seq 1 30); do xdotool key c space; sleep 0.03; done
    python3 "$HERE/close-box.py" "$WIN"
    wait_for "$APP" 600  # the game that played every press took minutes
    APP=""
    [ "$STATUS" -eq 0 ] || fail "ended with status $STATUS, not 0"
    grep -q '^Version=5.1$' "$STORE" || fail "the store was not written whole"
    grep -Eq '^Played=[1-9]' "$STORE" || fail "no list entry with its spins"
    echo "the close box quit after the running action, the game in the list: $(grep -m1 -E '^Played=[1-9]' "$STORE")"
}

case_MessageBoxesClosing() {
    own_program
    rm "$STORE" 2>/dev/null
    mkfifo "$STORE"  # the store's notice at start
    head -c 70 "$DATA/Gfx/Classic.Thm" >"$PROGDIR/Gfx/Classic.Thm"  # a theme problem at start
    start "$PROGDIR/tumblor"
    close_one_message
    sleep 1
    close_one_message
    sleep 0.5
    no_message
    keys alt+g c
    window_named '^Configuration$'
    xdotool windowactivate --sync "$FOUND" 2>/dev/null || xdotool windowfocus --sync "$FOUND"
    xdotool key alt+c  # its Cancel
    sleep 1
    spin
    quit
    ended_with 0
    [ -p "$STORE.unreadable" ] || fail "the pipe was not kept aside"
    # The built-in list (the pipe held none), and the settings written whole.
    grep -q '^Version=5.1$' "$STORE" && grep -q '^ThmNr=4$' "$STORE" || fail "no whole new store"
    ! grep -q 'AddressSanitizer\|runtime error' "$WORK/app.log" || fail "the sanitizers found a fault"
    echo "two message boxes and a dialog closed; the program ran clean"
}

# A game started with standard error as `how` says (closed, or a pipe whose reader has gone),
# played and quit.
play_with_standard_error() {
    last_row_free
    if [ "$1" = closed ]; then
        "$PROGDIR/tumblor" >"$WORK/app.log" 2>&- &
    else
        "$PROGDIR/tumblor" >"$WORK/app.log" 2> >(exit 0) &
    fi
    APP=$!
    WIN=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$APP" --name '^Tumblor$' | head -n1)
    [ -n "$WIN" ] || fail "no window with standard error $1"
    sleep 4
    spin
    quit
    ended_with 0
    store_has_the_game
}

case_StandardErrorClosed() {
    own_program silent  # without its sound module the game says so on standard error
    play_with_standard_error closed
    new_case StandardErrorAPipeWithoutReader
    play_with_standard_error "a pipe without a reader"
    echo "played and saved with standard error closed, and with its reader gone"
}

case_SignalsDuringPlay() {
    last_row_free
    start
    no_message
    spin
    keys alt+g c
    window_named '^Configuration$'
    kill -TERM "$APP"
    ended_with 143
    store_has_the_game
    new_case SighupDuringPlay
    last_row_free
    start
    no_message
    spin
    kill -HUP "$APP"
    ended_with 129
    store_has_the_game
    [ "$(ls -A "$XDG_CONFIG_HOME/Tumblor")" = Tumblor.conf ] || fail "files were left: $(ls -A "$XDG_CONFIG_HOME/Tumblor")"
    echo "SIGTERM (the dialog open) and SIGHUP quit as Game > Quit does: 143 and 129, the game in the list"
}

case_DisplayConnectionBreaking() {
    last_row_free
    # A display of the case's own, to take away.
    exec 4>"$WORK/$CASE/display"
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp >"$WORK/$CASE/xvfb.log" 2>&1 &
    local own=$!
    HELPERS+=("$own")
    exec 4>&-
    for _ in $(seq 1 100); do [ -s "$WORK/$CASE/display" ] && break; sleep 0.1; done
    local was=$DISPLAY
    export DISPLAY=":$(head -n1 "$WORK/$CASE/display")"
    start
    no_message
    spin
    kill "$own"
    wait "$own" 2>/dev/null
    ended_with 1
    export DISPLAY=$was
    store_has_the_game
    grep -q 'connection broke' "$WORK/app.log" || fail "the program did not say the connection broke"
    echo "the display went: the game saved and ended with 1"
    # The same on a Wayland compositor, which ends the program its own way (no input there: the
    # game that has just started is the one saved).
    command -v weston >/dev/null || { echo "(no weston here: the Wayland half skipped)"; return; }
    new_case DisplayConnectionBreakingOnWayland
    last_row_free
    weston --backend=headless-backend.so --use-pixman --socket=tumblor-faults --idle-time=0 \
        >"$WORK/$CASE/weston.log" 2>&1 &
    own=$!
    HELPERS+=("$own")
    for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/tumblor-faults" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/tumblor-faults" ] || fail "weston did not start"
    WAYLAND_DISPLAY=tumblor-faults QT_QPA_PLATFORM=wayland "$PROG" >"$WORK/app.log" 2>&1 &
    APP=$!
    sleep 5
    kill -0 "$APP" 2>/dev/null || fail "the game did not start on weston"
    kill "$own"
    wait "$own" 2>/dev/null
    ended_with 1
    grep -q '^Version=5.1$' "$STORE" || fail "the store was not written whole"
    ! grep -q '^Name=Last$' "$STORE" || fail "the game did not enter the list (row 10 is still Last)"
    [ "$(ls -A "$XDG_CONFIG_HOME/Tumblor")" = Tumblor.conf ] || fail "files were left: $(ls -A "$XDG_CONFIG_HOME/Tumblor")"
    echo "the compositor went: the game saved and ended with 1"
}

case_SessionEnding() {
    [ -n "${TUMBLOR_SESSION_MANAGER:-}" ] || { echo "(no session manager built: skipped)"; return; }
    last_row_free
    "$TUMBLOR_SESSION_MANAGER" "$PROG" >"$WORK/$CASE/manager.out" 2>"$WORK/app.log" &
    OTHER=$!
    for _ in $(seq 1 100); do [ -s "$WORK/$CASE/manager.out" ] && break; sleep 0.1; done
    APP=$(head -n1 "$WORK/$CASE/manager.out")
    WIN=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$APP" --name '^Tumblor$' | head -n1)
    [ -n "$WIN" ] || fail "no window under the session manager"
    sleep 4
    grep -q 'registered' "$WORK/app.log" || fail "the game did not register with the session manager"
    spin
    kill -USR2 "$OTHER"  # the session saved while the player goes on
    sleep 3
    kill -0 "$APP" 2>/dev/null || fail "a save of the session ended the game"
    grep -c 'the program saved' "$WORK/app.log" | grep -qx 2 || fail "the game did not answer the session's save"
    kill -USR1 "$OTHER"  # the player logs out
    wait_for "$OTHER" 150
    OTHER="" APP=""
    [ "$STATUS" -eq 0 ] || fail "the game ended the session with $STATUS, not 0"
    grep -q '^die$\|: die$' "$WORK/app.log" || fail "the session manager did not end the game"
    store_has_the_game
    echo "a save of the session left the game playing; the logout quit it with 0, the game in the list"
}

chosen=("$@")
for row in "${TABLE[@]}"; do
    name=${row%%|*}
    if [ ${#chosen[@]} -gt 0 ] && [[ ! " ${chosen[*]} " =~ " $name " ]]; then continue; fi
    new_case "$name"
    echo "    (${row#*|})"
    "case_$name"
done
echo PASS
