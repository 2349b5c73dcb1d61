#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed game from there: it must
# find its data in share/vantrell/data and the prefix must hold the desktop entry and icon.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vantrell share/vantrell/data/galaxy share/applications/vantrell.desktop \
         share/icons/hicolor/128x128/apps/vantrell.png; do
  test -s "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done
test ! -e "$prefix/bin/data" || { echo "data installed beside the executable"; exit 1; }
"$prefix/bin/vantrell" --check-data | tail -1
"$prefix/bin/vantrell" --headless --user-dir "$prefix/user" --frames 30
test -s "$prefix/user/defaultcontrols.txt" || { echo "the installed game did not start"; exit 1; }
echo "install smoke test: passed"
