#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Renders the help page's pictures (data/help/images) from the program itself: the menu and every
# mode's real screen, on an offscreen 1024 x 768 screen with default settings. Run it whenever a
# screen changes, so that the help never shows a screen the program no longer has.
#
#     scripts/render-help-pictures.sh [BUILDDIR]      # BUILDDIR defaults to build/dev
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/dev}
out=$here/data/help/images

cmake --build "$build" --target tallix_help_pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A settings folder of its own: the drills start from their defaults and the user's files stay.
mkdir -p "$out"
XDG_CONFIG_HOME=$scratch HOME=$scratch QT_QPA_PLATFORM=offscreen \
    "$build/bin/tallix_help_pictures" "$out"
