#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Renders every picture of the media library (with its id, kind and size), every button through
# its mask, the cursors and the icon onto a few PNG pages for review.
#   scripts/contact-sheet.sh OUTDIR [BUILDDIR]
# BUILDDIR defaults to ./build; the media target is built there first.
set -eu
out=${1:?usage: contact-sheet.sh OUTDIR [BUILDDIR]}
build=${2:-build}
cmake --build "$build" --target tallix_resources
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/res/tallix-resgen" contact-sheet "$build/bin/tallixres.rcc" "$out"
