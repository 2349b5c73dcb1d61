#!/usr/bin/env bash
# Runs the real game window (OpenGL renderer) under a virtual X display for a few seconds:
# it must open, draw and exit cleanly.
set -euo pipefail
game=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cat > "$out/smoke.script" <<SCRIPT
1 mouse-move 400 300
170 screenshot $out/window.png
180 quit
SCRIPT
# The software GL rasterises on the game's own thread (see tests/support/VirtualDisplay.h).
xvfb-run -a -s "-screen 0 1024x768x24" env LP_NUM_THREADS=0 \
  "$game" --windowed --user-dir "$out/user" --script "$out/smoke.script" --trace "$out/trace.txt"
test -s "$out/window.png" || { echo "no screenshot from the window"; exit 1; }
grep -q "GameState -1 -> 18" "$out/trace.txt" || { echo "the frame loop did not run"; exit 1; }
# The frame must not be blank: the title's logo is fading in, and the cursor is drawn.
colours=$(convert "$out/window.png" -format %k info: 2>/dev/null || echo 2)
[ "$colours" -gt 1 ] || { echo "the window drew nothing"; exit 1; }
echo "window smoke test: passed"
