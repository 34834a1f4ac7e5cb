#!/usr/bin/env bash
# The hostile cases from a build behind a folder only the administrator may enter, as when the
# project is cloned into the administrator's home or a folder made by `mktemp -d`: as-player.sh
# must run them as the ordinary player, on a copy the player can read, and remove that copy after.
#   private-folder.sh AS_PLAYER PROGRAM DATA_FOLDER WORK_FOLDER
set -u
AS_PLAYER=$1
PROG=$2
DATA=$3
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
    echo "Only the administrator runs the cases as another user: nothing to check here."
    exit 77
fi
WORK=$(mktemp -d "$4/private-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }

# The build's programs and data behind the private folder, linked rather than copied.
chmod 700 "$WORK"
TREE="$WORK/clone/build/bin"
mkdir -p "$TREE"
cp -al "$DATA/." "$TREE/" 2>/dev/null || cp -a "$DATA/." "$TREE/" || fail "no copy of $DATA"
[ -e "$TREE/${PROG##*/}" ] || cp -a "$PROG" "$TREE/" || fail "no copy of $PROG"
if as_nobody test -r "$TREE/manual.txt"; then fail "the user nobody can read behind $WORK"; fi

# What the player gets: another user, the data readable, the copy gone afterwards.
out=$("$AS_PLAYER" TUMBLOR_TEST_DATA_DIR="$TREE" /bin/sh -c \
    'id -u; echo "$TUMBLOR_TEST_DATA_DIR"; cat "$TUMBLOR_TEST_DATA_DIR/manual.txt" >/dev/null && ls "$TUMBLOR_TEST_DATA_DIR/Gfx"') ||
    fail "the player could not read its copy of the data: $out"
uid=$(sed -n 1p <<<"$out")
given=$(sed -n 2p <<<"$out")
[ "$uid" != 0 ] || fail "the program ran as the administrator"
grep -q '\.Thm$' <<<"$out" || fail "the player saw no themes in $given"
[ ! -e "$given" ] || fail "the player's copy $given is left behind"
echo "the player (user $uid) read its copy of the data in $given, removed afterwards"

# The cases that need an ordinary user (as the administrator they skip themselves) run and pass.
out=$("$AS_PLAYER" TUMBLOR_TEST_DATA_DIR="$TREE" "$TREE/${PROG##*/}" --gtest_filter='*/ReadOnly*' 2>&1)
status=$?
echo "$out"
[ "$status" -eq 0 ] || fail "the cases failed with status $status"
grep -q '^\[  PASSED  \] [1-9]' <<<"$out" || fail "no case passed"
if grep -q '^\[  SKIPPED \]' <<<"$out"; then fail "cases were skipped: they did not run as the player"; fi
echo PASS
