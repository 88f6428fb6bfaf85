#!/usr/bin/env bash
# The player as a user runs it, on sample data built for this test:
#   PlayerRunTest.sh <databuilder> <player> <Data folder> <source folder>
# 1. The sample data written into a fresh folder, the player copied beside
#    it and run for a few frames: exit code 0, the report's lines, no
#    "Unable to find" line and nothing from the sanitizers.
# 2. The same run listing every script type and member the build lacks
#    ("-list-missing-script-members"): none is a class the source declares.
# 3. A table that cannot be read: start-up ends with its name, exit code 1.
set -u
databuilder="$1"
player="$2"
data="$3"
source="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
expect_line() {
  grep -Eq -- "$2" "$1" || fail "no line matching '$2' in $(basename "$1")"
}

mkdir -p "$work/run"
"$databuilder" "$data" "$work/run/Data" > "$work/build.log" 2>&1 || { cat "$work/build.log"; echo "FAILED: the data builder"; exit 1; }
cp "$player" "$work/run/player"

"$work/run/player" -frames 5 > "$work/run.log" 2>&1
status=$?
cat "$work/run.log"
[ "$status" -eq 0 ] || fail "exit code $status, not 0"
expect_line "$work/run.log" "^Nuvex player report$"
expect_line "$work/run.log" "^  Data folder: $work/run/Data$"
# The boot scene and the title the game's start-up loads; the SDK's logo
# shows for longer than these few frames (its end is the sign-in test's).
expect_line "$work/run.log" "^  Scenes loaded: 2 \(active at the end: Title\)$"
expect_line "$work/run.log" "^  Script classes: [1-9][0-9]* in Assembly-CSharp.dll$"
expect_line "$work/run.log" "^  Script classes: [1-9][0-9]* in NuvexEngine.CoreModule.dll$"
expect_line "$work/run.log" "^  Game tables: [1-9][0-9]* loaded \([1-9][0-9]* text assets, [1-9][0-9]* rows\)$"
expect_line "$work/run.log" "^  Services: ([0-9]+) of \1 installed at start-up, ([0-9]+) of \2 removed at shut-down$"
expect_line "$work/run.log" "^  Frames: 7 run, mean [0-9.]+ ms, worst [0-9.]+ ms$"
expect_line "$work/run.log" "^[0-9]+ script types and members of \[NuvexEngine.CoreModule.dll\] are not in this build"
if grep -q "Unable to find" "$work/run.log"; then fail "a lookup was listed without being asked for"; fi
if grep -Eq "AddressSanitizer|LeakSanitizer|runtime error" "$work/run.log"; then fail "the sanitizers reported"; fi

"$work/run/player" -frames 2 -list-missing-script-members > "$work/list.log" 2>&1 || fail "the listing run did not end with 0"
grep -q "Unable to find" "$work/list.log" || fail "the listing run listed nothing"
# A type is missing only when no script class of that namespace and name
# is declared anywhere in the source.
declared="$work/declared.txt"
grep -rhoE 'NUVEX_SCRIPT_(CLASS|STRUCT|ENUM|INTERFACE)\([^;]*' --include=*.cpp "$source/ScriptApi" "$source/Modules" "$source/Game" \
  "$source/Runtime" "$source/PlatformDependent" | grep -oE '"[A-Za-z0-9_.]*", *"[A-Za-z0-9_`]+"' | tr -d ' "' | tr ',' '.' | sort -u > "$declared"
grep -oE "Unable to find type \[[^]]*\][^ ]+" "$work/list.log" | sed -E 's/Unable to find type \[[^]]*\]//; s|/.*||' | sort -u |
  while read -r type; do
    if grep -qxF "$type" "$declared"; then echo "FAILED: '$type' is declared in the source but not found"; fi
  done > "$work/declared-missing.txt"
if [ -s "$work/declared-missing.txt" ]; then
  cat "$work/declared-missing.txt"
  failures=$((failures + 1))
fi

# A malformed table: a text where the club table's first id should be.
cp -r "$data" "$work/broken-source"
sed -i '1s/^[0-9]*/x/' "$work/broken-source/Tables/ClubTable.txt"
mkdir -p "$work/broken"
"$databuilder" "$work/broken-source" "$work/broken/Data" > "$work/broken-build.log" 2>&1 || { cat "$work/broken-build.log"; fail "the broken data did not build"; }
cp "$player" "$work/broken/player"
"$work/broken/player" -frames 5 > "$work/broken.log" 2>&1
status=$?
cat "$work/broken.log"
[ "$status" -eq 1 ] || fail "a table that cannot be read ended the player with $status, not 1"
expect_line "$work/broken.log" "Game start-up failed: the table 'ClubTable' could not be read"

[ "$failures" -eq 0 ] || exit 1
echo "passed"
