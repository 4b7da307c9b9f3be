#!/usr/bin/env bash
# Runs a command on a virtual X server of 1024 by 768 pixels whose windows
# openbox frames with the theme beside this script, as on a person's desktop.
#   run_under_openbox.sh command [argument ...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
server=""
manager=""
finish() {
  if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# The server takes a free display itself and writes its number once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 300); do
  if [ -s "$work/display" ]; then break; fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "run_under_openbox: the X server did not start" >&2
  cat "$work/server.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# Openbox runs its start-up command once it manages the screen.
XDG_DATA_DIRS="$here:/usr/share" openbox --sm-disable --config-file "$here/rc.xml" \
  --startup "touch $work/managing" >"$work/manager.log" 2>&1 &
manager=$!
for _ in $(seq 300); do
  if [ -e "$work/managing" ]; then break; fi
  sleep 0.1
done
if [ ! -e "$work/managing" ]; then
  echo "run_under_openbox: openbox did not start" >&2
  cat "$work/manager.log" >&2
  exit 1
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "run_under_openbox: openbox said:" >&2
  cat "$work/manager.log" >&2
fi
exit "$status"
