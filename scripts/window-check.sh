#!/usr/bin/env bash
# Opens the built game in a real window under Xvfb, clicks in it with xdotool, checks that the game logged the
# click, then asks it to close (as the system's close does) and checks that it ended cleanly.
# Usage: scripts/window-check.sh BUILD_DIR   (such as build/release)
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
game="$build/bin/quillmoor"
[ -x "$game" ] || { echo "window-check: $game is not built" >&2; exit 1; }

readonly wait_window=30   # seconds for the window to appear
readonly wait_log=10      # seconds for the click to show in the log
readonly wait_exit=15     # seconds for the game to end after the close

# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

fail() {
  echo "window-check: $*" >&2
  if [ -s "$work/game.log" ]; then
    echo "--- the game's log ---" >&2
    tail -n 40 "$work/game.log" >&2
  fi
  exit 1
}

start_xvfb "$work/xvfb.log" || fail "$xvfb_error"

# Its own user folder, so that no saved game of the user is touched and no running copy holds the lock.
XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$game" >"$work/game.out" 2>"$work/game.log" &
game_pid=$!

window=$(timeout "$wait_window" xdotool search --sync --onlyvisible --name Quillmoor 2>/dev/null | head -n 1) ||
  true
[ -n "$window" ] || fail "no window named Quillmoor within ${wait_window} s"

# The middle of the window, in its own pixels.
xdotool mousemove --window "$window" 640 360 click 1
for _ in $(seq $((wait_log * 10))); do
  grep -q "pointer down at" "$work/game.log" && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the click"
  sleep 0.1
done
grep -q "pointer down at (640, 360)" "$work/game.log" ||
  fail "the game did not log the click at (640, 360) within ${wait_log} s"

# The system's request to quit reaches the game as a close, the same event as the window's close button.
kill -TERM "$game_pid"
for _ in $(seq $((wait_exit * 10))); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within ${wait_exit} s of the close"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with exit code $status after the close"
echo "window-check: the window answered a click and closed cleanly"
