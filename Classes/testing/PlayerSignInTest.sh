#!/usr/bin/env bash
# The sample's guest sign-in through the real send-message drain, against
# the loopback publisher service, as ./run.sh runs it:
#   PlayerSignInTest.sh <databuilder> <player> <publisherservice> <Data folder>
# 1. The service names itself and its authority in the player's bundle
#    settings; the player, paced in real time, starts the SDK from the
#    sample settings asset, signs in as a guest, and the outcome reaches the
#    sample through "QMListener" (QMSDKListener's handler, then the slot's
#    default callback, then the sample's callback when the sign-in banner
#    has ended): the user key the service made is printed.
# 2. The service stops on SIGTERM, counts the one user and puts the
#    player's settings back.
# 3. Without the authority in the settings the certificate is refused
#    (checks are never turned off): the sign-in fails, the failure reaches
#    the sample through the same road.
set -u
databuilder="$1"
player="$2"
service="$3"
data="$4"
work="$(mktemp -d)"
service_pid=""
drain_pid=""
cleanup() {
  if [ -n "$service_pid" ]; then
    kill -TERM "$service_pid" 2> /dev/null
    wait "$service_pid" 2> /dev/null
  fi
  if [ -n "$drain_pid" ]; then wait "$drain_pid" 2> /dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
expect_line() {
  grep -Eq -- "$2" "$1" || fail "no line matching '$2' in $(basename "$1")"
}
# The line numbers of the first lines matching each pattern, in order.
expect_order() {
  local file="$1"
  shift
  local last=0
  for pattern in "$@"; do
    local at
    at="$(grep -nE -- "$pattern" "$file" | head -n 1 | cut -d: -f1)"
    if [ -z "$at" ] || [ "$at" -le "$last" ]; then
      fail "'$pattern' is missing or out of order in $(basename "$file")"
      return
    fi
    last="$at"
  done
}
# The service's output comes through a pipe: its first line (once it
# listens) is read as it arrives, the rest copied into the log until the
# service ends. No polling: the read blocks until the line or the end.
start_service() {
  rm -f "$work/service.log" "$work/service.out"
  mkfifo "$work/service.out"
  "$service" "$work/state" "$work/run" > "$work/service.out" 2>&1 &
  service_pid=$!
  exec 3< "$work/service.out"
  local line=""
  IFS= read -r -t 60 line <&3
  echo "$line" >> "$work/service.log"
  cat <&3 >> "$work/service.log" &
  drain_pid=$!
  exec 3<&-
  case "$line" in
    "publisherservice: serving"*) return 0 ;;
  esac
  kill -TERM "$service_pid" 2> /dev/null
  wait "$service_pid" 2> /dev/null
  wait "$drain_pid"
  service_pid=""
  cat "$work/service.log"
  echo "FAILED: the service did not start"
  exit 1
}
stop_service() {
  kill -TERM "$service_pid"
  wait "$service_pid"
  local status=$?
  service_pid=""
  wait "$drain_pid"
  cat "$work/service.log"
  [ "$status" -eq 0 ] || fail "the service ended with $status after SIGTERM"
}

mkdir -p "$work/run"
"$databuilder" "$data" "$work/run/Data" > "$work/build.log" 2>&1 || { cat "$work/build.log"; echo "FAILED: the data builder"; exit 1; }
cp "$player" "$work/run/player"

# 1. Signed in.
start_service
expect_line "$work/run/Info.keys" "QMSDKConfigHost [0-9]+ 127\.0\.0\.1:[0-9]+$"
expect_line "$work/run/Info.keys" "NuvexTrustedAuthorityFile [0-9]+ $work/state/authority.pem$"
"$work/run/player" -frames 240 -realtime > "$work/signin.log" 2>&1
status=$?
cat "$work/signin.log"
[ "$status" -eq 0 ] || fail "exit code $status, not 0"
# The logo's end reaches the listener too; by then the game's start-up has
# left the boot scene, so its logo object is gone and the scene stays.
expect_line "$work/signin.log" "^\[QMSDKListener\] didFinishedShowLogo$"
expect_order "$work/signin.log" "^\[SdkSignInSample\] signing in as a guest$" "^\[QMSDKListener\] didFinishedLogin$" \
  "^\[QMSDKListener\] didFinishedBanner : login$" \
  "^\[SdkSignInSample\] signed in as a guest after [0-9]+ frames: user key [0-9a-f]{32}, heard through QMListener$"
if grep -q "sign-in failed" "$work/signin.log"; then fail "the sign-in failed"; fi
if grep -Eq "AddressSanitizer|LeakSanitizer|runtime error" "$work/signin.log"; then fail "the sanitizers reported"; fi

# 2. Stopped, the settings put back.
stop_service
expect_line "$work/service.log" "^publisherservice: stopped \(Terminated\) after [0-9]+ requests from 1 user$"
if grep -q "QMSDKConfigHost\|NuvexTrustedAuthorityFile" "$work/run/Info.keys"; then fail "the player's settings were not put back"; fi

# 3. The authority not trusted: refused.
start_service
grep -v "NuvexTrustedAuthorityFile" "$work/run/Info.keys" > "$work/keys" && cp "$work/keys" "$work/run/Info.keys"
"$work/run/player" -frames 240 -realtime > "$work/refused.log" 2>&1
status=$?
cat "$work/refused.log"
[ "$status" -eq 0 ] || fail "exit code $status, not 0, without the authority"
expect_order "$work/refused.log" "^\[SdkSignInSample\] signing in as a guest$" "^\[QMSDKListener\] didFailedLogin : -?[0-9]+$" \
  "^\[SdkSignInSample\] the guest sign-in failed after [0-9]+ frames$"
if grep -q "signed in as a guest after" "$work/refused.log"; then fail "signed in with an untrusted certificate"; fi
stop_service
expect_line "$work/service.log" "after 0 requests from 0 users$"

[ "$failures" -eq 0 ] || exit 1
echo "passed"
