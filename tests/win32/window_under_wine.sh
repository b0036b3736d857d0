#!/usr/bin/env bash
# Drives vodosbor.exe under Wine in an X server (DISPLAY) with xdotool, as a
# user would: the taskbar entry as a desktop sees it, the script builder on a
# fixture contour, the message box of a missing file closed with Enter, the
# centre calculator's caption, and a screenshot of the window.
#   [VODOSBOR_DPI=144] tests/win32/window_under_wine.sh BUILD_DIR [SCREENSHOT.png]
# VODOSBOR_DPI is the screen's dots per inch that Wine was given (LogPixels),
# by which the window's places grow; 96 when not given.
set -euo pipefail
build=$(cd "$1" && pwd)
screenshot=${2:-}
: "${DISPLAY:?the window needs an X server}"
export WINEDEBUG=${WINEDEBUG:--all}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Waits up to $1 seconds for the command to succeed.
wait_for() {
  local seconds=$1; shift
  local until=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $until ] || return 1
    sleep 0.1
  done
}

# The fixture goes where the fields point at start, c:\bas\ with the name 1,
# when the Wine prefix has no such folder yet (so on a fresh machine);
# otherwise into a temporary folder.
drive_c=${WINEPREFIX:-$HOME/.wine}/drive_c
if [ -d "$drive_c" ] && mkdir "$drive_c/bas" 2>/dev/null; then
  work=$drive_c/bas folder='c:\bas\' name=1
else
  work=$(mktemp -d) folder="Z:${work//\//\\}\\" name=basin  # Linux's / is Wine's Z:
fi
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A square outline 1000 by 500, and a blanked grid of 40 rows whose unblanked
# nodes lie around (250, 125).
printf '5,1\r\n0,0\r\n1000,0\r\n1000,500\r\n0,500\r\n0,0\r\n' > "$work/$name.bln"
rows=40
for ((i = 0; i < rows; i++)); do
  if ((i % 2)); then printf '%d %d 1.70141e+038\r\n' $((i * 10)) $((i * 5)); else printf '%d %d 7\r\n' $((200 + i)) $((100 + i)); fi
done > "$work/${name}_p.dat"

(cd "$build/app" && exec wine vodosbor.exe) &
program_pid=$!
window=$(timeout 60 xdotool search --sync --name '^ВОДОСБОР$' | head -1)
[ -n "$window" ] || { echo "FAIL: the window did not appear" >&2; exit 1; }
pass "the window appeared with the caption ВОДОСБОР"
sleep 1

# The taskbar entry as a desktop's taskbar sees it: the application title
# (from the program file's name) on a window of its own, for which the main
# window is transient; the main window itself stays out of the taskbar.
# (xdotool matches names without regard to case.)
title=vodosbor
entry=$(xdotool search --name "^$title\$" | head -1)
if [ -z "$entry" ]; then
  fail "no window carries the application title $title"
elif xprop -id "$entry" _NET_WM_STATE | grep -q SKIP_TASKBAR; then
  fail "the application title's window is kept out of the taskbar"
elif ! xprop -id "$window" _NET_WM_STATE | grep -q SKIP_TASKBAR; then
  fail "the main window has a taskbar entry of its own"
elif [ "$(xprop -id "$window" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" != "$(printf '0x%x' "$entry")" ]; then
  fail "the main window does not belong to the taskbar entry"
else
  pass "the taskbar shows $title; the window's caption is ВОДОСБОР"
fi
# The boxes carry the application title too: the windows of that name other
# than the entry.
boxes() { xdotool search --name "^$title\$" 2>/dev/null | grep -vx "${entry:-none}" || true; }
a_box() { [ -n "$(boxes)" ]; }
no_box() { ! a_box; }

# The places of the controls at 96 dpi, in the client area (the X window
# under Wine without a window manager), scaled to the screen's dpi.
dpi=${VODOSBOR_DPI:-96}
scaled() { echo $((($1 * dpi + 48) / 96)); }
click() { xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")" click 1; }
click_button1() { click 124 100; }
click_button2() { click 124 156; }
set_field() {  # x y text: Ctrl+A selects nothing in a Win32 field
  click "$1" "$2"
  xdotool key End shift+Home BackSpace
  xdotool type --delay 20 "$3"
}
set_field 60 66 "$folder"
set_field 180 66 "$name"

click_button1
if wait_for 10 test -s "$work/$name.bas" && wait_for 5 test -s "$work/$name.dat"; then
  pass "Button1 wrote $name.dat and $name.bas"
  [ "$(wc -l < "$work/$name.bas")" -eq 25 ] || fail "the script file has not 25 lines"
  grep -q '1000.0000000' "$work/$name.dat" || fail "the corner file lacks the corner 1000"
else
  fail "Button1 wrote no script file"
fi

# The message box of a missing file: its caption is the application title.
set_field 180 66 missing
click_button2
wait_for 10 a_box || true
if box=$(boxes | head -1) && [ -n "$box" ]; then
  pass "the message box appeared with the caption $(xdotool getwindowname "$box")"
  xdotool key --window "$box" Return
  if wait_for 10 no_box; then
    pass "Enter closed the message box"
  else
    fail "Enter did not close the message box"
  fi
else
  fail "no message box for the missing file"
fi
[ ! -e "$work/missing_c.txt" ] || fail "a centre file was written for a missing input"

set_field 180 66 "$name"
click_button2
if wait_for 10 test -s "$work/${name}_c.txt"; then
  pass "Button2 wrote ${name}_c.txt: $(tr -d '\r' < "$work/${name}_c.txt")"
else
  fail "Button2 wrote no centre file"
fi
caption=$(xdotool getwindowname "$window")
if [ "$caption" = $((rows - 1)) ]; then
  pass "the caption shows the last row number, $caption"
else
  fail "the caption is '$caption', not $((rows - 1))"
fi

if [ -n "$screenshot" ]; then
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$screenshot"
  pass "screenshot $screenshot"
fi

# Closing the window ends the program with exit status 0.
xdotool key --window "$window" alt+F4
status=0
if wait_for 15 bash -c "! kill -0 $program_pid"; then
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] && pass "Alt+F4 closed the window, exit status 0" || fail "exit status $status"
else
  fail "Alt+F4 did not end the program"
fi

[ "$failures" -eq 0 ] || { echo "$failures window checks failed" >&2; exit 1; }
echo "all window checks passed"
