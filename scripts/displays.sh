# shellcheck shell=bash
# Sourced by the scripts that start X servers and window managers for the
# tests and benchmarks (ctest-on-displays, with-xvfb, with-openbox); not a
# command of its own.
#
# start_xvfb FOLDER SIZE: starts an Xvfb with one screen of SIZE (such as
# 1280x1024x24) and returns once it accepts connections, with xvfb_pid and
# xvfb_display (":N") set. Xvfb picks a free display number itself and writes
# it to a pipe when it listens (-displayfd): no number is guessed from the lock
# files in /tmp, so servers started side by side, here or by anything else on
# the machine, never take the same one and no client connects to another's
# server. Its output goes to a log in FOLDER, shown if it fails to start.
#
# The server never resets (-noreset). By default an X server resets when its
# last client leaves, as each test program does in turn on its display, and the
# reset drops a client that connected before the server had read the leaving
# one to its end: the next test then fails at once with "could not connect to
# display". A program that leaves with drawing still queued makes that likely.
# A window manager stays connected, so the openbox displays never reset either.
start_xvfb() {
  local folder=$1 size=$2 fifo number
  fifo=$(mktemp -u "$folder/xvfb.XXXXXX")
  mkfifo "$fifo"
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$size" 3>"$fifo" >"$fifo.log" 2>&1 &
  xvfb_pid=$!
  if ! read -r -t 60 number <"$fifo" || [ -z "$number" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    cat "$fifo.log" >&2
    echo "Xvfb did not start" >&2
    return 2
  fi
  # shellcheck disable=SC2034 # read by the script that sourced this
  xvfb_display=:$number
}

# start_openbox FOLDER DISPLAY: starts the openbox window manager on DISPLAY
# and returns once it manages the display (openbox runs its start-up command
# then), with openbox_pid set. Fails at once when openbox ends, and after a
# minute when it has not started.
start_openbox() {
  local folder=$1 display=$2 ready
  ready=$(mktemp -u "$folder/openbox.XXXXXX")
  DISPLAY=$display openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  openbox_pid=$!
  for _ in $(seq 600); do
    [ -e "$ready" ] && return 0
    if ! kill -0 "$openbox_pid" 2>/dev/null; then
      echo "openbox did not start on $display" >&2
      return 2
    fi
    sleep 0.1
  done
  kill "$openbox_pid" 2>/dev/null || true
  echo "openbox did not start on $display within a minute" >&2
  return 2
}

# end_command PID: ends a command that a script runs in the background while
# it is being stopped, and waits for it (nothing when PID is empty). TERM ends
# a test program, and with-xvfb and with-openbox end their own command and
# display or window manager in turn; a command still there after ten seconds
# is killed.
end_command() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
