#!/bin/sh
# Runs store_readonly.script on a data folder whose saved game holds 1200 coins and that
# cannot be written, then checks that nothing in the folder changed.
#
#   store_readonly.sh CROPLINE SCRIPT DATA
#
# Root ignores permission bits, so for root the folder and its files are made immutable
# (chattr +i, which stops root too). Exits 77 (skipped) when that cannot be done here.
set -u
game=$1
script=$2
data=$3
unlock() {
    if [ "$(id -u)" = 0 ]; then
        chattr -i "$data" "$data"/* 2>/dev/null
    else
        chmod -R u+w "$data" 2>/dev/null
    fi
}
unlock
rm -rf "$data" && mkdir -p "$data" || exit 1
printf 'set-int TotalCoins 1200\n' >"$data.setup.script"
"$game" --headless --data-dir "$data" --script "$data.setup.script" || exit 1
rm -f "$data.setup.script"
before=$(ls -l --time-style=+%s.%N "$data"; cat "$data"/* | cksum)
if [ "$(id -u)" = 0 ]; then
    chattr +i "$data"/* "$data" 2>/dev/null || { unlock; echo "store_readonly: SKIPPED (cannot make the folder read-only here)"; exit 77; }
else
    chmod a-w "$data"/* "$data"
fi
"$game" --headless --data-dir "$data" --script "$script"
rc=$?
unlock
after=$(ls -l --time-style=+%s.%N "$data"; cat "$data"/* | cksum)
if [ "$before" != "$after" ]; then
    echo "store_readonly: the read-only folder changed" >&2
    exit 1
fi
exit $rc
