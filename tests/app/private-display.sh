# Sourced by the window tests: skips the test (exit 77) when one of the tools it names is
# missing, and gives the program a home, settings and data folders of this run only, removed at
# the end, in $work.
#   source private-display.sh <test name> <tool>...
test_name=$1
shift
for tool in "$@"; do
  if ! command -v "$tool" >/dev/null; then
    echo "$test_name: $tool is missing (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb
# What is judged is what shows; the X and font libraries keep caches that a sanitizer build would
# report as leaks when a helper ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
