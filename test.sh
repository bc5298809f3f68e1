#!/usr/bin/env bash
# Builds Climora and runs every test, then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them once more; any sanitizer report fails the run. Last, where
# clang and libFuzzer are present, fuzzes each file reader for a short fixed time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIMORA_SANITIZE=ON -DCLIMORA_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Fuzzing: new inputs go to a scratch corpus in build-fuzz; the seed corpus in fuzz/corpus stays as it is.
fuzzer_runtime="$(clang++ -print-runtime-dir 2>/dev/null)/libclang_rt.fuzzer-x86_64.a"
if command -v clang++ >/dev/null && [ -f "$fuzzer_runtime" ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCLIMORA_FUZZ=ON \
    -DCLIMORA_TESTS=OFF -DCLIMORA_BENCHMARKS=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_year_file fuzz_settings fuzz_csv_import fuzz_archive_import \
    fuzz_recovery_copy
  for target in year_file:year settings:settings csv_import:csv archive_import:archive recovery_copy:recovery; do
    name=${target%%:*} corpus=${target##*:}
    mkdir -p "build-fuzz/corpus-$corpus"
    echo "Fuzzing the $corpus reader for 20 seconds"
    build-fuzz/fuzz/fuzz_$name -max_total_time=20 -max_len=40000 -artifact_prefix=build-fuzz/ \
      "build-fuzz/corpus-$corpus" "fuzz/corpus/$corpus" 2>build-fuzz/fuzz_$name.log ||
      { tail -n 30 build-fuzz/fuzz_$name.log; exit 1; }
  done
else
  echo "clang or libFuzzer missing: fuzzing skipped"
fi
