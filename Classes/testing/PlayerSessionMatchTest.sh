#!/usr/bin/env bash
# The session match the player prints after its report:
#   PlayerSessionMatchTest.sh <player>
# (the player beside the sample data the data builder's test wrote).
# 1. Two runs with one seed print the same match, byte for byte.
# 2. The match's shape: the line score (away first, R H E), both box
#    scores with batters and pitchers, the winner or a tie.
# 3. Without "-seed" the fixed default seed; a bad seed is reported and the
#    default used.
set -u
player="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# The match block: from its heading to the winner (or tie) line.
match_of() {
  sed -n '/^Session match (seed /,/^\(Winner\|Result\): /p' "$1"
}
run() {
  "$player" "$@" > "$work/out.log" 2> "$work/err.log"
  local status=$?
  cat "$work/out.log" "$work/err.log"
  [ "$status" -eq 0 ] || fail "exit code $status with $*"
}

run -frames 2 -seed 42
match_of "$work/out.log" > "$work/first.txt"
cp "$work/err.log" "$work/first-err.log"
run -seed 42 -frames 2
match_of "$work/out.log" > "$work/second.txt"
[ -s "$work/first.txt" ] || fail "no session match printed"
cmp -s "$work/first.txt" "$work/second.txt" || { diff "$work/first.txt" "$work/second.txt"; fail "one seed printed two matches"; }

text="$work/first.txt"
expect() {
  grep -Eq -- "$1" "$text" || fail "no line matching '$1'"
}
expect "^Session match \(seed 42\): Team 2102 at Team 2101$"
expect "^Line score$"
expect "^ +1  2  3  4  5  6  7  8  9( +1[0-2])*    R   H   E$"
expect "^  Team 2102( +([0-9]+|x)){9,12} +[0-9]+ +[0-9]+ +[0-9]+$"
expect "^  Team 2101( +([0-9]+|x)){9,12} +[0-9]+ +[0-9]+ +[0-9]+$"
expect "^Box score: Team 2102 \(away\)$"
expect "^Box score: Team 2101 \(home\)$"
expect "^    Batters +AB +R +H +RBI +BB +SO$"
expect "^    Pitchers +IP +H +R +ER +BB +SO$"
expect "^    9 [A-Za-z]+ [A-Za-z]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+$"
expect "^(Winner: Team 210[12], [0-9]+-[0-9]+|Result: a tie, [0-9]+-[0-9]+ after 12 innings)$"
[ "$(grep -c '^Line score$' "$text")" -eq 1 ] || fail "not one line score"
# The away row comes first.
[ "$(grep -m1 -E '^  Team 210[12] ' "$text" | awk '{print $2}')" = "2102" ] || fail "the home side's row came first"

run -frames 2
grep -q "^Session match (seed 20261217): " "$work/out.log" || fail "the default seed is not 20261217"
run -frames 2 -seed twelve
grep -q "^Nuvex player: -seed needs a number" "$work/err.log" || fail "a bad seed was not reported"
grep -q "^Session match (seed 20261217): " "$work/out.log" || fail "a bad seed did not fall back to the default"

[ "$failures" -eq 0 ] || exit 1
echo "passed"
