#!/bin/sh
# Files the game is pointed at that are not what they should be, run through the real
# binary: each case is refused with its message (or survived, for a damaged font), never
# read without end, crashed on or reported as success.
#
#   bad_files.sh CROPLINE CONTENT
#
# Exit 0 when every case behaves; each failing case is printed with the game's output.
set -u
if [ $# -ne 2 ]; then
    echo "usage: $0 CROPLINE CONTENT" >&2
    exit 2
fi
cropline=$1
content=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/cropline-bad-files.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT INT TERM
failed=0

# expect NAME STATUS TEXT COMMAND...: COMMAND exits with STATUS and prints TEXT.
expect() {
    name=$1 status=$2 text=$3
    shift 3
    out=$(timeout 60 "$@" 2>&1)
    rc=$?
    if [ "$rc" -ne "$status" ] || ! printf '%s\n' "$out" | grep -qF -- "$text"; then
        echo "FAILED: $name: exit $rc (expected $status), output:"
        printf '%s\n' "$out" | tail -20
        echo "(expected to contain: $text)"
        failed=1
    else
        echo "ok: $name"
    fi
}

# A script path that is not a readable script file: exit 2 with the reason.
mkdir "$work/folder"
: > "$work/empty.script"
printf '# only a comment\n\n' > "$work/comments.script"
mkfifo "$work/pipe.script"
for c in "folder:is a directory, not a script file" \
         "/dev/zero:is a device, not a script file" \
         "/dev/null:is a device, not a script file" \
         "pipe.script:is a pipe, not a script file" \
         "empty.script:is empty (0 bytes), not a script file" \
         "comments.script:holds no commands" \
         "missing.script:no such file"; do
    file=${c%%:*} why=${c#*:}
    case $file in /*) path=$file ;; *) path=$work/$file ;; esac
    expect "script $file" 2 "$path: $why" \
        "$cropline" --headless --data-dir "$work/data" --fresh-data --script "$path"
done

# A schedule to lint that is no schedule file: exit 1 with the reason.
expect "lint a folder" 1 "$work/folder: error: cannot be read: is a directory, not an ad schedule" \
    "$cropline" --lint-schedule "$work/folder"
expect "lint an empty file" 1 "cannot be read: is empty (0 bytes), not an ad schedule" \
    "$cropline" --lint-schedule "$work/empty.script"

# A damaged bundled font: the headless game starts, names the font and what is wrong with
# it, and another copy of the face stands in.
cp -r "$content" "$work/content"
head -c 5000 "$content/fonts/DejaVuSans.ttf" > "$work/content/fonts/DejaVuSans.ttf"
expect "damaged font" 0 \
    "Font $work/content/fonts/DejaVuSans.ttf cannot be used: its 'GPOS' table (40586 bytes at 1020) runs past the end of the file (5000 bytes)" \
    "$cropline" --headless --content "$work/content" --data-dir "$work/data" --fresh-data --frames 30
expect "damaged font stand-in" 0 "is damaged; " \
    "$cropline" --headless --content "$work/content" --data-dir "$work/data" --fresh-data --frames 30
# An empty one and a directory in its place are refused the same way.
: > "$work/content/fonts/DejaVuSans.ttf"
expect "empty font" 0 "DejaVuSans.ttf cannot be used: is empty (0 bytes), not a font" \
    "$cropline" --headless --content "$work/content" --data-dir "$work/data" --fresh-data --frames 30
rm "$work/content/fonts/DejaVuSans.ttf"
mkdir "$work/content/fonts/DejaVuSans.ttf"
expect "font folder" 0 "DejaVuSans.ttf cannot be used: is a directory, not a font" \
    "$cropline" --headless --content "$work/content" --data-dir "$work/data" --fresh-data --frames 30

exit $failed
