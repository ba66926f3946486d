#!/usr/bin/env bash
# Under a font configuration that names no font at all, the program still draws every step of a
# proof whose labels are text on the canvas, the start page and the menu, at fineness 2 (the
# screen) and 1: it loads the faces of its packages from their files, or, where those are missing
# too, says so in one line and goes on without glyphs. It never crashes.
# usage: schrift_leer.sh EXPORT
set -u
export_programm="$1"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cat >"$arbeit/leer.conf" <<EOF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig><cachedir>$arbeit/cache</cachedir></fontconfig>
EOF
fehler=0
pruefe() { # name expected actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected '$2', got '$3'"; fehler=1; fi
}
meldung="pythagoras: no usable font found: install fonts-comic-neue and fonts-dejavu-core"
# Runs a command where the font files of the system cannot be seen (a mount namespace of its own).
versteckt() { unshare -rm sh -c 'mount -t tmpfs none /usr/share/fonts && exec "$0" "$@"' "$@"; }
vorsatz=""
fall() { # name expected-stderr export-arguments... (the last one is the output)
  local name="$1" erwartet="$2"; shift 2
  FONTCONFIG_FILE="$arbeit/leer.conf" QT_QPA_PLATFORM=offscreen $vorsatz timeout 120 "$export_programm" "$@" \
    >"$arbeit/aus" 2>"$arbeit/fehler"
  pruefe "$name: exit code" 0 "$?"
  pruefe "$name: stderr" "$erwartet" "$(grep -v '^QStandardPaths:' "$arbeit/fehler")"
  pruefe "$name: pictures written" yes "$([ -n "$(find "${@: -1}" -name '*.png' 2>/dev/null)" ] && echo yes || echo no)"
}
alle_faelle() { # prefix expected-stderr
  rm -rf "$arbeit/bilder" && mkdir "$arbeit/bilder"
  fall "$1start page" "$2" --whole-window TFormMain "$arbeit/bilder/start.png"
  fall "$1menu" "$2" --whole-window TFormAuswahl4 "$arbeit/bilder/menue.png"
  fall "$1proof, every step, fineness 2" "$2" --all --whole-window TFormRavoze1 "$arbeit/bilder/fein"
  fall "$1proof, every step, fineness 1" "$2" --all --raw --whole-window TFormRavoze1 "$arbeit/bilder/klassisch"
}
# The one line is expected only where neither package's files are installed.
erwartet="$meldung"
for datei in /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
  [ -e "$datei" ] && erwartet=""
done
alle_faelle "" "$erwartet"
# Without the packages' files too, where the system lets the test hide them.
if versteckt true 2>/dev/null; then
  vorsatz=versteckt
  alle_faelle "no font files: " "$meldung"
else
  echo "skip no font files: they cannot be hidden here (no mount namespace of its own)"
fi
exit "$fehler"
