// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include <QColor>

namespace tallix::platform {

// The warm cream paper every screen, panel and dialog stands on.
inline const QColor kPaper{0xFF, 0xF8, 0xE7};

// The colour a fraction t of the way from a to b (0 gives a, 1 gives b), for shades and tints
// of a screen's own colours.
inline QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace tallix::platform
