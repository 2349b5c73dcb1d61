# What the replay tests share: a session of the game in a real window on the virtual X
# display, driven from outside, whose script writes a state dump for the driver to follow
# every five frames and a checkpoint dump every CHECKPOINT_EVERY frames; and its headless
# replay, which writes the same checkpoints. Nothing waits a fixed time for the game: every
# check polls with a generous timeout.
out=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT
CHECKPOINT_EVERY=${CHECKPOINT_EVERY:-300}
LAST_SCRIPT_FRAME=60000

fail() {
  echo "$TEST_NAME: $*"
  [ -f "$out/session.log" ] && cat "$out/session.log"
  # Where the game stood, so that a failure says why the game did not get there.
  [ -f "$out/state.txt" ] && grep -E '^(state|messages|notice|player\.(x|y|hull|destroyed))=' "$out/state.txt"
  exit 1
}

# Starts the session in a window, in the background, with the sound device given.
start_session() {
  local audio=$1
  mkdir -p "$out/session" "$out/replay"
  {
    for f in $(seq 5 5 $LAST_SCRIPT_FRAME); do
      echo "$f dump $out/state.txt"
      [ $((f % CHECKPOINT_EVERY)) -eq 0 ] && echo "$f dump $out/session/$f.txt"
    done
  } > "$out/session.script"
  SDL_AUDIODRIVER=$audio "$game" --windowed --user-dir "$out/user" --script "$out/session.script" \
    > "$out/session.log" 2>&1 &
  pid=$!
}

in_state() { wait_for "state $1" dumped "state=$1"; }

# The session's window, the pointer inside it and the keyboard's focus on it.
find_window() {
  wait_for "the first dump" test -s "$out/state.txt"
  window=$(xdotool search --sync --name '^Vantrell$' | head -1)
  xdotool mousemove --window "$window" 400 300
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  wait_for "the pointer at $1,$2" dumped "mouse.x=$1"
  xdotool click 1
}
press() { xdotool key "$@"; }
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

# The single recording the session left, and its last frame.
the_recording() {
  local found=("$out"/user/recordings/*.vrec)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || fail "expected one recording, found: ${found[*]}"
  recording=${found[0]}
  last_frame=$(tail -1 "$recording" | awk '$1 == "#" && $2 == "end" { print $5 }')
  [ -n "$last_frame" ] || fail "the recording has no closing line"
}

# Replays the recording headless with the same checkpoints, and checks that it reached the
# recording's last frame and that every checkpoint the session wrote is the same, at least
# the given number of them.
replay_matches() {
  local least=$1
  : > "$out/replay.script"
  for f in $(seq "$CHECKPOINT_EVERY" "$CHECKPOINT_EVERY" "$last_frame"); do
    echo "$f dump $out/replay/$f.txt" >> "$out/replay.script"
  done
  "$game" --headless --replay "$recording" --script "$out/replay.script" --trace "$out/replay.trace" \
    > "$out/replay.log" 2>&1 || fail "the replay failed: $(cat "$out/replay.log")"
  grep -q "^$last_frame Replay ends at frame $last_frame\$" "$out/replay.trace" ||
    fail "the replay did not reach frame $last_frame: $(tail -3 "$out/replay.trace")"
  local compared=0
  for dump in "$out"/session/*.txt; do
    local frame
    frame=$(basename "$dump" .txt)
    [ "$frame" -le "$last_frame" ] || continue
    diff -u "$dump" "$out/replay/$frame.txt" || fail "the replay differs from the session at frame $frame"
    compared=$((compared + 1))
  done
  [ "$compared" -ge "$least" ] || fail "only $compared checkpoints to compare up to frame $last_frame"
  echo "$TEST_NAME: $compared checkpoints equal up to frame $last_frame"
}

# From the title through "Start New Game", the intro, a name and the welcome message into
# flight, by keys and clicks.
new_pilot_in_flight() {
  in_state 18
  press Return                   # past the title
  in_state 1
  click 575 311                  # Start New Game
  in_state 24
  press Return                   # past the intro
  in_state 16
  xdotool type --delay 120 Ace
  press Return                   # Create Pilot
  in_state 14
  press Return                   # closes the welcome message
  in_state 0
}

# The closest ship targeted, then turning while firing until shots are counted.
fight() {
  press z
  xdotool keydown q
  hold Left 1.5
  xdotool keyup q
  wait_for "shots fired" grep -q "^pilot.shotsFired=[1-9]" "$out/state.txt"
}
