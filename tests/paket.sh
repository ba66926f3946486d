#!/usr/bin/env bash
# The Debian package: builds it with cpack from the build directory (into a scratch directory)
# and checks
#   - its files: exactly the program, the desktop entry, the icon in every size and as SVG, the
#     AppStream metadata, the manual page and the changelog and copyright file (no tests, no
#     tools), each the same as in the source tree, every PNG as large as its directory says;
#   - its control fields: name, version (= newest release in the metadata and in the
#     changelog), section, maintainer, description and the dependencies (Qt 6 runtime, fonts);
#   - lintian: no error, no warning, and the program hardened and stripped as Debian's own;
#   - the desktop entry with desktop-file-validate and the metadata with appstreamcli, and that
#     they name each other, the program and the icon consistently;
#   - the packaged program under Xvfb: its window class is the desktop entry's StartupWMClass
#     and its window carries the icon.
# usage: paket.sh BUILD_DIR SOURCE_DIR
set -u
bau=$(cd "$1" && pwd)
quelle=$(cd "$2" && pwd)
id=de.pythagoras.Beweise
groessen=(16 24 32 48 64 128 256)
arbeit=$(mktemp -d)
prog=""; xvfb=""
trap 'kill ${prog:-} ${xvfb:-} 2>/dev/null; rm -rf "$arbeit"' EXIT

fehler=0
pruefe() { # name expected actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected '$2', got '$3'"; fehler=1; fi
}
enthaelt() { # name haystack needle
  if grep -qE -- "$3" <<<"$2"; then echo "ok   $1"; else echo "FAIL $1: '$3' not in '$2'"; fehler=1; fi
}

if ! cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1; then
  echo "FAIL cpack -G DEB"
  sed 's/^/     cpack: /' "$arbeit/cpack.log" | tail -20
  exit 1
fi
debs=("$arbeit"/paket/pythagoras_*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL expected one pythagoras_*.deb, found: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}
echo "     package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# --- files
erwartet=("./usr/bin/pythagoras" "./usr/share/applications/$id.desktop"
          "./usr/share/metainfo/$id.metainfo.xml"
          "./usr/share/icons/hicolor/scalable/apps/$id.svg"
          "./usr/share/man/man1/pythagoras.1.gz"
          "./usr/share/doc/pythagoras/changelog.gz" "./usr/share/doc/pythagoras/copyright")
for n in "${groessen[@]}"; do erwartet+=("./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
dpkg-deb -c "$deb" >"$arbeit/inhalt"
pruefe "only regular files and directories" "" "$(awk '$1 !~ /^[-d]/' "$arbeit/inhalt")"
pruefe "files in the package" "$(printf '%s\n' "${erwartet[@]}" | sort)" \
  "$(awk '$1 ~ /^-/ {print $NF}' "$arbeit/inhalt" | sort)"
pruefe "the program is executable" "-rwxr-xr-x" "$(awk '$NF == "./usr/bin/pythagoras" {print $1}' "$arbeit/inhalt")"

wurzel=$arbeit/wurzel
dpkg-deb -x "$deb" "$wurzel"
gleich() { cmp -s "$1" "$2" && echo gleich || echo verschieden; }
pruefe "desktop entry as in packaging/" gleich "$(gleich "$quelle/packaging/$id.desktop" "$wurzel/usr/share/applications/$id.desktop")"
pruefe "metadata as in packaging/" gleich "$(gleich "$quelle/packaging/$id.metainfo.xml" "$wurzel/usr/share/metainfo/$id.metainfo.xml")"
pruefe "svg icon as in resources/icons/" gleich "$(gleich "$quelle/resources/icons/hicolor/scalable/apps/$id.svg" "$wurzel/usr/share/icons/hicolor/scalable/apps/$id.svg")"
for n in "${groessen[@]}"; do
  png=$wurzel/usr/share/icons/hicolor/${n}x${n}/apps/$id.png
  pruefe "icon ${n}x${n} as in resources/icons/" gleich "$(gleich "$quelle/resources/icons/hicolor/${n}x${n}/apps/$id.png" "$png")"
  enthaelt "icon ${n}x${n} is a ${n} x ${n} PNG with alpha" "$(file -b "$png")" "^PNG image data, $n x $n, 8-bit/color RGBA"
done
pruefe "copyright file as in packaging/" gleich "$(gleich "$quelle/packaging/copyright" "$wurzel/usr/share/doc/pythagoras/copyright")"
pruefe "manual page as in packaging/" gleich "$(gleich "$quelle/packaging/pythagoras.1" <(gzip -dc "$wurzel/usr/share/man/man1/pythagoras.1.gz"))"
enthaelt "the program is a stripped executable" "$(file -b "$wurzel/usr/bin/pythagoras")" "^ELF .*executable.*, stripped$"

# --- control fields
feld() { dpkg-deb -f "$deb" "$1"; }
version=$(feld Version)
pruefe "package name" pythagoras "$(feld Package)"
pruefe "section" education "$(feld Section)"
pruefe "architecture" "$(dpkg --print-architecture)" "$(feld Architecture)"
enthaelt "maintainer" "$(feld Maintainer)" '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$'
beschreibung=$(feld Description)
pruefe "description, first line" "Animated proofs and pictures of the Pythagorean theorem" "$(head -n1 <<<"$beschreibung")"
enthaelt "description, long text" "$(tail -n +2 <<<"$beschreibung")" "^ A teaching program for pupils and teachers"
pruefe "file name" "pythagoras_${version}_$(feld Architecture).deb" "$(basename "$deb")"
abh=$(feld Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 fonts-comic-neue fonts-dejavu-core; do
  enthaelt "depends on $p" "$abh" "(^|, )$p( \(|,|$)"
done
# libqt6gui6 is named for its JPEG image plugin too: the portraits are JPEG.
pruefe "the JPEG image plugin comes with libqt6gui6" libqt6gui6 \
  "$(dpkg -S "$(find /usr/lib -path '*/qt6/plugins/imageformats/libqjpeg.so' | head -n1)" | cut -d: -f1)"

# --- desktop entry and metadata
desktop=$wurzel/usr/share/applications/$id.desktop
meta=$wurzel/usr/share/metainfo/$id.metainfo.xml
if desktop-file-validate "$desktop" >"$arbeit/dfv" 2>&1 && [ ! -s "$arbeit/dfv" ]; then
  echo "ok   desktop-file-validate"
else
  echo "FAIL desktop-file-validate"; sed 's/^/     /' "$arbeit/dfv"; fehler=1
fi
if appstreamcli validate --no-net "$meta" >"$arbeit/asv" 2>&1; then
  echo "ok   appstreamcli validate"
else
  echo "FAIL appstreamcli validate"; sed 's/^/     /' "$arbeit/asv"; fehler=1
fi
eintrag() { grep -m1 "^$1=" "$desktop" | cut -d= -f2-; }
pruefe "desktop Name" "Satz des Pythagoras" "$(eintrag Name)"
pruefe "desktop Name[en]" "Pythagorean Theorem" "$(eintrag 'Name\[en\]')"
pruefe "desktop Exec is the packaged program" "/usr/bin/pythagoras" "/usr/bin/$(eintrag Exec)"
pruefe "desktop Icon is the application id" "$id" "$(eintrag Icon)"
pruefe "desktop Categories" "Education;Math;" "$(eintrag Categories)"
xml() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$meta" | head -n1; }
pruefe "metadata id" "$id" "$(xml id)"
pruefe "metadata launchable is the desktop entry" "$id.desktop" "$(xml launchable)"
pruefe "newest release in the metadata is the package version" "$version" \
  "$(grep -m1 -o '<release version="[^"]*"' "$meta" | cut -d'"' -f2)"
gzip -dc "$wurzel/usr/share/doc/pythagoras/changelog.gz" >"$arbeit/changelog"
pruefe "newest changelog entry is the package version" "$version" "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)"
pruefe "newest changelog entry is the maintainer's" "$(feld Maintainer)" "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Maintainer)"

# --- lintian, with its pedantic and informational tags shown. An error or a warning fails the
# test, and so does a tag for a hardening flag the program lacks or for a section that a stripped
# program should not keep. The sanitizer build (PYTH_SANITIZE=ON) leaves out _FORTIFY_SOURCE,
# whose checks AddressSanitizer makes itself: there hardening-no-fortify-functions is expected.
# (Run as root, lintian only says that it would rather not be.)
lintian --pedantic -I --fail-on error,warning "$deb" >"$arbeit/lintian" 2>"$arbeit/lintian.err"
lintian_rc=$?
sed 's/^/     lintian: /' "$arbeit/lintian"
grep -v 'running with root privileges is not recommended' "$arbeit/lintian.err" | sed 's/^/     lintian (stderr): /'
pruefe "lintian: no error, no warning" 0 "$lintian_rc"
erlaubt='^$'
grep -q '^PYTH_SANITIZE:BOOL=ON$' "$bau/CMakeCache.txt" && erlaubt=' hardening-no-fortify-functions '
pruefe "lintian: hardened and stripped" "" \
  "$(grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section) ' "$arbeit/lintian" | grep -vE -- "$erlaubt")"

# --- the packaged program under Xvfb
source "$(dirname "$0")/xserver.sh"
xserver_starten 1280x1024 "$arbeit/xvfb.log" || exit 1
"$wurzel/usr/bin/pythagoras" >"$arbeit/programm.log" 2>&1 &
prog=$!
fenster=""
# Up to two minutes: a sanitizer build beside other tests on a busy machine starts slowly; a
# program that ends meanwhile fails at once.
for _ in $(seq 1200); do
  fenster=$(xdotool search --onlyvisible --name "^Satz des Pythagoras$" 2>/dev/null | head -n1)
  [ -n "$fenster" ] && break
  kill -0 "$prog" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$fenster" ]; then
  echo "FAIL the packaged program's window did not appear"
  sed 's/^/     program: /' "$arbeit/programm.log" | head -20
  exit 1
fi
# WM_CLASS(STRING) = "instance", "class"
klasse=$(xprop -id "$fenster" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
pruefe "window class is the desktop entry's StartupWMClass" "$(eintrag StartupWMClass)" "$klasse"
# _NET_WM_ICON: width, height, then width * height ARGB values, for every size. The program sets
# its icon right after the start window's first paint, so it may come a moment after the window
# (up to 20 s: a sanitizer build is slow).
for _ in $(seq 200); do
  xprop -id "$fenster" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | grep -q '= *[0-9]' && break
  sleep 0.1
done
xprop -id "$fenster" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' >"$arbeit/symbol"
mapfile -t werte <"$arbeit/symbol"
declare -A symbol_bei=()
i=0
while [ $((i + 1)) -lt ${#werte[@]} ]; do
  symbol_bei["${werte[i]}x${werte[i+1]}"]=$((i + 2))
  i=$((i + 2 + werte[i] * werte[i+1]))
done
pruefe "window icon sizes" "$(printf '%sx%s ' 16 16 24 24 32 32 48 48 64 64 128 128 256 256)" \
  "$(for n in "${groessen[@]}"; do [ -n "${symbol_bei[${n}x${n}]:-}" ] && printf '%sx%s ' "$n" "$n"; done)"
# The window's 16 px icon is the installed one: compare the middle of the hypotenuse square
# (red) and of a leg square (green) with the PNG.
png16=$wurzel/usr/share/icons/hicolor/16x16/apps/$id.png
for punkt in "8 12" "5 5"; do
  read -r x y <<<"$punkt"
  argb=${werte[$((${symbol_bei[16x16]:-0} + y * 16 + x))]:-0}
  fenster_rgb="$(( (argb >> 16) & 255 )),$(( (argb >> 8) & 255 )),$(( argb & 255 ))"
  png_rgb=$(convert "$png16" -format "%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]" info:)
  pruefe "window icon at ($x, $y) is the PNG's colour" "$png_rgb" "$fenster_rgb"
done

exit $fehler
