#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's own sources, in parallel,
# using the compilation database of a build folder. Any finding fails the run.
#
#   scripts/clang-tidy.sh BUILD_FOLDER [JOBS]
#
# The libraries that use only the C++ standard library are checked (src/common, src/expr, the
# games' and drills' logic, the tool): each file takes a few seconds. The Qt-side folders
# (src/app, src/shell, src/platform and the screens) are left out of the run: every one of their
# files parses the Qt headers and takes 10 to 25 seconds of processor time, which would make this
# step several times longer than the rest of the sanitizer build's tests together.
set -euo pipefail

build=${1:?usage: scripts/clang-tidy.sh BUILD_FOLDER [JOBS]}
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$build" && pwd)
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

if [ ! -f "$build/compile_commands.json" ]; then
  echo "no compile_commands.json in $build" >&2
  exit 2
fi

cd "$root"
# GCC's own warning options in the database are unknown to clang; the checks are what counts.
find src/common src/expr src/games src/drills src/tool -name '*.cpp' -not -path '*/screen/*' -print0 |
  sort -z |
  xargs -0 -P "$jobs" -n 1 "$tidy" -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
