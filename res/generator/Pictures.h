// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The picture families of the library. Each Draw function fills `out` and returns true for
// the ids it owns, and returns false for any other id.

#include "catalogue/PictureCatalogue.h"

#include <QColor>
#include <QImage>

#include <optional>

#include <vector>

namespace tallix::art {

using ButtonSet = tallix::ButtonSkin;

bool DrawButtonPicture(int id, QImage& out); // button faces and masks
// A button face without its caption, and the caption's ink: what a caption's legibility is
// measured with. Nothing for masks, glyph-only buttons and other pictures.
bool DrawButtonFace(int id, QImage& out);
std::optional<QColor> ButtonCaptionInk(int id);
bool DrawScenePicture(int id, QImage& out); // backgrounds, menu base, previews, title strip, tile
bool DrawPrizePicture(int id, QImage& out); // the block game's 21 prize pictures
bool DrawSmallPicture(int id, QImage& out); // stamps, marks, markers, score, bracket, drag bitmap

// Cursor pictures: 32 x 32, black and white on transparent.
QImage DrawCursor(int id);

// The program icon at one square size.
QImage DrawIcon(int size);

} // namespace tallix::art
