#!/usr/bin/env bash
# Every #include of the program's own headers points down the layers:
#   platform < base < player < {windows, proofs, explorations} < app < main.cpp
# A file may include headers of its own folder and of lower layers only; the three window
# folders do not include each other. Prints every upward or sideways include and fails on one.
set -u
cd "$(dirname "$0")/../src"
stufe() {
  case "$1" in
    platform) echo 0 ;; base) echo 1 ;; player) echo 2 ;;
    windows|proofs|explorations) echo 3 ;; app) echo 4 ;; main.cpp) echo 5 ;; *) echo 9 ;;
  esac
}
fehler=0
while IFS= read -r datei; do
  ordner=${datei%%/*}
  s=$(stufe "$ordner")
  if [ "$s" = 9 ]; then echo "unknown layer: $datei"; fehler=1; continue; fi
  while IFS= read -r ziel; do
    zordner=${ziel%%/*}
    [ -e "$ziel" ] || continue            # a Qt or system header
    [ "$zordner" = "$ordner" ] && continue
    zs=$(stufe "$zordner")
    if [ "$zs" -ge "$s" ]; then
      echo "upward include: $datei -> $ziel"
      fehler=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$datei")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
[ "$fehler" = 0 ] && echo "every include points down"
exit "$fehler"
