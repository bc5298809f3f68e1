#!/usr/bin/env bash
# Builds Climora and starts it. Any arguments are passed on: a weather file to open, or --help.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target climora
exec build/src/climora "$@"
