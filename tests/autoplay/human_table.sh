#!/bin/sh
# Plays one level of every mission kind with the pilot's human mode for five seeds, and the
# same levels once with the exact pilot, then prints the table docs/autoplay.md keeps:
# per mission kind, each seed's outcome and game seconds, the success rate, and the exact
# pilot's seconds.
#
#   human_table.sh CROPLINE [SEEDS]      SEEDS default "1 2 3 4 5"
#
# The seeds run side by side (one process each); the exit code is 0 when every run
# finished every level.
set -u
if [ $# -lt 1 ]; then
    echo "usage: $0 CROPLINE [SEEDS]" >&2
    exit 2
fi
cropline=$1
seeds=${2:-"1 2 3 4 5"}
levels=0,1,2,3,4,5,6,7,8,9,15,18,22
work=$(mktemp -d "${TMPDIR:-/tmp}/cropline-human.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT INT TERM

"$cropline" --autoplay $levels --headless --seed 1 --offline >"$work/exact.txt" 2>&1 &
for s in $seeds; do
    "$cropline" --autoplay $levels --headless --seed "$s" --offline --autoplay-human \
        >"$work/human-$s.txt" 2>&1 &
done
wait

rc=0
for f in "$work"/*.txt; do
    grep -q "^autoplay: \([0-9]*\) of \1 levels completed" "$f" || rc=1
done
{
    printf '| level | mission |'
    for s in $seeds; do printf ' seed %s |' "$s"; done
    printf ' human finished | exact pilot |\n|---|---|'
    for s in $seeds; do printf -- '---|'; done
    printf -- '---|---|\n'
    for l in $(echo $levels | tr , ' '); do
        row=$(awk -v l="$l" '$1 == "level" && $2 == l { print $3; exit }' "$work/exact.txt")
        printf '| %s | %s |' "$l" "$row"
        ok=0
        n=0
        for s in $seeds; do
            cell=$(awk -v l="$l" '$1 == "level" && $2 == l {
                       printf "%s %.0f s", ($4 == "yes" ? "yes" : "**no**"), $5; exit }' \
                   "$work/human-$s.txt")
            printf ' %s |' "${cell:-?}"
            n=$((n + 1))
            case "$cell" in yes*) ok=$((ok + 1)) ;; esac
        done
        exact=$(awk -v l="$l" '$1 == "level" && $2 == l {
                    printf "%s %.0f s", ($4 == "yes" ? "yes" : "**no**"), $5; exit }' \
                "$work/exact.txt")
        printf ' %s of %s | %s |\n' "$ok" "$n" "$exact"
    done
} 
for s in $seeds; do
    grep "^level.* no " "$work/human-$s.txt" | sed "s/^/seed $s: /" >&2
done
exit $rc
