#!/usr/bin/env bash
# The README's table of menu entries stays true: every entry of the menu has a row, a window the
# window set builds names its unit (and that file exists), a window not built yet says so.
# usage: readme_fenster.sh SOURCE_DIR
set -u
quelle="$1"
fehler=0
gebaut=$(grep -o '{"TForm[A-Za-z0-9]*", fabrik<' "$quelle/src/app/Fenster.cpp" | grep -o 'TForm[A-Za-z0-9]*')
eintraege=$(grep -o '"TForm[A-Za-z0-9]*"}' "$quelle/src/windows/UnitAuswahl4.cpp" | grep -o 'TForm[A-Za-z0-9]*')
for k in $eintraege; do
  zeile=$(grep -E "^\| [1-5] \|.*\| \`$k\` \|" "$quelle/README.md")
  if [ -z "$zeile" ]; then echo "FAIL $k: no row in the README's table"; fehler=1; continue; fi
  if grep -qx "$k" <<<"$gebaut"; then
    datei=$(sed -E 's/.*\| `(src\/[^`]*)` \|$/\1/' <<<"$zeile")
    if [ ! -f "$quelle/$datei" ] || [ "$datei" = "$zeile" ]; then echo "FAIL $k is built: its row must name its unit ($zeile)"; fehler=1; fi
  elif ! grep -q '(not built yet)' <<<"$zeile"; then
    echo "FAIL $k is not built: its row must say so"; fehler=1
  fi
done
[ "$fehler" = 0 ] && echo "ok   $(wc -w <<<"$eintraege") menu entries in the README's table"
exit "$fehler"
