#!/usr/bin/env bash
# Plays the first mission in the installed game, in a real window under Xvfb, as a new player would: from the
# title through its tutorial (farm, factory, farm again) to the won result, with xdotool's clicks, holds and
# keys. The sound mix goes to a file (SDL's disk driver), which must hold sound, not silence. The game is quit
# by its own question, launched again, and the second mission must open: its briefing starts it.
# Each click must land on what the tutorial asks for, as the game's log names it.
# Usage: scripts/mission-check.sh BUILD_DIR   (such as build/release)
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD_DIR}")

readonly wait_window=30  # seconds for the window to appear
readonly wait_log=20     # seconds for a click or a scene to show in the log
readonly wait_exit=15    # seconds for the game to end after its quit
readonly settle=1.0      # seconds after each action, for the tutorial's panels to come in
readonly tries=4         # clicks on a spot before the step counts as missed
readonly least_peak=0.05 # the loudest sample of the mix, of full scale, at least
readonly least_rms=0.002 # the mix's root mean square, of full scale, at least

# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

log="$work/game.log"
fail() {
  echo "mission-check: $*" >&2
  if [ -s "$log" ]; then
    echo "--- the game's log ---" >&2
    grep -v '^ALSA' "$log" | tail -n 30 >&2
  fi
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
game="$prefix/bin/quillmoor"
start_xvfb "$work/xvfb.log" || fail "$xvfb_error"

# launch MIX_FILE: the installed game in its own user folder, its sound mixed into MIX_FILE.
launch() {
  : >"$log"
  mark=0
  # exec: the job's process is the game itself, so that stopping it stops the game.
  (cd / && XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$1" exec "$game" \
    >"$work/game.out" 2>"$log") &
  game_pid=$!
  window=$(timeout "$wait_window" xdotool search --sync --onlyvisible --name Quillmoor 2>/dev/null | head -n 1) ||
    true
  [ -n "$window" ] || fail "no window named Quillmoor within ${wait_window} s"
}

# The log's lines before the last action; what that action brought is looked for after them.
mark=0
retried=0
gift_close="DialogSpecialGift/Main/Close"
remember() { mark=$(wc -l <"$log"); }

# wait_for PATTERN WHAT: until the log has a line matching PATTERN after the mark.
wait_for() {
  for _ in $(seq $((wait_log * 10))); do
    tail -n +$((mark + 1)) "$log" | grep -q -- "$1" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $2"
    sleep 0.1
  done
  fail "no $2 within ${wait_log} s"
}

scene() {
  wait_for "info Scene \"$1\"" "scene $1"
  sleep 2
}

# press X Y PATH [SECONDS]: a click (or a hold of SECONDS) at X Y of the window, which must land on the
# object whose path ends with PATH. A click that lands elsewhere (a panel still coming in, a gift in the way)
# is tried again.
press() {
  local x=$1 y=$2 want=$3 hold=${4:-} try seen
  for try in $(seq "$tries"); do
    local before
    before=$(grep -c "pointer down at" "$log" || true)
    remember
    xdotool mousemove --window "$window" "$x" "$y"
    if [ -n "$hold" ]; then
      xdotool mousedown 1
      sleep "$hold"
      xdotool mouseup 1
    else
      xdotool click 1
    fi
    for _ in $(seq $((wait_log * 10))); do
      [ "$(grep -c "pointer down at" "$log" || true)" -gt "$before" ] && break
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the click at ($x, $y)"
      sleep 0.1
    done
    seen=$(grep "pointer down at" "$log" | sed -n "$((before + 1))p" | sed 's/.* on //')
    [ -n "$seen" ] || fail "the click at ($x, $y) did not reach the game within ${wait_log} s"
    sleep "$settle"
    case "$seen" in
      *"$want") return 0 ;;
      # The map's special gift comes on some days at random, over whatever was to be tapped.
      *DialogSpecialGift/*) [ "$want" = "$gift_close" ] || press 970 140 "$gift_close" ;;
    esac
    retried=$((retried + 1))
  done
  fail "the click at ($x, $y) landed on \"$seen\", not on \"$want\", $tries times"
}

key() {
  remember
  xdotool key --window "$window" "$1"
  sleep "$settle"
}

# Quits by the game's own question, from the title, and checks that it ended cleanly.
quit() {
  # The back key closes what the map shows over itself first (a gift), then leaves for the title.
  remember
  local from=$mark
  local left=0
  for _ in 1 2 3; do
    key Escape
    for _ in $(seq 20); do
      tail -n +$((from + 1)) "$log" | grep -q 'info Scene "Menu"' && left=1 && break
      sleep 0.1
    done
    [ "$left" = 1 ] && break
  done
  mark=$from
  wait_for "info Scene \"Menu\"" "the title after the back key"
  sleep 1
  key Escape
  press 780 470 "NativeDialog/Question/Main/Ok"
  for _ in $(seq $((wait_exit * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within ${wait_exit} s of its quit"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with exit code $status after its quit"
}

# To the map, past the daily gift of the first visit of a day.
to_the_map() {
  scene Menu
  press 640 600 "UI Root/Menu"
  scene Mission
  if grep -q "SHOW gift" "$log"; then press 1115 75 "DialogDailyGift/Main/Close"; fi
}

launch "$work/first.raw"
to_the_map
press 78 521 "MissionItem/1/Button"
press 640 660 "DialogMission/DialogMid/Start"
scene Farm
press 640 628 "NewItemsPopup/Main/Close"
speech=1188
girl="GuideFarmController/PanelHelp/Girl/Body"
for _ in 1 2 3 4 5; do press $speech 706 "$girl"; done
press 680 330 "PanelPlant/Cells/Cell0"                 # the field
press $speech 706 "$girl"
press 680 152 "PanelPlant/Overlay/FrameItem/Body/Item0" # wheat
press $speech 706 "$girl"
press 680 255 "PanelPlant/Cells/Cell0"                 # how long it takes
press $speech 706 "$girl"
press 808 325 "PanelPlant/Overlay/FrameTimer/Body/Faster" # ripe at once
press $speech 706 "$girl"
press 680 255 "PanelPlant/Cells/Cell0"                 # the harvest
press $speech 706 "$girl"
press 55 187 "CommonObject/Btn_Factory"
scene Factory
girl="UI Root/PanelHelp/PanelHelp/Girl/Body"
press 1259 706 "$girl"
press $speech 706 "$girl"
press $speech 706 "$girl"
press 390 446 "ButtonBG/5"                             # the empty slot
press 496 312 "ButtonBG/5/buttonView/Back0/Button" 1.2 # the bakery, held to see it
press 496 312 "ButtonBG/5/buttonView/Back0/Button"     # bought
press $speech 706 "$girl"
press $speech 706 "$girl"
press 390 346 "Machine1"
press 496 246 "Machine1/buttonView/Back0/Button" 1.2   # bread, held to see it
press $speech 706 "$girl"
press 496 246 "Machine1/buttonView/Back0/Button"       # bake
press $speech 706 "$girl"
press 665 521 "Machine1/ProductQueue/ButtonPay"         # done at once
scene Farm
press $speech 706 "GuideFarmController/PanelHelp/Girl/Body"
press 70 660 "CommonObject/Btn_Storage"
press 547 122 "CommonObject/PanelStorage/Main/Close"
press $speech 706 "GuideFarmController/PanelHelp/Girl/Body"
press 55 510 "CommonObject/Btn_Task"
press 980 360 "AudioControl/DialogTask/Spriterblack"
press 790 638 "AudioControl/DialogResult/Main/Ok"        # the won mission's result
scene Mission
quit

# The mix: signed 16-bit stereo at 44.1 kHz, as the game opens its device.
[ -s "$work/first.raw" ] || fail "no sound mix was recorded"
stats=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/first.raw" -n stat 2>&1) || fail "sox could not read the mix: $stats"
peak=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
rms=$(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")
seconds=$(awk '/^Length/ {print $3}' <<<"$stats")
awk -v p="$peak" -v r="$rms" -v lp="$least_peak" -v lr="$least_rms" 'BEGIN {exit !(p >= lp && r >= lr)}' ||
  fail "the mix is silent: peak $peak, root mean square $rms over $seconds s"

launch "$work/second.raw"
to_the_map
press 143 408 "MissionItem/2/Button"
press 640 660 "DialogMission/DialogMid/Start"
scene Store
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""
echo "mission-check: mission 1 won in the window (sound in the mix: peak $peak, rms $rms over $seconds s);" \
  "after a relaunch mission 2 opened; $retried clicks were tried again"
