#!/usr/bin/env bash
# Builds Pelmora and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 4)
cd "$here/build"
status=0
"$here/scripts/with-cups.sh" ctest --output-on-failure -j "$jobs" || status=$?
exit $status
