#!/bin/sh
# Plays one level with the autoplay pilot, records the guidance it saw (objective line,
# shown arrows, shown map markers at every change) and compares that transcript, without
# its time column, with the expected one.
#
#   check_guidance.sh CROPLINE LEVEL EXPECTED
#
# With CROPLINE_UPDATE_FIXTURES=1 the expected file is rewritten from the run instead
# (read the difference before keeping it). Exit 0 when the transcripts match.
set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 CROPLINE LEVEL EXPECTED" >&2
    exit 2
fi
cropline=$1
level=$2
expected=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/cropline-guidance.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT INT TERM

"$cropline" --autoplay "$level" --headless --seed 1 --offline \
    --autoplay-guidance "$work/raw.txt" >"$work/report.txt" 2>&1
rc=$?
cat "$work/report.txt"
if [ ! -f "$work/raw.txt" ]; then
    echo "check_guidance: no transcript was written (exit $rc)" >&2
    exit 1
fi
sed -E 's/^guidance t=[0-9.]+ /guidance /' "$work/raw.txt" >"$work/actual.txt"

if [ "${CROPLINE_UPDATE_FIXTURES:-0}" = 1 ]; then
    cp "$work/actual.txt" "$expected" && echo "check_guidance: wrote $expected"
    exit $?
fi
if ! diff -u "$expected" "$work/actual.txt"; then
    echo "check_guidance: level $level: the guidance differs from $expected" >&2
    echo "recorded with times:" >&2
    cat "$work/raw.txt" >&2
    exit 1
fi
if [ $rc -ne 0 ]; then
    echo "check_guidance: level $level was not completed (exit $rc)" >&2
    exit 1
fi
echo "check_guidance: level $level matches $expected"
