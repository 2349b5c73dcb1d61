#!/usr/bin/env bash
# The real window shows its 800 x 600 picture letterboxed after every size change and mode
# switch, and the pointer maps through the same letterbox: under a virtual X display with no
# window manager the window is resized by the harness and from outside (as a player drags
# it), to the frame's shape, a wider and a taller one, then switched to full screen and back
# with Alt+Enter; a second run starts in full screen and switches to a window and back. Each
# time the picture's bounds on the screen and the frame point under the pointer are checked,
# and clicks open and close the options. Nothing here waits a fixed time: every check polls
# with a generous timeout, so a slow machine only makes it slower.
set -euo pipefail
game=$1
source "$(dirname "$0")/virtual-window.sh"
on_virtual_display 1280x1024 "$0" "$@"
WAIT_SECONDS=120
out=$(mktemp -d)
pid=
runs=0
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT

fail() { echo "window letterbox test: $*"; cat "$out/game.log"; exit 1; }
# The bounds of everything not black on the screen, as WxH+X+Y.
picture_bounds() {
  import -window root "$out/root.png"
  convert "$out/root.png" -format '%@' info:
}
bounds_are() { [ "$(picture_bounds)" = "$1" ]; }

# Starts the game on the main menu with the given flags and its own user folder, its state
# dumped again and again, after any script lines given on standard input; finds its window.
start() {
  [ -n "$pid" ] && kill "$pid" && wait "$pid" || true
  runs=$((runs + 1))
  rm -f "$out/state.txt"
  {
    echo "1 set-state 1"
    cat
    for f in $(seq 10 10 400000); do echo "$f dump $out/state.txt"; done
  } > "$out/window.script"
  SDL_AUDIODRIVER=dummy "$game" "$@" --user-dir "$out/user$runs" \
    --script "$out/window.script" > "$out/game.log" 2>&1 &
  pid=$!
  wait_for "the first dump" test -s "$out/state.txt"
  window=$(xdotool search --sync --pid "$pid" --name '^Vantrell$' | head -1)
}
geometry() { xdotool getwindowgeometry --shell "$window"; }
# Alt+Enter, pressed over the window (with no window manager the keyboard follows the
# pointer), until the game reports the mode.
switch_to() {
  xdotool mousemove --window "$window" 10 10 keydown alt key Return keyup alt
  wait_for "the $1 window" dumped "window.mode=$1"
}

# Points the pointer at a frame point through the frame box (bx, by, bw, bh), waits until
# the game reads that very point, clicks and waits for the screen the click opens.
click_at() {
  local bx=$1 by=$2 bw=$3 bh=$4 fx=$5 fy=$6 opens=$7
  # The window point over the middle of the frame pixel, and the frame pixel under the
  # middle of that window point (a window smaller than the frame skips some pixels).
  local px=$((bx + (2 * fx + 1) * bw / 1600)) py=$((by + (2 * fy + 1) * bh / 1200))
  local mx=$(((2 * (px - bx) + 1) * 800 / (2 * bw))) my=$(((2 * (py - by) + 1) * 600 / (2 * bh)))
  xdotool mousemove --window "$window" "$px" "$py"
  wait_for "the pointer at frame $mx,$my" dumped "mouse.x=$mx"
  wait_for "the pointer at frame $mx,$my" dumped "mouse.y=$my"
  xdotool click 1
  wait_for "state $opens after the click" dumped "state=$opens"
}

# Checks the main menu's picture on the screen for a window at (wx, wy) whose frame box is
# (bx, by, bw, bh) in it (the menu is drawn to the frame's every edge), then clicks Options
# and, on the options screen, Done, back to the menu.
check() {
  local wx=$1 wy=$2 bx=$3 by=$4 bw=$5 bh=$6
  wait_for "the frame box $bx,$by,$bw,$bh" dumped "window.box=$bx,$by,$bw,$bh"
  wait_for "the picture at ${bw}x${bh}+$((wx + bx))+$((wy + by))" bounds_are "${bw}x${bh}+$((wx + bx))+$((wy + by))"
  click_at "$bx" "$by" "$bw" "$bh" 625 460 12
  click_at "$bx" "$by" "$bw" "$bh" 627 535 1
}

# The harness's own resize: 1000 x 750 is the frame scaled by 1.25.
start --windowed <<< "5 window-size 1000 750"
wait_for "the window resized by the harness" dumped "window.size=1000,750"
eval "$(geometry)"
check "$X" "$Y" 0 0 1000 750

# Resized from outside to another shape: bars left and right.
xdotool windowsize "$window" 1100 700
wait_for "the window resized from outside" dumped "window.size=1100,700"
eval "$(geometry)"
check "$X" "$Y" 83 0 933 700

# Tall and narrow: bars above and below.
xdotool windowsize "$window" 700 900
wait_for "the window resized to a tall shape" dumped "window.size=700,900"
eval "$(geometry)"
check "$X" "$Y" 0 187 700 525
tallX=$X tallY=$Y

# Full screen covers the 1280 x 1024 display: bars above and below.
switch_to fullscreen
wait_for "the window over the display" dumped "window.size=1280,1024"
check 0 0 0 32 1280 960

# Back in a window: where and as large as it was.
switch_to windowed
wait_for "the window at its old size" dumped "window.size=700,900"
eval "$(geometry)"
[ "$X,$Y" = "$tallX,$tallY" ] || fail "the window came back at $X,$Y, not $tallX,$tallY"
check "$X" "$Y" 0 187 700 525

# A fresh user folder starts in full screen; its window is the frame's size, centred.
start < /dev/null
wait_for "the window over the display" dumped "window.size=1280,1024"
check 0 0 0 32 1280 960
switch_to windowed
wait_for "the window at the frame's size" dumped "window.size=800,600"
check 240 212 0 0 800 600
switch_to fullscreen
check 0 0 0 32 1280 960

echo "window letterbox test: passed"
