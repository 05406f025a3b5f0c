#!/usr/bin/env bash
# Measures how much processor time the game takes in a real window under Xvfb: shown for a while, then
# minimised for as long. Prints both as a share of one core; fails when the minimised game takes more than
# a small share, as a game out of sight should do next to nothing.
# Usage: scripts/idle-check.sh BUILD_DIR [SECONDS]
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [SECONDS]}
seconds=${2:-5}
readonly most_minimised_percent=3
game="$build/bin/quillmoor"
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

start_xvfb "$work/xvfb.log" || { echo "idle-check: $xvfb_error" >&2; exit 1; }

XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>"$work/game.log" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name Quillmoor 2>/dev/null | head -n 1)
sleep 3  # past the start-up

# The process's user and system time so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
share() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  echo $(( (after - before) * 100 / ($(getconf CLK_TCK) * seconds) ))
}
shown=$(share)
# Without a window manager nothing minimises a window; taking it off the screen is what is left.
xdotool windowminimize "$window"
xdotool windowunmap "$window"
sleep 1
minimised=$(share)
echo "idle-check: shown ${shown}% of a core, minimised ${minimised}%"
[ "$minimised" -le "$most_minimised_percent" ] || { echo "idle-check: the minimised game is busy" >&2; exit 1; }
