#!/usr/bin/env bash
# Records the replay test's city session again, in a window under Xvfb: the
# pilot (--pilot) plays it through the window's own devices (a controller's
# sticks and buttons, the flying car's keys, the mouse on the on-screen
# buttons) and --record writes what the devices did. Then the recording is
# replayed headless from a fresh data directory, and both runs' state
# snapshots must be the same byte for byte. Run it after a change of the game
# moves where the session's fixed inputs take the robot (the replay test says
# which moment it missed), and commit the new script.
# Usage: scripts/record_session.sh [OUT.jsonl]   (default: the test's own script)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-tests/replay/scripts/city_session.jsonl}
exe=build/release/app/robocity
cmake --build --preset release --target robocity >/dev/null
command -v xvfb-run >/dev/null || { echo "record_session: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The run's settings: the city scene, seed 1, 0.05 s frames (the test replays with the same).
args=(--scene 5 --seed 1 --step 0.05)
echo "record_session: the pilot plays the city in a window under Xvfb (paced to the clock: a few minutes)"
# A software renderer on few threads: the machine may be shared.
LP_NUM_THREADS=${LP_NUM_THREADS:-2} SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$exe" "${args[@]}" --pilot --frames 12000 --data-dir "$work/window" --state "$work/window.json" \
    --record "$work/session.jsonl" | tee "$work/record.txt"
frames=$(sed -n 's/.*--frames \([0-9]*\) .*/\1/p' "$work/record.txt" | head -1)
[ -n "$frames" ] || { echo "record_session: the run did not say how to replay it" >&2; exit 1; }
grep '^Pilot:\|^Session:' "$work/window/log.txt" || true
echo "record_session: replaying $frames frames headless"
"$exe" --headless "${args[@]}" --frames "$frames" --data-dir "$work/replay" --state "$work/replay.json" \
    --input "$work/session.jsonl"
if ! cmp -s "$work/window.json" "$work/replay.json"; then
    echo "record_session: the headless replay did not end where the window did; the script is not kept" >&2
    exit 1
fi
cp "$work/session.jsonl" "$out"
echo "record_session: $(wc -l <"$out") device events, $frames frames, written to $out"
echo "record_session: set kFrames in tests/replay/e2e/replay_test.cpp to $frames"
