#!/usr/bin/env bash
# Builds Pelmora and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" pelmora
exec "$here/build/src/pelmora" "$@"
