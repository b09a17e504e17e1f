#!/bin/sh
# The autoplay pilot over a saved game that cannot take the coins it plays for: a read-only
# data folder, and a full disk (a file size limit of 0 stands in for it). Each run must fail
# (non-zero exit) with an error line naming the level, and never print the coins as stored.
#
#   unsaved_progress.sh CROPLINE
#
# Root ignores permission bits, so for root the folder and its files are made immutable
# (chattr +i, which stops root too); where that cannot be done here the read-only case is
# reported as skipped and the full-disk case still runs.
set -u
if [ $# -ne 1 ]; then
    echo "usage: $0 CROPLINE" >&2
    exit 2
fi
game=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/cropline-unsaved.XXXXXX") || exit 2
data=$work/data
unlock() {
    if [ "$(id -u)" = 0 ]; then
        chattr -i "$data" "$data"/* 2>/dev/null
    else
        chmod -R u+w "$data" 2>/dev/null
    fi
}
lock() {
    if [ "$(id -u)" = 0 ]; then
        chattr +i "$data"/* "$data" 2>/dev/null
    else
        chmod a-w "$data"/* "$data"
    fi
}
trap 'unlock; rm -rf "$work"' EXIT INT TERM
fail() {
    echo "unsaved_progress: $1" >&2
    exit 1
}
play() {
    "$game" --autoplay 0 --headless --seed 1 --offline --data-dir "$data"
}

# A saved game holding level 0's coins.
out=$(play 2>&1) || fail "the first run failed: $out"
echo "$out" | grep -q "coins 0 -> 300" || fail "the first run did not store 300 coins: $out"

# Runs the game as "$@" and checks what it reports about the level it could not save.
check() {
    name=$1
    shift
    # Through a pipe: the file size limit of the full-disk run must not stop its own output.
    rm -f "$work/err.pipe"
    mkfifo "$work/err.pipe"
    cat "$work/err.pipe" >"$work/err.txt" &
    reader=$!
    out=$("$@" 2>"$work/err.pipe")
    rc=$?
    wait "$reader"
    err=$(cat "$work/err.txt")
    printf '%s: exit %s\n%s\n%s\n' "$name" "$rc" "$out" "$err"
    [ "$rc" -ne 0 ] || fail "$name: exit 0"
    echo "$err" | grep -q "^autoplay: error: level 0: its coins were not saved (" ||
        fail "$name: no error line"
    echo "$out" | grep -q "^level  0 .* coins 300 -> not saved  (" ||
        fail "$name: the level line does not say the coins were not saved"
    if echo "$out" | grep -q "coins 300 -> 600"; then
        fail "$name: coins printed as stored"
    fi
}

if lock; then
    check "read-only folder" play
    unlock
    echo "$out" | grep -q "saving is off" || fail "read-only folder: the reason is not that saving is off"
else
    unlock
    echo "unsaved_progress: read-only folder: SKIPPED (cannot make the folder read-only here)"
fi
# A file size limit makes writes fail with EFBIG; ignored SIGXFSZ lets the game see the error.
check "full disk" sh -c 'trap "" XFSZ; ulimit -f 0; exec "$0" --autoplay 0 --headless --seed 1 --offline --data-dir "$1"' "$game" "$data"

# Nothing of the unsaved runs reached the saved game.
out=$(play 2>&1) || fail "the last run failed: $out"
echo "$out" | grep -q "coins 300 -> 600" || fail "the saved game changed: $out"
echo "unsaved_progress: both runs failed with an error line and stored nothing"
