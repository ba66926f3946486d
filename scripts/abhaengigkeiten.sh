#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian 12, once.
set -euo pipefail
# The last row is for the Debian package and its test: dpkg-shlibdeps and file for cpack (and
# dpkg-parsechangelog for the test), the validators of the desktop entry and the AppStream
# metadata, and lintian (which brings man-db to check the manual page).
pakete=(build-essential cmake ninja-build lld qt6-base-dev qt6-image-formats-plugins libfontconfig-dev
        fonts-comic-neue fonts-dejavu-core xvfb x11-utils xdotool imagemagick openbox wmctrl
        dpkg-dev file desktop-file-utils appstream lintian)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
