#!/bin/sh
# Compares `orvandel --check` with the game's own parser (zscheck) on a corpus
# of statements: every statement the page tests expect, damaged copies of them
# and awkward generated lines. A developer's tool, not part of the test suite.
#
#   tools/zscheck-compare.sh /path/to/zscheck [build/orvandel]
set -eu
zscheck=${1:?usage: $0 /path/to/zscheck [path/to/orvandel]}
here=$(cd "$(dirname "$0")" && pwd)
orvandel=${2:-$here/../build/orvandel}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/zscheck-compare/make_corpus.py" > "$work/corpus"
"$zscheck" < "$work/corpus" | cut -d' ' -f1 > "$work/theirs" || true
"$orvandel" --check --lines --engine fork < "$work/corpus" | cut -d' ' -f1 > "$work/ours" || true

total=$(wc -l < "$work/corpus")
if [ "$(wc -l < "$work/theirs")" -ne "$total" ] || [ "$(wc -l < "$work/ours")" -ne "$total" ]; then
    echo "line counts differ: corpus $total, zscheck $(wc -l < "$work/theirs"), orvandel $(wc -l < "$work/ours")" >&2
    exit 2
fi
paste "$work/theirs" "$work/ours" "$work/corpus" \
    | awk -F'\t' '$1 != $2 { print "line " NR ": zscheck " $1 ", orvandel " $2 ": " substr($3, 1, 160) }' \
    > "$work/differ"
cat "$work/differ"
differ=$(wc -l < "$work/differ")
echo "$((total - differ)) of $total lines agree on OK/ERROR"
[ "$differ" -eq 0 ]
