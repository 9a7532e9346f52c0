#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it: in a window where
# there is a display, otherwise a headless demo in which the bot plays the
# whole game for a few game minutes from a fresh data directory (the intro,
# the menu, the guided tutorial, then the city: calls and quests along the
# path line, fights, ATMs, food stalls and chargers, a bike ride, a flight, the
# police, a trip home to buy what it earned) and leaves a picture of each moment, a
# state snapshot and its log in out/.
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
seconds=${PLAY_SECONDS:-420}
echo "play: no display; the bot plays the whole game headless for $seconds game seconds"
rm -rf out/data out/demo*.png
mkdir -p out
"$exe" --headless --bot --seed 3 --seconds "$seconds" --data-dir out/data \
    --screenshot out/demo.png --state out/state.json
echo "play: what the bot did: grep '^Bot:' out/data/log.txt"
echo "play: pictures of its moments:"
for shot in out/demo-*.png; do
    [ -e "$shot" ] && echo "    $shot"
done
echo "play: the last frame out/demo.png, state snapshot out/state.json, log out/data/log.txt"
