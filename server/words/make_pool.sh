#!/bin/sh
# Writes the word pool of one language: one upper-case word a line, sorted, 2 to 10 letters.
# Usage: make_pool.sh en SCOWL_FOLDER OUTPUT
#        make_pool.sh tr HUNSPELL_DICTIONARY OUTPUT
set -eu

# Text is handled as bytes, so the pool is the same with every locale and every awk.
export LC_ALL=C

language=$1
installed=$2
output=$3
here=$(dirname "$0")
everyday="$here/${language}_everyday.txt"

case $language in
  en)
    # Grades 10 and 20 hold the commonest words; the rarer grades only confirm our own choice.
    set -- role=blocked "$here/en_blocked.txt" role=everyday "$everyday"
    for spelling in english american; do
      list="$installed/$spelling-words"
      set -- "$@" role=common "$list.10" "$list.20" role=dictionary "$list.35" "$list.40" "$list.50"
    done
    ;;
  tr)
    set -- role=everyday "$everyday" role=dictionary "$installed"
    ;;
  *)
    echo "No word pool for the language '$language'" >&2
    exit 2
    ;;
esac

# Not a pipeline, which would hide a failure of awk and leave an empty pool.
awk -v language="$language" -f "$here/select_words.awk" "$@" > "$output.unsorted"
sort -u -o "$output" "$output.unsorted"
rm "$output.unsorted"
