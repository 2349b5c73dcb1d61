#!/usr/bin/env bash
# Two minutes of a real session in a window under a virtual X display, played from outside
# with keys and the mouse as a player would: a new pilot, flight, landing by the autopilot,
# trading, take-off and a fight. The session records itself; its headless replay gives the
# same dumps at every checkpoint the session wrote (at least ten).
# The fight comes last: the session's seed is drawn afresh each run, and shots that hit a
# ship of the port's government would rightly have it deny landing clearance.
set -euo pipefail
game=$1
source "$(dirname "$0")/virtual-window.sh"
on_virtual_display 1024x768 "$0" "$@"
TEST_NAME="replay round trip"
CHECKPOINT_EVERY=200
source "$(dirname "$0")/replay-support.sh"

start_session dummy
find_window
new_pilot_in_flight
for _ in $(seq 10); do          # flight: thrust, turn, coast
  hold Up 2
  hold Left 1
  sleep 2
done
press l                        # too far to land; again, and the autopilot flies there
sleep 0.5
press l
in_state 3
click 430 262                  # Trade Goods
in_state 4
click 250 248                  # Saxophones
click 509 462                  # Buy
wait_for "goods in the hold" grep -q "^cargo.9=[1-9]" "$out/state.txt"
click 587 512                  # Done
in_state 3
click 565 537                  # Leave Planet
in_state 0
for _ in $(seq 10); do          # out again, turning about the port
  hold Up 1.5
  hold Right 1
  sleep 2
done
fight
kill -TERM "$pid"              # the player closes the game
wait "$pid" || fail "the session did not end cleanly"
pid=
the_recording
replay_matches 10
