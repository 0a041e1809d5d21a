// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Fonts by the face names the screens use. One substitution table maps each face to an installed
// family; sizes are points at the screen's 96 dots per inch, so a point size becomes pt * 4 / 3 pixels.

#include <QFont>
#include <QString>

namespace tallix::platform {

// Registers every face of the substitution table with Qt; run once at start-up.
void InstallFontSubstitutions();

// The family that stands in for `face`, or `face` itself when the table has none.
QString SubstituteFamily(const QString& face);

// A font of `face` at `points` points (pixel size points * 4 / 3).
QFont MakeFont(const QString& face, int points, bool bold = false);
// A font of `face` at a size in tenths of a point (pixel size tenths * 4 / 30).
QFont MakeFontTenths(const QString& face, int tenthsOfPoint, bool bold = false);

} // namespace tallix::platform
