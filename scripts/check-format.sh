#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# The committed .clang-format is the one style of every C++ file: a file it would change fails the
# run, naming the file and the lines. Format a file with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
format=$(command -v clang-format-14 || command -v clang-format)
find src tests bench fuzz res \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 "$format" --dry-run --Werror
