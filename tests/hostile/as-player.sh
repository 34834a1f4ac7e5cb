#!/bin/sh
# Runs a test program as an ordinary player: the administrator may write to read-only files, so
# when started as root the program runs as the user nobody, with a runtime folder of its own.
# Everything it needs must be readable by everyone; its temporary folders go to /tmp.
runtime=$(mktemp -d /tmp/tumblor-player-XXXXXX)
trap 'rm -rf "$runtime"' EXIT
chmod 777 "$runtime"
export XDG_RUNTIME_DIR="$runtime" TMPDIR=/tmp
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
else
    "$@"
fi
