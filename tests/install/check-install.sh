#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there:
#   check-install.sh CMAKE BUILD_DIR
# the program, the help page (every local link and picture resolving), the desktop entry
# (desktop-file-validate) and the icons in the hicolor theme.
set -uo pipefail
cmake="$1"
build="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; rm -f "$prefix.log"
  echo "FAULT: cmake --install failed"
  exit 1
fi
rm -f "$prefix.log"

[ -x "$prefix/bin/pelmora" ] || fault "no program at bin/pelmora"

page="$prefix/share/pelmora/help/pelmora.html"
python3 "$here/check_help_page.py" "$page" || fault "the installed help page"

entry="$prefix/share/applications/pelmora.desktop"
if [ ! -f "$entry" ]; then
  fault "no desktop entry at share/applications/pelmora.desktop"
elif ! command -v desktop-file-validate >/dev/null 2>&1; then
  fault "desktop-file-validate is not installed (Debian package desktop-file-utils)"
else
  out=$(desktop-file-validate "$entry" 2>&1) || fault "desktop-file-validate: $out"
  [ -z "$out" ] || fault "desktop-file-validate has remarks: $out"
  for key in 'Name=Pelmora' 'Exec=pelmora' 'Icon=pelmora' 'Categories=Office;' 'Type=Application'; do
    grep -qx "$key" "$entry" || fault "the desktop entry lacks the line $key"
  done
  grep -q '^Comment=.' "$entry" || fault "the desktop entry has no comment"
  # The program reads no file names from its command line, so the entry passes none.
  grep '^Exec=' "$entry" | grep -q '%[fFuU]' && fault "the desktop entry passes file arguments"
fi

svg="$prefix/share/icons/hicolor/scalable/apps/pelmora.svg"
png="$prefix/share/icons/hicolor/48x48/apps/pelmora.png"
if [ ! -f "$svg" ]; then fault "no scalable icon at share/icons/hicolor/scalable/apps/pelmora.svg"
else grep -q '<svg' "$svg" || fault "the scalable icon is not an SVG picture"; fi
if [ ! -f "$png" ]; then fault "no 48 px icon at share/icons/hicolor/48x48/apps/pelmora.png"
else
  size=$(python3 -c 'import struct,sys; h=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", h[16:24]) if h[:8]==b"\x89PNG\r\n\x1a\n" else "none")' "$png")
  [ "$size" = "48x48" ] || fault "the 48 px icon is $size"
fi

if [ "$faults" -ne 0 ]; then echo "$faults faults"; exit 1; fi
echo "install into a scratch prefix: program, help page, desktop entry and icons in place"
