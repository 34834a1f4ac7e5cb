#!/usr/bin/env bash
# Runs a test program as an ordinary player:
#   as-player.sh [NAME=FOLDER]... PROGRAM [ARGUMENTS]...
# The administrator may write to read-only files, so when started as root the program runs as the
# user nobody. That user may not be able to reach the build tree at all (a clone in a folder only
# its owner may enter), so the program and every FOLDER it reads are copied into a folder the
# player can read, made for this run and removed after it. Each NAME=FOLDER copies
# the files of FOLDER (the programs beside them left out) and sets NAME to the copy. The player
# gets a runtime folder, a home and a temporary folder of its own in there, so that whatever it
# leaves behind (a read-only folder the test made) goes with the rest.
set -euo pipefail
shopt -s dotglob nullglob

player=$(mktemp -d /tmp/tumblor-player-XXXXXX)
trap 'chmod -R u+w "$player" 2>/dev/null; rm -rf "$player"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A copy of the data in FOLDER: its subfolders whole, the programs at its top left out.
give() {
    mkdir -p "$2"
    local entry
    for entry in "$1"/*; do
        if [ -f "$entry" ] && [ -x "$entry" ]; then continue; fi
        cp -RL "$entry" "$2/"
    done
}

n=0
while [ $# -gt 0 ] && [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do
    n=$((n + 1))
    give "${1#*=}" "$player/given/$n"
    export "${1%%=*}=$player/given/$n"
    shift
done
[ $# -gt 0 ] || { echo "usage: as-player.sh [NAME=FOLDER]... PROGRAM [ARGUMENTS]..." >&2; exit 2; }
program=$(command -v "$1") || { echo "as-player.sh: no program $1" >&2; exit 2; }
shift
mkdir "$player/bin"
cp "$program" "$player/bin/"
program="$player/bin/${program##*/}"
# The leak checker's list of the system libraries' own leaks goes with the program, so that the
# player reads it where it could not reach the build tree.
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]] && [ -f "${BASH_REMATCH[2]}" ]; then
    cp "${BASH_REMATCH[2]}" "$player/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS/suppressions=${BASH_REMATCH[2]}/suppressions=$player/lsan.supp}"
fi
chmod -R a+rX "$player"
chmod 755 "$program"

export XDG_RUNTIME_DIR="$player/runtime" TMPDIR="$player/tmp"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
cd "$player"
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    export HOME="$player/home"
    mkdir -m 700 "$HOME"
    chown nobody:nogroup "$XDG_RUNTIME_DIR" "$TMPDIR" "$HOME"
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$program" "$@"
else
    "$program" "$@"
fi
