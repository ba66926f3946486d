#!/usr/bin/env bash
# End to end: the real program under Xvfb at 1280 x 1024 without a window manager.
#   start window: fills the screen, the picture ends in its final colours, panels in place
#   Enter -> menu -> entry 1 (Alt+1) -> next step (click on the picture) -> Escape -> menu,
#   whose entry now shows the visited glyph -> Escape -> start window -> "Info zum Programm"
#   (Alt+P) -> back (Escape) -> Escape ends the program with exit code 0.
set -u
programm="$1"
arbeit=$(mktemp -d)
prog=""; xvfb=""
trap 'kill ${prog:-} ${xvfb:-} 2>/dev/null; rm -rf "$arbeit"' EXIT

source "$(dirname "$0")/xserver.sh"
xserver_starten 1280x1024 "$arbeit/xvfb.log" || exit 1
anzeige=$DISPLAY

# The checks read German captions: German is the language where the desktop names none.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
"$programm" 2>"$arbeit/programm.log" &
prog=$!

fehler=0
pruefe() { # name expected actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected $2, got $3"; fehler=1; fi
}
bild() { import -window root "$arbeit/$1.png"; }
pixel() { convert "$arbeit/$1.png" -format "%[pixel:p{$2,$3}]" info: | sed 's/srgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/'; }
# number of pixels of one colour in a screenshot
anzahl() { convert "$arbeit/$1.png" -format %c histogram:info:- | grep -F "($2)" | awk '{s+=$1} END {print s+0}'; }
sichtbar() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
# waits up to 30 s: a busy machine can be slow to start
warte_auf() { for _ in $(seq 300); do [ -n "$(sichtbar "$1")" ] && return 0; sleep 0.1; done; return 1; }
taste() { xdotool key --clearmodifiers "$@" 2>/dev/null; sleep 0.3; }
# repeats a check for up to 20 s (a busy machine can be slow to react)
bis() { for _ in $(seq 40); do "$@" && return 0; sleep 0.5; done; return 1; }
menue_sichtbar() { bild "$1"; [ "$(anzahl "$1" 150,254,73)" -gt 100000 ]; }
menue_weg() { bild "$1"; [ "$(anzahl "$1" 150,254,73)" -lt 1000 ]; }
unsichtbar() { [ -z "$(sichtbar "$1")" ]; }

if ! warte_auf "Satz des Pythagoras"; then
  echo "FAIL the start window did not appear (display $anzeige)"
  kill -0 $prog 2>/dev/null || echo "     the program has ended"
  sed 's/^/     program: /' "$arbeit/programm.log" | head -20
  sed 's/^/     xvfb: /' "$arbeit/xvfb.log" | head -10
  exit 1
fi
fenster=$(sichtbar "Satz des Pythagoras")

# The picture animation takes about three seconds; wait until the red square has its end colour.
for _ in $(seq 60); do
  bild start
  [ "$(pixel start 572 569)" = "255,63,63" ] && break
  sleep 0.5
done
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$fenster")"
pruefe "window fills the screen" "1280x1024" "${WIDTH}x${HEIGHT}"
bild start
[ -n "${E2E_BILD:-}" ] && cp "$arbeit/start.png" "$E2E_BILD"
pruefe "window background" "223,255,159" "$(pixel start 8 500)"
pruefe "picture panel at (32, 134)" "191,255,159" "$(pixel start 42 144)"
pruefe "button panel at (1063, 72)" "191,255,159" "$(pixel start 1236 272)"
pruefe "picture background" "223,255,159" "$(pixel start 395 156)"
pruefe "square on the hypotenuse, end colour" "255,63,63" "$(pixel start 572 569)"
pruefe "triangle, end colour" "223,255,63" "$(pixel start 710 491)"

# Enter: the proof menu (its selection panel is $49FE96).
xdotool windowfocus --sync "$fenster" 2>/dev/null
taste Return
bis menue_sichtbar menue1 && echo "ok   Enter opens the menu" || { echo "FAIL Enter did not open the menu"; fehler=1; }
sleep 0.5
bild menue1

# Entry 1 by its accelerator, then one step by a click on the picture.
taste alt+1
if warte_auf "Ergänzungsgleichheit"; then
  echo "ok   Alt+1 opens proof 1"
  sleep 1
  bild beweis0
  xdotool mousemove 640 500 click 1
  mehr_rot() { bild beweis1; [ "$(anzahl beweis1 255,63,63)" -gt "$(anzahl beweis0 255,63,63)" ]; }
  bis mehr_rot && echo "ok   step 1 draws the red square" || { echo "FAIL step 1 drew no red square"; fehler=1; }
else
  echo "FAIL Alt+1 did not open proof 1"; fehler=1
fi

# Escape: back to the menu; the visited entry shows the bright glyph (a small change only).
taste Escape
bis unsichtbar "Ergänzungsgleichheit" && echo "ok   proof window hidden" || { echo "FAIL the proof window is still shown"; fehler=1; }
bis menue_sichtbar menue2
sleep 0.5
bild menue2
unterschied=$(compare -metric AE "$arbeit/menue1.png" "$arbeit/menue2.png" null: 2>&1 | cut -d' ' -f1)
if [ "${unterschied%.*}" -gt 0 ] && [ "${unterschied%.*}" -lt 5000 ]; then
  echo "ok   the visited entry's glyph changed ($unterschied pixels)"
else
  echo "FAIL the menu should differ only by the visited glyph, $unterschied pixels differ"; fehler=1
fi

# Escape: the start window again, which replays its picture.
taste Escape
bis menue_weg start2 && echo "ok   Escape closes the menu" || { echo "FAIL the menu is still shown"; fehler=1; }

# Information on the program (Alt+P), then back with Escape.
taste alt+p
if warte_auf "Info zur Geschichte"; then echo "ok   Alt+P opens the information window"; else echo "FAIL no information window"; fehler=1; fi
taste Escape
bis unsichtbar "Info zur Geschichte" && echo "ok   information window hidden" || { echo "FAIL the information window is still shown"; fehler=1; }

# Escape: the exit button ends the program with exit code 0.
taste Escape
for _ in $(seq 200); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
if kill -0 $prog 2>/dev/null; then
  echo "FAIL Escape did not end the program"; fehler=1
else
  wait $prog; code=$?
  pruefe "exit code after Escape" "0" "$code"
fi
# On a desktop in English the program starts in English.
LANG=en_US.UTF-8 "$programm" 2>>"$arbeit/programm.log" &
prog=$!
if warte_auf "Theorem"; then echo "ok   LANG=en_US.UTF-8: the start window is in English"; else echo "FAIL LANG=en_US.UTF-8: no English start window"; fehler=1; fi
taste Escape
for _ in $(seq 200); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
kill -0 $prog 2>/dev/null && { echo "FAIL Escape did not end the English program"; fehler=1; kill $prog; }
# Qt takes the thread that used it first for the main thread; the program must not let a helper
# thread come first (events, filters and timers of the window would then be another thread's).
pruefe "the application runs in the main thread" 0 "$(grep -c 'not created in the main() thread' "$arbeit/programm.log")"
exit $fehler
