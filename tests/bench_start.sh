#!/usr/bin/env bash
# Start-up of the program against a bare Qt window, both as whole processes on the same X display,
# alternating A B A B: the wall time from the process start to the first paint of the start window,
# the CPU time spent until then, and the whole run (to the exit right after that paint).
# Reports medians and ratios; it does not fail on a figure.
#   tests/bench_start.sh [BUILD_DIR] [RUNS]      (needs DISPLAY, e.g. under Xvfb 1920x1080)
set -euo pipefail
build=${1:-build}
runs=${2:-20}
prog=$build/pythagoras
leer=$build/tests/bench_leer
# The same bare window with one line of text, where it was built: what text alone costs.
text=$build/tests/bench_leer_text
[ -x "$text" ] || text=
lauf() { # program -> "first-paint-wall-ms cpu-ms total-ms"
  local t0 t1 zeile
  t0=$(date +%s%N)
  zeile=$(PYTHAGORAS_MESSUNG_START=1 "$1" 2>/dev/null | grep '^erstes-bild')
  t1=$(date +%s%N)
  set -- $zeile
  echo "$(( ($2 - t0) / 1000 )) $(( $3 / 1000 )) $(( (t1 - t0) / 1000 ))"
}
: > /tmp/bench_start.p; : > /tmp/bench_start.l; : > /tmp/bench_start.t
for ((i = 0; i < runs; i++)); do
  lauf "$prog" >> /tmp/bench_start.p
  lauf "$leer" >> /tmp/bench_start.l
  [ -z "$text" ] || lauf "$text" >> /tmp/bench_start.t
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
for spalte in 1 2 3; do
  p=$(cut -d' ' -f$spalte /tmp/bench_start.p | median)
  l=$(cut -d' ' -f$spalte /tmp/bench_start.l | median)
  name=$(echo "first-paint-wall cpu-to-first-paint whole-process" | cut -d' ' -f$spalte)
  awk -v n="$name" -v p="$p" -v l="$l" 'BEGIN {printf "%-20s program %7.1f ms   bare window %7.1f ms   ratio %.2f\n", n, p/1000, l/1000, p/l}'
  if [ -n "$text" ]; then
    t=$(cut -d' ' -f$spalte /tmp/bench_start.t | median)
    awk -v n="$name" -v t="$t" -v l="$l" 'BEGIN {printf "%-20s bare window with one line of text %7.1f ms   ratio %.2f\n", n, t/1000, t/l}'
  fi
done
