#!/usr/bin/env bash
# Configures (first time, or when an option changes) and builds incrementally.
# PYTH_WERROR=ON in the environment makes every compiler warning an error (CI sets it).
# PYTH_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-san/
# instead of build/ (./test --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
streng=${PYTH_WERROR:-OFF}
sanitizer=${PYTH_SANITIZE:-OFF}
ordner=build
[ "$sanitizer" = ON ] && ordner=build-san
if [ ! -f "$ordner/build.ninja" ] || ! grep -q "^PYTH_WERROR:BOOL=$streng\$" "$ordner/CMakeCache.txt" ||
   ! grep -q "^PYTH_SANITIZE:BOOL=$sanitizer\$" "$ordner/CMakeCache.txt"; then
  cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYTH_WERROR="$streng" \
        -DPYTH_SANITIZE="$sanitizer" >/dev/null
fi
cmake --build "$ordner" -j "$(nproc)"
