# What the real-window smoke tests share: a run under a virtual X display, and checks that
# poll the game instead of waiting a fixed time. Sourced; the sourcing script defines fail,
# and sets pid to the game's process and out to its scratch folder.

# Runs the sourcing script again, once, on a virtual display of the size given (WxH). The
# software GL rasterises on the game's own thread (see tests/support/VirtualDisplay.h).
on_virtual_display() {
  local size=$1
  shift
  [ -n "${VANTRELL_ON_XVFB:-}" ] && return 0
  exec xvfb-run -a -s "-screen 0 ${size}x24" env VANTRELL_ON_XVFB=1 LP_NUM_THREADS=0 "$@"
}

# Polls a check until it holds, for up to WAIT_SECONDS (three minutes unless set). The limit
# is on the clock, not on the number of tries: a check that looks at the whole screen takes a
# while itself.
wait_for() {
  local what=$1 until=$((SECONDS + ${WAIT_SECONDS:-180}))
  shift
  while [ "$SECONDS" -lt "$until" ]; do
    "$@" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for $what"
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

# The game's last state dump holds this line.
dumped() { grep -qx "$1" "$out/state.txt"; }
