#!/usr/bin/env bash
# Takes the help page's pictures anew: starts a private X server (Xvfb) with the openbox
# window manager, runs the help-shots tool of the build and writes help/images/.
#   scripts/help-shots.sh [OUT_DIR]
# Needs the Debian packages xvfb and openbox, and a build (cmake --build build).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$here/help/images}"
tool="$here/build/tests/help-shots"
[ -x "$tool" ] || { echo "help-shots: build the tests first (cmake --build build)"; exit 1; }
scratch=$(mktemp -d /tmp/pelmora-shots.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" HOME="$scratch"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$0" "$1"
  status=$?
  kill $wm 2>/dev/null
  exit $status' "$tool" "$out"
