#!/usr/bin/env bash
# A session that crashes leaves a recording whose replay reaches the frame of the crash: a
# real session with no sound device at all (its replay runs headless, where sound "plays")
# is taken into flight and a fight from outside, then killed by SIGSEGV. It must die of the
# signal, say in one line where its recording is, and that recording, closed by the signal
# handler, must replay to its last frame with the session's every checkpoint.
set -euo pipefail
game=$1
source "$(dirname "$0")/virtual-window.sh"
on_virtual_display 1024x768 "$0" "$@"
TEST_NAME="replay after a crash"
CHECKPOINT_EVERY=100
source "$(dirname "$0")/replay-support.sh"

start_session no-such-sound-device
find_window
new_pilot_in_flight
fight
hold Up 1
wait_for "the checkpoints of the flight" test -s "$out/session/$((CHECKPOINT_EVERY * 8)).txt"
kill -SEGV "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq $((128 + 11)) ] || fail "the session ended with status $status, not by its SIGSEGV"
the_recording
grep -qx "A replay of this session is in $recording" "$out/session.log" ||
  fail "the session did not name its recording: $(cat "$out/session.log")"
grep -q "^The game stopped at:" "$out/session.log" ||
  fail "the session did not say where it stopped: $(cat "$out/session.log")"
replay_matches 8
