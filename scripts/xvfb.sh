# Sourced by the scripts that open the game in a real window: starts an Xvfb server of the game's screen size
# on a display number that no X server holds.
# Sourcing it makes a work folder, $work, and sets game_pid to be filled by the caller; on exit the game and
# the server are stopped and the work folder removed.
# start_xvfb LOG  sets xvfb_pid and DISPLAY; when no server could be started it returns 1 with the cause in
# xvfb_error.

work=$(mktemp -d)
game_pid=""
xvfb_pid=""
xvfb_error=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
  local log=$1 n display=""
  for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { xvfb_error="no free X display number between 90 and 199"; return 1; }

  Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_error="Xvfb did not start: $(cat "$log")"; return 1; }
    sleep 0.1
  done
  [ -e "/tmp/.X11-unix/X$display" ] || { xvfb_error="Xvfb did not open display :$display"; return 1; }
  export DISPLAY=":$display"
}
