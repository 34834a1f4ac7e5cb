#!/usr/bin/env bash
# A few hostile files against the real program under Xvfb, with real input: a coin dragged from
# the pile into the slot, a press on the lever, Quit from the Game menu. The program must end
# with status 0 and leave a settings file whose game entered the list (row 10 was worth 0) with
# its one spin counted.
#   e2e-hostile.sh PROGRAM DATA_FOLDER
set -u
PROG=$1
DATA=$2
WORK=$(mktemp -d)
XVFB=""
APP=""
cleanup() {
    [ -n "$APP" ] && kill -KILL "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=tests/hostile/xvfb-case.sh
. "$(dirname "$0")/xvfb-case.sh"
start_display
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

play_case() {
    CASE=$1
    local dir="$WORK/$CASE"
    mkdir -p "$dir/prog" "$dir/config/Tumblor"
    cp -r "$DATA/Gfx" "$DATA/Sfx" "$DATA/manual.txt" "$dir/prog/"
    # A copy, not a link: the program finds its data beside its real path.
    cp "$PROG" "$dir/prog/tumblor"
    export XDG_CONFIG_HOME="$dir/config"
    STORE="$dir/config/Tumblor/Tumblor.conf"
    "$2" "$dir"  # spoils the files
    # Row 10 worth nothing, so the one spin enters the list. It goes first: junk after it may
    # open a quoted value that runs to the end of the file, swallowing any section behind it.
    { printf '[High-10]\nName=Last\nScore=0\n\n'; cat "$STORE" 2>/dev/null; } >"$STORE.new"
    mv "$STORE.new" "$STORE"

    start "$dir/prog/tumblor"
    spin
    quit
    ended_with 0
    # The store's lines as the game reads them: a lone "\r" ends a line too, and the game's
    # lines among junk lines that end so end the same way.
    tr '\r' '\n' <"$STORE" >"$dir/lines"
    grep -q '^Played=1$' "$dir/lines" || fail "no list entry with the one spin: $(grep -c . "$dir/lines") lines in the store"
    grep -q '^Version=5.1$' "$dir/lines" || fail "the store was not written whole"
    echo "$CASE: spun once, quit with 0, store written"
}

settings_of_junk() { head -c 3000 /dev/urandom | tr -d '[]\n' >"$1/config/Tumblor/Tumblor.conf"; }
broken_name() {
    { printf '[GameCfg]\nName=\xff\xfe'; head -c 10000 /dev/zero | tr '\0' 'N'; printf '\nSpeed=-99999999999\nSound=x\n'; } \
        >"$1/config/Tumblor/Tumblor.conf"
}
broken_sounds_and_manual() {
    for f in "$1"/prog/Sfx/*.wav; do head -c 30 "$f" >"$f.part" && mv "$f.part" "$f"; done
    head -c $((50 * 1024 * 1024)) /dev/urandom >"$1/prog/manual.txt"
    mkdir "$1/prog/Gfx/folder.Thm"
    ln -s loop-b.Thm "$1/prog/Gfx/loop-a.Thm"; ln -s loop-a.Thm "$1/prog/Gfx/loop-b.Thm"
    : >"$1/config/Tumblor/Tumblor.conf"
}

play_case SettingsFileOfJunk settings_of_junk
play_case OverlongBrokenNameAndNumbers broken_name
play_case BrokenSoundsHugeManualFolderAndLinkThemes broken_sounds_and_manual
echo PASS
