#!/usr/bin/env bash
# The long soak: the bot plays the city for a game hour (or SECONDS) on the
# sanitizer build; the soak test checks the run ended clean, the objects and
# the memory stayed flat, and what was earned is in the store. Not run in CI
# (the suite soaks ten game minutes). Usage: scripts/soak.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
bash scripts/setup.sh
cmake --preset asan
cmake --build --preset asan --target robocity soak_e2e_tests
ROBOCITY_SOAK_SECONDS=$seconds ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 build/asan/tests/soak/soak_e2e_tests
