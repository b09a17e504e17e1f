#!/usr/bin/env bash
# Kill safety: plays the farm headless on one data folder, kills the game with SIGKILL at
# seeded random moments, and after every kill checks what a restart finds there:
#   - the preference store opens and passes SQLite's integrity check;
#   - every level the game reported completed keeps its coins (at least the coins it printed
#     after its last completed level), and neither coins nor unlocked levels ever go back;
#   - every XML file the game keeps there (the downloaded ad schedule, "SaveData.xml", ...)
#     is whole: well-formed and not empty, the old file or the new one, never half written.
#
# usage: kill_safety.sh CROPLINE [KILLS] [SEED] [LONGEST_SECONDS]
# Exits 0 when every restart found the folder sound, 1 naming the first problem.
set -u
game=${1:?usage: kill_safety.sh CROPLINE [KILLS] [SEED] [LONGEST_SECONDS]}
kills=${2:-50}
seed=${3:-1}
longest=${4:-6}
levels_last=29

for tool in sqlite3 xmllint; do
    command -v "$tool" >/dev/null || { echo "kill_safety: needs $tool"; exit 1; }
done
data=$(mktemp -d /tmp/cropline-kill-XXXXXX)
log=$(mktemp /tmp/cropline-kill-log-XXXXXX)
trap 'rm -rf "$data" "$log"' EXIT
RANDOM=$seed

fail() {
    echo "kill_safety: kill $1: $2 (data folder kept at $data.failed)"
    rm -rf "$data.failed"
    cp -a "$data" "$data.failed"
    exit 1
}

# Reads one integer key of the store (0 when absent), as the game's next start would see it.
stored_int() {
    sqlite3 -batch "$data/prefs.sqlite" "SELECT value FROM prefs WHERE key='$1' AND kind=0" 2>/dev/null ||
        echo "error"
}

done_levels=0   # levels reported completed so far, played in order from 0
coins_seen=0    # the store's coins at the last check
unlocked_seen=0
coins_reported=0
completed_total=0
for ((i = 1; i <= kills; i++)); do
    # Each run continues from the first level not yet reported completed; after the last
    # level the farm is played again from the start, the coins still adding up.
    ((done_levels > levels_last)) && done_levels=0
    first=$done_levels
    # Moments from a few frames into start-up to several seconds into play, in tenths.
    tenths=$((1 + RANDOM % (longest * 10)))
    "$game" --headless --autoplay "$first-$levels_last" --seed "$((seed * 1000 + i))" \
        --data-dir "$data" >"$log" 2>&1 &
    pid=$!
    sleep "$((tenths / 10)).$((tenths % 10))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    # What the game said it finished before it died.
    while read -r _ index _ result _ _ _ _ _ after; do
        if [[ $result == yes && $index -ge $done_levels ]]; then
            done_levels=$((index + 1))
            coins_reported=$after
            completed_total=$((completed_total + 1))
        fi
    done < <(grep -E '^level +[0-9]+ ' "$log")

    if [[ -e "$data/prefs.sqlite" ]]; then
        check=$(sqlite3 -batch "$data/prefs.sqlite" "PRAGMA integrity_check" 2>&1)
        [[ $check == ok ]] || fail "$i" "the store does not open whole: $check"
        coins=$(stored_int TotalCoins)
        unlocked=$(stored_int UnlockedLevelsCount)
        [[ $coins != error && $unlocked != error ]] || fail "$i" "the store cannot be read"
        coins=${coins:-0}
        unlocked=${unlocked:-0}
        ((coins >= coins_seen)) || fail "$i" "coins went back from $coins_seen to $coins"
        ((unlocked >= unlocked_seen)) || fail "$i" "unlocked levels went back from $unlocked_seen to $unlocked"
        ((coins >= coins_reported)) || fail "$i" "coins $coins, but $coins_reported were reported after the last completed level"
        coins_seen=$coins
        unlocked_seen=$unlocked
    elif ((completed_total > 0)); then
        fail "$i" "the store is gone after $completed_total completed levels"
    fi
    for file in "$data"/*.xml; do
        [[ -e $file ]] || continue
        [[ -s $file ]] || fail "$i" "$(basename "$file") is empty"
        xmllint --noout "$file" 2>/dev/null || fail "$i" "$(basename "$file") is not whole XML"
    done
done
echo "kill_safety: $kills kills survived; $completed_total levels completed between them," \
    "coins $coins_seen, unlocked $unlocked_seen"
