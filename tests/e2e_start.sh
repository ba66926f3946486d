#!/usr/bin/env bash
# End to end: the real program under Xvfb at 1280 x 1024 without a window manager.
# The start window fills the screen, the picture ends in its final colours, the panels
# stand where the layout puts them, Enter and Escape act, Escape ends with exit code 0.
set -u
programm="$1"
arbeit=$(mktemp -d)
trap 'kill $prog $xvfb 2>/dev/null; rm -rf "$arbeit"' EXIT

anzeige=:$((90 + RANDOM % 400))
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$anzeige QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$programm" &
prog=$!

fehler=0
pruefe() { # name expected actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected $2, got $3"; fehler=1; fi
}
pixel() { convert "$arbeit/bild.png" -format "%[pixel:p{$1,$2}]" info: | sed 's/srgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/'; }

fenster=""
for _ in $(seq 100); do
  fenster=$(xdotool search --onlyvisible --name "Satz des Pythagoras" 2>/dev/null | head -n1)
  [ -n "$fenster" ] && break
  sleep 0.1
done
[ -n "$fenster" ] || { echo "FAIL the start window did not appear"; exit 1; }

# The picture animation takes about three seconds.
sleep 5
eval "$(xdotool getwindowgeometry --shell "$fenster")"
pruefe "window fills the screen" "1280x1024" "${WIDTH}x${HEIGHT}"
import -window root "$arbeit/bild.png"
[ -n "${E2E_BILD:-}" ] && cp "$arbeit/bild.png" "$E2E_BILD"

pruefe "window background" "223,255,159" "$(pixel 8 500)"
pruefe "picture panel at (32, 134)" "191,255,159" "$(pixel 42 144)"
pruefe "button panel at (1063, 72)" "191,255,159" "$(pixel 1236 272)"
pruefe "picture background" "223,255,159" "$(pixel 395 156)"
pruefe "square on the hypotenuse, end colour" "255,63,63" "$(pixel 572 569)"
pruefe "triangle, end colour" "223,255,63" "$(pixel 710 491)"

# Enter: the start button (the menu is not part of this build, so the window stays).
xdotool windowfocus --sync "$fenster" 2>/dev/null
xdotool key --window "$fenster" Return
sleep 0.5
kill -0 $prog 2>/dev/null && echo "ok   Enter keeps the program running" || { echo "FAIL Enter ended the program"; fehler=1; }

# Escape: the exit button ends the program with exit code 0.
xdotool key --window "$fenster" Escape 2>/dev/null
for _ in $(seq 50); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
if kill -0 $prog 2>/dev/null; then
  echo "FAIL Escape did not end the program"; fehler=1
else
  wait $prog; code=$?
  pruefe "exit code after Escape" "0" "$code"
fi
exit $fehler
