#!/usr/bin/env bash
# Builds the fuzz targets of the paste parsers and the data-file readers with
# clang's libFuzzer, AddressSanitizer and UBSan, and runs each for a bounded
# time (FUZZ_SECONDS, 60 by default) from the committed seed corpus. New
# inputs go to a scratch copy of the corpus, so the committed one stays
# small. Any crash, sanitizer report or hang fails the script.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
out=${FUZZ_BUILD:-$here/build-fuzz}
cxx=${CXX_FUZZ:-clang++}
mkdir -p "$out"

pure_sources=(
  "$here/ui/text/sjis.cpp" "$here/ui/text/full_width.cpp" "$here/ui/text/number_reader.cpp"
  "$here/ui/text/number_format.cpp"
  "$here/twosample/value_limits.cpp" "$here/twosample/paste_parser.cpp" "$here/twosample/data_file.cpp"
  "$here/quadrix/count_rules.cpp" "$here/quadrix/paste_block.cpp" "$here/quadrix/table_data_file.cpp"
)
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -I"$here")

for target in paste_parser data_file quadrix_paste_block quadrix_table_file; do
  "$cxx" "${flags[@]}" "$here/fuzz/${target}_fuzz.cpp" "${pure_sources[@]}" -o "$out/${target}_fuzz"
done

run() {
  local target=$1 corpus=$2
  local scratch="$out/corpus-$target"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  cp "$here/fuzz/corpus/$corpus"/* "$scratch"/
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$out/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -artifact_prefix="$out/$target-" "$scratch"
}
run paste_parser paste
run data_file data_file
run quadrix_paste_block quadrix_paste_block
run quadrix_table_file quadrix_table_file
