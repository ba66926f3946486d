#!/usr/bin/env bash
# Without a display the program says so in one line and exits with 1 (no abort, no advice to
# reinstall): with no DISPLAY at all, and with a DISPLAY where no server answers.
# usage: ohne_anzeige.sh PROGRAM
set -u
programm="$1"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
pruefe() { # name expected actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected '$2', got '$3'"; fehler=1; fi
}
# a display number with no server, no socket and no lock
frei=""
for n in $(seq 90 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { frei=$n; break; }
done
fall() { # name expected-line env...
  local name="$1" zeile="$2"; shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" timeout 30 "$programm" >"$arbeit/aus" 2>"$arbeit/fehler"
  pruefe "$name: exit code" 1 "$?"
  pruefe "$name: one line on stderr" "$zeile" "$(grep -v '^QStandardPaths:' "$arbeit/fehler")"
  pruefe "$name: nothing on stdout" "" "$(cat "$arbeit/aus")"
}
fall "no DISPLAY" "pythagoras: cannot open the display: no DISPLAY is set (start it on a desktop)"
fall "DISPLAY :$frei without a server" "pythagoras: cannot open the display \":$frei\"" DISPLAY=":$frei"
exit "$fehler"
