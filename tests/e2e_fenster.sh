#!/usr/bin/env bash
# End to end under a real window manager (openbox on Xvfb, 1280 x 1024): the program is one
# window on the desktop. start -> Return (menu) -> Alt+1 (first proof) -> Return plays step 1 ->
# Escape (menu) -> close box (start page stays, program goes on) ... -> close box on the start
# page ends the program. At every stage the window manager lists exactly one window of the
# program, with the current page's title.
set -u
programm="$1"
export="$2"
arbeit=$(mktemp -d)
prog=""; xvfb=""; wm=""
trap 'kill ${prog:-} ${wm:-} ${xvfb:-} 2>/dev/null; rm -rf "$arbeit"' EXIT

source "$(dirname "$0")/xserver.sh"
xserver_starten 1280x1024 "$arbeit/xvfb.log" || exit 1
# Another window manager by hand: E2E_FENSTERMANAGER="icewm" (or "xfwm4", "dbus-run-session -- mutter --x11")
${E2E_FENSTERMANAGER:-openbox} >"$arbeit/wm.log" 2>&1 &
wm=$!
for _ in $(seq 300); do wmctrl -l >/dev/null 2>&1 && break; sleep 0.1; done
if ! wmctrl -l >/dev/null 2>&1; then
  echo "FAIL the window manager did not start"
  sed 's/^/     window manager: /' "$arbeit/wm.log" | head -5
  exit 1
fi

# The checks read German captions: German is the language where the desktop names none.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
"$programm" 2>"$arbeit/programm.log" &
prog=$!

fehler=0
pruefe() { # name expected actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected '$2', got '$3'"; fehler=1; fi
}
# The program's windows as the window manager lists them: "title" per line. Only the program
# runs on this server; its windows carry the class of its desktop entry.
fenster() { wmctrl -lx 2>/dev/null | awk '$3 ~ /pythagoras/ { $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print }'; }
anzahl() { fenster | grep -c . ; }
# waits up to 60 s (a sanitizer build on a busy machine is slow) until the only window of the
# program has the title
bis_titel() { for _ in $(seq 600); do [ "$(anzahl)" = 1 ] && [ "$(fenster)" = "$1" ] && return 0; sleep 0.1; done; return 1; }
taste() { xdotool key --clearmodifiers "$@" 2>/dev/null; sleep 0.5; }
bild() { import -window root "$arbeit/$1.png"; }
# number of pixels of one colour in a screenshot
farbe() { convert "$arbeit/$1.png" -format %c histogram:info:- | grep -F "($2)" | awk '{s+=$1} END {print s+0}'; }
# the menu is the page with the large green tab area (about 62000 pixels at 1100 x 700)
menue() { bild "$1"; [ "$(farbe "$1" 150,254,73)" -gt 30000 ] && echo menu || echo "not the menu"; }
unterschied() { compare -metric AE "$arbeit/$1.png" "$arbeit/$2.png" null: 2>&1 | cut -d' ' -f1; }
# like pruefe, but asks again for up to 20 s while the answer is not yet the expected one
pruefe_bis() { # name expected command...
  local name="$1" soll="$2" ist; shift 2
  for _ in $(seq 40); do ist=$("$@"); [ "$ist" = "$soll" ] && break; sleep 0.5; done
  pruefe "$name" "$soll" "$ist"
}
stufe() { # name title
  bis_titel "$2"
  pruefe "$1: one program window" 1 "$(anzahl)"
  pruefe "$1: title" "$2" "$(fenster | head -n1)"
}

stufe "start" "Satz des Pythagoras"
id=$(wmctrl -lx | awk '$3 ~ /pythagoras/ { print $1; exit }')
eval "$(xdotool getwindowgeometry --shell "$id")"
pruefe "maximised on the screen" "yes" "$([ "$WIDTH" -ge 1200 ] && [ "$HEIGHT" -ge 900 ] && echo yes || echo "${WIDTH}x${HEIGHT}")"
xdotool windowactivate --sync "$id" 2>/dev/null; sleep 0.3
groesse() { # W H: un-maximised to W x H
  wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz; sleep 0.5
  wmctrl -i -r "$id" -e "0,0,0,$1,$2"; sleep 3
}
maximieren() { wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz; sleep 3; }
# The start page is whole: its picture (the red square) and its panels are drawn.
start_ganz() {
  import -window "$id" "$arbeit/$1.png"
  [ "$(farbe "$1" 255,63,63)" -gt 5000 ] && [ "$(farbe "$1" 191,255,159)" -gt 20000 ] && echo yes || echo no
}
# Un-maximised, the window takes three quarters of the screen (1280 x 1024), centred: the window
# and the frame the window manager adds around it lie on the screen.
wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz; sleep 1
eval "$(xdotool getwindowgeometry --shell "$id")"
rahmen=$(xwininfo -id "$id" -frame 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
# (three quarters of the work area, at least 1000 x 700: 1000 x 768 without a panel)
pruefe "un-maximised: smaller than the screen, at least 1000 x 700" yes "$([ "$WIDTH" -ge 1000 ] && [ "$WIDTH" -lt 1280 ] && [ "$HEIGHT" -ge 700 ] && [ "$HEIGHT" -le 768 ] && echo yes || echo "no (${WIDTH}x${HEIGHT})")"
pruefe "un-maximised: on the screen with its frame" yes "$(set -- $rahmen; [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1280 ] && [ $(($2 + $4)) -le 1024 ] && echo yes || echo "no ($rahmen)")"
# Resized on the start page, the start page is laid out anew, whole, and Return opens the menu.
groesse 1100 700
pruefe_bis "resized start page shows its picture and panels" yes start_ganz start_klein
xdotool windowactivate --sync "$id" 2>/dev/null; sleep 0.3
taste Return
sleep 1
stufe "menu" "Satz des Pythagoras"
pruefe_bis "Return on the resized start page shows the menu" menu menue menue1
# The menu keeps its tab across a new size, and its keys work after it: tab 2, resized, one more
# Ctrl+Tab shows tab 3, Alt+1 opens tab 3's first entry.
taste ctrl+Tab
maximieren
stufe "menu maximised" "Satz des Pythagoras"
taste ctrl+Tab
taste alt+1
stufe "tab 3 kept across the new size: its first entry" "Beweis des Satzes des Pythagoras: nach Zirivaro (2)"
taste Escape
stufe "Escape: menu" "Satz des Pythagoras"
taste ctrl+Tab
taste ctrl+Tab
taste ctrl+Tab
taste alt+1
stufe "proof" "Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (1)"
# Return plays step 1 (the picture changes, the proof stays), and Escape goes back to the menu.
sleep 2
bild schritt0
taste Return
sleep 4
bild schritt1
stufe "after Return the proof is still shown" "Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (1)"
schritt1_anders() { bild schritt1; [ "$(unterschied schritt0 schritt1)" -gt 1000 ] && echo yes || echo no; }
pruefe_bis "Return plays step 1 (the picture changed)" yes schritt1_anders
# Un-maximised to 1024 x 768 the proof lays itself out for that size at the same step: the window
# shows what the export draws for a 1024 x 768 monitor at step 1. Maximised again, the picture
# is the one before.
import -window "$id" "$arbeit/gross1.png"
wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz; sleep 0.5
wmctrl -i -r "$id" -e 0,0,0,1024,768; sleep 3
eval "$(xdotool getwindowgeometry --shell "$id")"
pruefe "un-maximised window size" "1024x768" "${WIDTH}x${HEIGHT}"
"$export" --screen 1024x768 --step 1 --whole-window TFormErgaenzung1Echt "$arbeit/klein_export.png" >/dev/null 2>&1
wie_export() {
  import -window "$id" "$arbeit/klein.png"
  local abw
  abw=$(compare -metric AE -fuzz 2% "$arbeit/klein.png" "$arbeit/klein_export.png" null: 2>&1 | cut -d' ' -f1)
  [ "${abw%.*}" -lt 7864 ] 2>/dev/null && echo yes || echo "no ($abw)"
}
pruefe_bis "at 1024 x 768 the window shows the proof laid out for it (differing pixels below 1 %)" yes wie_export
wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz; sleep 3
import -window "$id" "$arbeit/gross2.png"
# (the slider's tick marks take the colour of the window's activation state: a few pixels)
wie_vorher() { import -window "$id" "$arbeit/gross2.png"; local u; u=$(unterschied gross1 gross2); [ "$u" -lt 50 ] && echo yes || echo "no ($u)"; }
pruefe_bis "maximised again: the picture before" yes wie_vorher
stufe "after resizing the proof is still shown" "Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (1)"
taste Escape
stufe "Escape: menu" "Satz des Pythagoras"
pruefe_bis "Escape in the proof shows the menu" menu menue menue2
# One entry of every other tab: Ctrl+Tab shows the next tab, Alt and the entry's number opens it
# (a window of its own title, still the one program window), Escape comes back to the menu.
# A fifth Ctrl+Tab brings the first tab back.
bis_anderer_titel() { for _ in $(seq 600); do [ "$(anzahl)" = 1 ] && [ "$(fenster)" != "Satz des Pythagoras" ] && return 0; sleep 0.1; done; return 1; }
for reiter in "2 1" "3 1" "4 3" "5 1"; do
  set -- $reiter
  taste ctrl+Tab
  taste "alt+$2"
  bis_anderer_titel
  pruefe "tab $1, entry $2: one program window" 1 "$(anzahl)"
  pruefe "tab $1, entry $2 opens its window ($(fenster | head -n1))" yes "$([ "$(fenster | head -n1)" != "Satz des Pythagoras" ] && echo yes || echo no)"
  if [ "$1" = 5 ]; then
    # A remote's "next" (Return) in the water experiment does not leave it.
    titel=$(fenster | head -n1)
    taste Return
    sleep 1
    pruefe "tab 5: Return stays in the experiment" "$titel" "$(fenster | head -n1)"
  fi
  taste Escape
  stufe "tab $1: Escape, menu" "Satz des Pythagoras"
  pruefe_bis "tab $1: back in the menu" menu menue "menue_reiter$1"
done
# The tree (tab 5, entry 3) grown to generation 8 keeps it across a new size: the window shows
# what the export draws for that state at that size.
taste alt+3
stufe "the tree" "Pythagoras - Blumenkohl"
taste alt+b
sleep 8
groesse 1100 800
eval "$(xdotool getwindowgeometry --shell "$id")"
"$export" --screen "${WIDTH}x${HEIGHT}" --whole-window --state farbe=3,tiefe=8,wachstum=generationen,gen=8 TFormKohl "$arbeit/baum_export.png" >/dev/null 2>&1
wie_baum() {
  import -window "$id" "$arbeit/baum.png"
  local abw
  abw=$(compare -metric AE -fuzz 2% "$arbeit/baum.png" "$arbeit/baum_export.png" null: 2>&1 | cut -d' ' -f1)
  [ "${abw%.*}" -lt $((WIDTH * HEIGHT / 100)) ] 2>/dev/null && echo yes || echo "no ($abw)"
}
pruefe_bis "the tree at ${WIDTH}x${HEIGHT} keeps generation 8 (differing pixels below 1 %)" yes wie_baum
maximieren
taste Escape
stufe "the tree: Escape, menu" "Satz des Pythagoras"
taste ctrl+Tab
taste alt+1
stufe "proof again" "Beweis des Satzes des Pythagoras: Mit Ergänzungsgleichheit (1)"
# The close box of the window manager in a proof goes back to the menu; the program goes on.
wmctrl -ic "$id"; sleep 1
stufe "close box in a proof: menu" "Satz des Pythagoras"
pruefe_bis "the close box in a proof shows the menu" menu menue menue3
pruefe "program still running" yes "$(kill -0 $prog 2>/dev/null && echo yes || echo no)"
taste Escape
stufe "Escape: start page" "Satz des Pythagoras"
pruefe_bis "Escape in the menu shows the start page" "not the menu" menue start
# The start page was built anew for the sizes the proof had: it is whole and answers Return.
pruefe_bis "the start page after the resized proof is whole" yes start_ganz start_wieder
taste Return
pruefe_bis "Return on it shows the menu" menu menue menue4
taste Escape
stufe "Escape: start page again" "Satz des Pythagoras"
wmctrl -ic "$id"
for _ in $(seq 100); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
pruefe "close box on the start page ends the program" no "$(kill -0 $prog 2>/dev/null && echo yes || echo no)"
wait $prog 2>/dev/null; pruefe "exit code" 0 "$?"

if [ "$fehler" != 0 ]; then
  sed 's/^/     program: /' "$arbeit/programm.log" | head -20
fi
exit "$fehler"
