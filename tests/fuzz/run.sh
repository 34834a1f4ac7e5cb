#!/bin/sh
# One short fuzzing run: run.sh FUZZER WORK_FOLDER CORPUS_FOLDER
# New inputs go into WORK_FOLDER (the committed corpus is only read); a finding is written there
# as crash-*, leak-* or timeout-* and fails the run.
set -e
fuzzer=$1 work=$2 corpus=$3
rm -rf "$work"
mkdir -p "$work/new"
exec "$fuzzer" -max_total_time=10 -runs=500000 -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/new" "$corpus"
