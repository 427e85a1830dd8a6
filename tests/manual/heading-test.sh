#!/usr/bin/env bash
# Reads the typeset manual's pages as a reader sees them and fails when a heading of the manual's
# source is the last text of a page, its text left to the next; the page number in the margin is
# no text of the page. Each heading must be found as one line of the manual. Given the
# typesetter, the script first typesets the source into the PDF.
#   heading-test.sh <manual.md> <manual.pdf> [<typesetter>]
set -euo pipefail
source=$1 pdf=$2

if [ $# -ge 3 ]; then
  "$3" "$source" "$pdf"
fi

pdftotext -bbox-layout "$pdf" - | awk -v source="$source" '
function squeeze(t) { gsub(/[ \t]/, "", t); return t }
function unescape(t)
{
  gsub(/&lt;/, "<", t); gsub(/&gt;/, ">", t); gsub(/&quot;/, "\"", t); gsub(/&apos;/, "\047", t)
  gsub(/&amp;/, "\\&", t)
  return t
}
BEGIN {
  while ((getline line < source) > 0) {
    if (line ~ /^#+ /) {
      sub(/^#+ +/, "", line)
      headings[++count] = line
    }
  }
}
/<page / { page++ }
/<line / {
  match($0, /yMax="[-0-9.]+"/)
  y = substr($0, RSTART + 6, RLENGTH - 7) + 0
  text = ""
}
/<word / {
  word = $0
  sub(/^[^>]*>/, "", word)
  sub(/<\/word>.*$/, "", word)
  text = text unescape(word)
}
/<\/line>/ {
  seen[text] = 1
  # The bottom line of the page, the page number left out.
  if (text != page "" && (!(page in bottom) || y >= bottom[page])) {
    bottom[page] = y
    last[page] = text
  }
}
END {
  failed = 0
  for (i = 1; i <= count; i++) {
    heading = squeeze(headings[i])
    if (!(heading in seen)) {
      printf "heading test: \"%s\" is no line of the manual\n", headings[i]
      failed = 1
      continue
    }
    for (p = 1; p <= page; p++) {
      if (last[p] == heading) {
        printf "heading test: \"%s\" is the last text of page %d\n", headings[i], p
        failed = 1
      }
    }
  }
  if (count == 0 || page == 0) {
    print "heading test: no heading or no page to look at"
    failed = 1
  }
  if (!failed)
    printf "heading test: none of %d headings is the last text of any of %d pages\n", count, page
  exit failed
}'
