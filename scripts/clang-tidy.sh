#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Runs clang-tidy with the checks of .clang-tidy over the program's own sources, in parallel,
# using the compilation database of a build folder. Any finding fails the run.
#
#   scripts/clang-tidy.sh BUILD_FOLDER [JOBS]
#
# The libraries that use only the C++ standard library are checked (src/common, src/expr, the
# games' and drills' logic, the tool): 39 files, about 130 s of processor time together, so about
# a minute on two cores. The Qt-side folders (src/app, src/shell, src/platform and the screens,
# near 60 files) are left out: each of their files spends 10 to 25 s of processor time in the Qt
# headers, which would add 10 minutes or more to the test command on two cores.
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
find src/common src/expr src/games src/drills src/records src/classroom src/worksheet src/tool -name '*.cpp' -not -path '*/screen/*' -print0 |
  sort -z |
  xargs -0 -P "$jobs" -n 1 "$tidy" -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
