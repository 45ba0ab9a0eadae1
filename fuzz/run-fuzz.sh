#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs each (60 seconds unless FUZZ_SECONDS says otherwise). Separate from the normal build
# and from .ci/run.
#
#   fuzz/run-fuzz.sh                      every target
#   fuzz/run-fuzz.sh delimited_text ...   the named ones: project_load, delimited_text, access_open
#
# The Access target links the system's libmdb, which is not built with the sanitizers (its source
# archives cannot be fetched here, only its source package's description): they watch the
# program's own code (the database layer checks a file before libmdb reads it) and the library
# calls that the sanitizers intercept, not libmdb's own reads. Its hangs and runaway memory are
# still caught, by libFuzzer's time and memory limits.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
mkdir -p "$out/artifacts"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install -y clang libclang-rt-14-dev" >&2
  exit 1
fi

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(project_load delimited_text access_open)

build() {   # name, pkg-config modules, sources...
  local name="$1" modules="$2"
  shift 2
  # shellcheck disable=SC2046,SC2086
  clang++ -std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" -I"$root/fuzz" $(pkg-config --cflags $modules) \
    "$@" $(pkg-config --libs $modules) -o "$out/fuzz_$name"
}

seed_project_load() {   # an empty design, and a small design with both settings records
  python3 - "$1" <<'PY'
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
}

seed_delimited_text() {   # the first byte chooses comma or tab (bit 0) and quote removal (bit 1)
  printf '\0Name,Town\r\nAnn,"K\xc3\xb6ln, Dom"\r\n\r\nBob,Paris\r\n' >"$1/comma.csv"
  printf '\2\xef\xbb\xbf\nName\tQty\n"x""y"\t5\n  z \t\n' >"$1/tab-mark.txt"
  printf '\1A\tB\tC\nJos\xe9\t1\t2\n' >"$1/windows-1252.txt"
}

seed_access_open() {   # the repository's Access 97 fixture
  cp "$root/tests/fixtures/access/"*.mdb "$1/"
}

common_merge=("$root/fuzz/FuzzSupport.cpp" "$root/src/merge/PopulateRecordset.cpp"
  "$root/src/platform/AccessDatabase.cpp" "$root/src/platform/AnsiText.cpp" "$root/src/platform/DialogService.cpp")

for name in "${targets[@]}"; do
  case "$name" in
  project_load)
    build project_load Qt6Core "$root/fuzz/fuzz_project_load.cpp" "$root/src/app/ProjectFile.cpp" \
      "$root/src/model/ObjectRecord.cpp" "$root/src/model/FieldFormat.cpp" "$root/src/barcode/BarcodeType.cpp" "$root/src/model/SerialGlobals.cpp" "$root/src/model/LabelDocument.cpp" "$root/src/platform/AnsiText.cpp" \
      "$root/src/platform/AtomicFile.cpp" "$root/src/platform/BinaryRecord.cpp" "$root/src/platform/Rounding.cpp"
    max_len=8000 ;;
  delimited_text)
    build delimited_text "Qt6Widgets libmdb" "$root/fuzz/fuzz_delimited_text.cpp" "${common_merge[@]}" \
      "$root/src/merge/DelimitedTextReader.cpp" "$root/src/merge/MergeSource.cpp" "$root/src/platform/AppFolder.cpp" \
      "$root/src/platform/AtomicFile.cpp" "$root/src/model/MergeGlobals.cpp" "$root/src/model/Globals.cpp"
    max_len=4096 ;;
  access_open)
    build access_open "Qt6Widgets libmdb" "$root/fuzz/fuzz_access_open.cpp" "${common_merge[@]}"
    max_len=131072 ;;
  *)
    echo "unknown fuzz target: $name" >&2
    exit 2 ;;
  esac
  corpus="$out/corpus-$name"
  mkdir -p "$corpus"
  "seed_$name" "$corpus"
  (cd "$out" && "./fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=4096 -timeout=20 \
    -artifact_prefix="$out/artifacts/$name-" -print_final_stats=1 "$corpus")
done
