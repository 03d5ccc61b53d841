#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the game, its tools and its tests. Needs the release
# build's compile commands, which ./play or ./check leave behind.
#
#   scripts/tidy.sh [PATH...]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

[[ -f build/release/compile_commands.json ]] || cmake --preset release --log-level=WARNING
if (($# == 0)); then
    set -- src tools tests
fi
run-clang-tidy -p build/release -j "$(nproc)" -quiet "${@/#/$PWD/}"
