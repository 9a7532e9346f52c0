#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it: in a window where
# there is a display, otherwise a headless demo in which the bot plays a first
# launch from a fresh data directory (the intro, the menu, the guided tutorial)
# and then the city, and leaves a screenshot and a state snapshot in out/.
# Usage: scripts/play.sh [robocity options, for the window run]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target robocity
exe=build/release/app/robocity
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe" "$@"
fi
echo "play: no display; the bot plays a first launch headless: intro, menu, tutorial, then the city"
rm -rf out/data
mkdir -p out
"$exe" --headless --bot --seconds 150 --data-dir out/data \
    --screenshot out/demo.png --state out/state.json
echo "play: screenshot out/demo.png, state snapshot out/state.json, log out/data/log.txt"
