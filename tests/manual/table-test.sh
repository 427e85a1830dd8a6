#!/usr/bin/env bash
# Reads the typeset manual's pages as a reader sees them and follows each table of the manual's
# source through them row by row: a page a table goes on to must begin with the table's head row,
# and no row may end on another page than it starts. Each table must be found, in the source's
# order; the page number in the margin is no text of the page. Given the typesetter, the script
# first typesets the source into the PDF.
#   table-test.sh <manual.md> <manual.pdf> [<typesetter>]
set -euo pipefail
source=$1 pdf=$2

if [ $# -ge 3 ]; then
  "$3" "$source" "$pdf"
fi

# Each page ends with a form feed; the text of a table row is its cells side by side, a cell of
# several lines on lines of its own.
pdftotext -layout "$pdf" - | awk -v source="$source" '
function squeeze(t) { gsub(/[ \t]/, "", t); return t }
# The text a row of the source shows: its cells without the bars, the blanks, the marks of
# emphasis and code, and the targets of links.
function shown(row)
{
  gsub(/\]\([^)]*\)/, "", row)
  gsub(/\[/, "", row)
  gsub(/\\\|/, "\001", row)
  gsub(/\|/, "", row)
  gsub(/\001/, "|", row)
  gsub(/[*`]/, "", row)
  gsub(/\\/, "", row)
  return squeeze(row)
}
# Whether two texts hold the same bytes, in any order: the lines of a cell of several lines come
# out between those of its neighbours.
function same_bytes(a, b,    i, count)
{
  if (length(a) != length(b))
    return 0
  for (i = 1; i <= length(a); i++) {
    count[substr(a, i, 1)]++
    count[substr(b, i, 1)]--
  }
  for (i in count)
    if (count[i] != 0)
      return 0
  return 1
}
function fail(message)
{
  printf "table test: %s\n", message
  failed = 1
}
function read_line(text, page)
{
  text = squeeze(text)
  if (text == "" || next_table > tables)
    return
  if (!inside) {
    if (text == rows[next_table, 1]) {
      inside = 1
      heads[next_table] = rows[next_table, 1]
      current = 2
      read = ""
      table_page = page
    }
    return
  }
  if (page != table_page) {
    table_page = page
    continued++
    if (read != "")
      fail(sprintf("a row of the table under \"%s\" is split between pages %d and %d", heads[next_table], page - 1, page))
    if (text == rows[next_table, 1])
      return
    fail(sprintf("the table under \"%s\" goes on to page %d without its head row", heads[next_table], page))
  }
  read = read text
  if (length(read) < length(rows[next_table, current]))
    return
  if (!same_bytes(read, rows[next_table, current])) {
    fail(sprintf("row %d of the table under \"%s\" reads \"%s\" on page %d", current - 1, heads[next_table], read, page))
    next_table = tables + 1
    return
  }
  read = ""
  if (++current > counts[next_table]) {
    inside = 0
    next_table++
  }
}
BEGIN {
  previous = ""
  while ((getline line < source) > 0) {
    if (line ~ /^\|/ && previous ~ /^\|/ && line ~ /^\|[-:| ]+$/ && !in_table) {
      in_table = 1
      rows[++tables, 1] = shown(previous)
      counts[tables] = 1
    } else if (in_table && line ~ /^\|/) {
      rows[tables, ++counts[tables]] = shown(line)
    } else {
      in_table = 0
    }
    previous = line
  }
  next_table = 1
  page = 1
}
{
  # A page ends at its form feed; its lines are read once it is whole, the number in its margin left out.
  if (index($0, "\f") == 1) {
    for (last = lines; last > 0 && squeeze(page_lines[last]) == ""; last--)
      ;
    if (last > 0 && squeeze(page_lines[last]) == page "")
      last--
    for (i = 1; i <= last; i++)
      read_line(page_lines[i], page)
    page++
    lines = 0
    sub(/^\f/, "")
  }
  page_lines[++lines] = $0
}
END {
  if (next_table <= tables)
    fail(sprintf("the table under \"%s\" is not in the manual as its source has it", rows[next_table, 1]))
  if (tables == 0)
    fail("no table to look at")
  if (!failed)
    printf "table test: %d tables followed through %d pages; a table goes on to the next page %d times, each time under its head row\n", tables, page - 1, continued
  exit failed
}'
