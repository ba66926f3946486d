#!/bin/sh
# Writes tests/pruefsummen.txt anew from the drawing of every proof window and lists the lines
# that changed; with DIR, the pictures of those lines go to DIR as PNG (WINDOW-LANG-WxH-STEP.png).
# Look at them before committing the table.
#
#   tests/pruefsummen_erneuern.sh BUILD_DIR [DIR]
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [DIR]" >&2
    exit 2
fi
bau=$1
programm=$bau/tests/test_pruefsummen
tabelle=$(cd "$(dirname "$0")" && pwd)/pruefsummen.txt
if [ ! -x "$programm" ]; then
    echo "$0: $programm is missing; build it first: ninja -C $bau test_pruefsummen" >&2
    exit 2
fi
if [ $# -eq 2 ]; then
    mkdir -p "$2"
    PYTH_PRUEFSUMMEN_BILDER=$(cd "$2" && pwd)
    export PYTH_PRUEFSUMMEN_BILDER
fi
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
status=0
env -u PYTH_FENSTER -u PYTH_FEINHEIT QT_QPA_PLATFORM=offscreen PYTH_PRUEFSUMMEN_ERNEUERN=1 \
    PYTH_PRUEFSUMMEN_DATEI="$tabelle" "$programm" bilder >"$protokoll" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    grep -E '^(FAIL|   Loc|QFATAL|QCRITICAL)' "$protokoll" >&2 || cat "$protokoll" >&2
    echo "$0: the test failed; the table holds only the windows that ran to their end" >&2
    exit 1
fi
aenderungen=$(sed -n 's/^QINFO *: TestPruefsummen::cleanupTestCase() \(new\|changed\|removed\) /\1 /p' "$protokoll")
sed -n 's/^QINFO *: TestPruefsummen::cleanupTestCase() \(wrote .*\)/\1/p' "$protokoll"
if [ -z "$aenderungen" ]; then
    echo "no line changed"
    exit 0
fi
echo "$aenderungen"
echo "$(echo "$aenderungen" | wc -l) lines changed."
if [ -n "${PYTH_PRUEFSUMMEN_BILDER:-}" ]; then
    echo "Look at their pictures in $PYTH_PRUEFSUMMEN_BILDER before committing the table."
else
    echo "Run again with a DIR to get their pictures, and look at them before committing the table."
fi
