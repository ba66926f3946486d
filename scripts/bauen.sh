#!/usr/bin/env bash
# Configures (first time, or when PYTH_WERROR changes) and builds incrementally into build/.
# PYTH_WERROR=ON in the environment makes every compiler warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
streng=${PYTH_WERROR:-OFF}
if [ ! -f build/build.ninja ] || ! grep -q "^PYTH_WERROR:BOOL=$streng\$" build/CMakeCache.txt; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYTH_WERROR="$streng" >/dev/null
fi
cmake --build build -j "$(nproc)"
