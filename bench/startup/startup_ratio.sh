#!/usr/bin/env bash
# Times start-up as a user sees it: the whole process, from launch to the first painted frame of the main
# window, for climora opening a year file with a settings file present and for a bare Qt main window of
# the same size (bench/startup/bare_window.cpp). Both are launched in turns, on the offscreen platform and,
# when a display is there, on X; the median of each and their ratio are printed.
#
#   bench/startup/startup_ratio.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
runs=${2:-15}
climora_exe=$build_dir/src/climora
bare_exe=$build_dir/bench/bare_window
for exe in "$climora_exe" "$bare_exe"; do
  [[ -x $exe ]] || { echo "missing $exe: build the 'climora' and 'bare_window' targets first" >&2; exit 2; }
done

# climora keeps its settings beside the program when that folder is writable: a private copy of the
# program (and its modules) gets its own settings file, and the developer's own settings stay untouched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$climora_exe" "$work/climora"
# The modules are found beside the program.
cp "$build_dir"/src/libclimora-*.so "$work/"
year_file=$source_dir/tests/data/seattle-2012.ftw
printf '"%s"\n"%s"\n""\n""\n2\n' "$year_file" "$source_dir/tests/data/seattle-2013.ftw" > "$work/climor35.ini"

# One launch in milliseconds; the program ends itself after its first frame.
launch_ms() {
  local start=$EPOCHREALTIME
  CLIMORA_EXIT_AFTER_FIRST_FRAME=1 "$@" >/dev/null 2>"$work/stderr" || { echo "failed: $*" >&2; cat "$work/stderr" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo $(( (${end/./} - ${start/./}) / 1000 ))
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure() {
  local platform=$1 ours=() bare=()
  export QT_QPA_PLATFORM=$platform
  # Warm the caches; a display that has just been started may need a moment before it takes clients.
  for ((i = 0; i < 50; i++)); do
    CLIMORA_EXIT_AFTER_FIRST_FRAME=1 "$bare_exe" >/dev/null 2>&1 && break
    sleep 0.1
  done
  launch_ms "$bare_exe" >/dev/null && launch_ms "$work/climora" "$year_file" >/dev/null
  for ((i = 0; i < runs; i++)); do
    bare+=("$(launch_ms "$bare_exe")")
    ours+=("$(launch_ms "$work/climora" "$year_file")")
  done
  local m_ours m_bare
  m_ours=$(printf '%s\n' "${ours[@]}" | median)
  m_bare=$(printf '%s\n' "${bare[@]}" | median)
  awk -v p="$platform" -v o="$m_ours" -v b="$m_bare" -v n="$runs" \
    'BEGIN {printf "%-10s climora %6.1f ms   bare window %6.1f ms   ratio %.2f   (median of %d)\n", p, o, b, o / b, n}'
}

measure offscreen
if [[ -n ${DISPLAY:-} ]]; then
  # An X server with no client left resets itself and refuses connections meanwhile (a bare Xvfb does);
  # one client kept connected makes it behave as a desktop session does.
  if command -v xprop >/dev/null; then xprop -root -spy >/dev/null 2>&1 & keeper=$!; fi
  measure xcb
  [[ -n ${keeper:-} ]] && kill "$keeper"
else
  echo "xcb        no display (run under xvfb-run to measure on X)"
fi
