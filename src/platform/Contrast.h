// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How well a text colour reads on its fill, as the web's accessibility guidelines measure it:
// the ratio of the two colours' relative luminances, from 1 (the same) to 21 (black on white).
// 4.5 is what ordinary text needs, 3 what large text (24 px, or 19 px bold) needs.
//
// Header-only: the picture generator chooses its button shades with it, too.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tallix::platform {

inline constexpr double kReadableContrast = 4.5;
inline constexpr double kReadableLargeContrast = 3.0;

inline double RelativeLuminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of `ink` over any pixel of `area` in `fill`: how a text anywhere in the area
// reads on it at worst.
inline double LowestContrastOver(const QImage& fill, const QRect& area, const QColor& ink)
{
    double lowest = 21.0;
    const QRect inside = area.intersected(fill.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            lowest = std::min(lowest, ContrastRatio(ink, fill.pixelColor(x, y)));
    return lowest;
}

// The worst contrast of a text against what lies behind it, from two renders of the same thing:
// one with the text and one without (optionally only within an area). Thin strokes of small text
// may never cover a whole pixel: a tolerance per channel then counts the nearly covered ones. The text's
// fully covered pixels are those of exactly the ink's colour; each is compared with the pixel the text hides
// (a fill of the ink's own colour counts as unreadable, as it is). Edge pixels, blends of ink and fill, are
// left out.
struct TextContrast
{
    double lowest = 21.0;
    int inkPixels = 0; // how many pixels were compared; 0 means the text was not found
};

inline TextContrast MeasureTextContrast(const QImage& withText, const QImage& withoutText, const QColor& ink,
                                        const QRect& within = QRect(), int tolerance = 0)
{
    TextContrast result;
    if (withText.size() != withoutText.size())
        return result;
    const QRect area = within.isNull() ? withText.rect() : within.intersected(withText.rect());
    const QRgb inkRgb = ink.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb shown = withText.pixel(x, y);
            if (qAlpha(shown) != 255 || std::abs(qRed(shown) - qRed(inkRgb)) > tolerance ||
                std::abs(qGreen(shown) - qGreen(inkRgb)) > tolerance ||
                std::abs(qBlue(shown) - qBlue(inkRgb)) > tolerance)
                continue;
            ++result.inkPixels;
            result.lowest =
                std::min(result.lowest, ContrastRatio(ink, QColor::fromRgb(withoutText.pixel(x, y))));
        }
    }
    return result;
}

} // namespace tallix::platform
