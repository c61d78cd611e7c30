#!/bin/sh
# The real rx57 in a real X server: click "Výpočet filtru" and check that the
# settings file is written and the program is still running; then SIGTERM
# must end it normally (status 0, and in the sanitized build no leak).
#   xvfb_click_test.sh path/to/rx57
set -eu
rx57=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    set -eu
    "$1" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Filtr kalkul" | head -n 1)
    [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
    # The icon is set once the window has been painted; the window manager
    # reads it from _NET_WM_ICON.
    waited=0
    until xprop -id "$window" _NET_WM_ICON | grep -q "Icon (48 x 48)"; do
        [ "$waited" -lt 300 ] || { echo "the window has no icon" >&2; exit 1; }
        sleep 0.1; waited=$((waited + 1))
    done
    # The button lies at 549,389 (100 x 25) in the window.
    xdotool mousemove --window "$window" 599 401 click 1
    settings="$XDG_CONFIG_HOME/rx57/RX57.INI"
    waited=0
    until [ -s "$settings" ]; do
        [ "$waited" -lt 300 ] || { echo "no settings file after the click" >&2; exit 1; }
        sleep 0.1; waited=$((waited + 1))
    done
    grep -q "^\[DATA\]" "$settings"
    grep -q "^1=4432.19" "$settings"
    grep -q "^6=4" "$settings"
    kill -0 "$pid" || { echo "rx57 is no longer running" >&2; exit 1; }
    xdotool search --onlyvisible --name "^Filtr kalkul" >/dev/null
    # "Průběh filtru" at 660,389 (120 x 25) loads the workbench module.
    xdotool mousemove --window "$window" 720 401 click 1
    timeout 30 xdotool search --sync --onlyvisible --name "^Průběh filtru" >/dev/null \
        || { echo "the workbench did not open" >&2; exit 1; }
    kill -0 "$pid" || { echo "rx57 is no longer running" >&2; exit 1; }
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    trap - EXIT
    [ "$status" -eq 0 ] || { echo "rx57 ended with status $status after SIGTERM" >&2; exit 1; }
    echo "clicked; settings written; workbench open; SIGTERM ended rx57 normally"
' sh "$rx57"
