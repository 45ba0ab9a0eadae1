#!/usr/bin/env bash
# Builds the project-file parser's fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it (60 seconds unless FUZZ_SECONDS says otherwise).
# Separate from the normal build and from .ci/run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
mkdir -p "$out/corpus" "$out/artifacts"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install -y clang libclang-rt-14-dev" >&2
  exit 1
fi

sources=(
  "$root/fuzz/fuzz_project_load.cpp"
  "$root/src/app/ProjectFile.cpp"
  "$root/src/model/ObjectRecord.cpp"
  "$root/src/model/SerialGlobals.cpp"
  "$root/src/platform/AnsiText.cpp"
  "$root/src/platform/AtomicFile.cpp"
  "$root/src/platform/BinaryRecord.cpp"
  "$root/src/platform/Rounding.cpp"
)
# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" $(pkg-config --cflags Qt6Core) \
  "${sources[@]}" $(pkg-config --libs Qt6Core) -o "$out/fuzz_project_load"

# Seeds: an empty design, and a small design with both settings records.
python3 - "$out/corpus" <<'PY'
import struct, sys, os
def rec(kind, x=0.0, y=0.0, w=0.0, h=0.0, text=b"", style=0, font=b"", size=0.0, f1=0, f2=0, color=0, extra=0):
    return (struct.pack("<ffddh", x, y, w, h, kind) + text.ljust(250, b" ")[:250] + struct.pack("<h", style)
            + font.ljust(35, b" ")[:35] + struct.pack("<dhhIi", size, f1, f2, color, extra))
serial = rec(-2, w=6.0, h=1001.0, text=b"SN", style=1001, font=b"10", size=1.0, f1=-1, color=35, extra=15)
merge = rec(-1, text=b"/data/list.csv", style=1, color=0, extra=-1)
objects = (rec(3, 5, 6, 30, 8, b"Hello [#SRNO]", 0, b"Liberation Sans", 12.0, -1, 0, 255)
           + rec(1, 1, 1, 40, 15, b"0360002914", 0, b"Liberation Sans", 9.0, -1)
           + rec(20, 2, 2, 20, 12, b"Name", 3, b"", 10.0, 0, -1, 0, 105)
           + rec(11, 0, 0, 10, 10, b"", 2, b"", 0.0, 0, 0, 0, -1)
           + rec(2, 0, 0, 10, 10, b"/tmp/logo.jpg"))
out = sys.argv[1]
open(os.path.join(out, "empty.pmp"), "wb").write(serial + merge)
open(os.path.join(out, "design.pmp"), "wb").write(objects + serial + merge)
PY

cd "$out"
./fuzz_project_load -max_total_time="$seconds" -max_len=8000 -artifact_prefix="$out/artifacts/" \
  -print_final_stats=1 corpus
