// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the characters under a drill's tick or cross read, from two renders of the same exercise:
// one without the mark and one with it. The ink pixels that count are those of exactly the ink's
// colour without the mark that have a pixel the mark changed within `reach` design pixels: the
// characters the mark crosses or passes close by. Each must keep its colour, and the pixels just
// around it (within `ring`) that were its background before the mark must still set it off.

#include "platform/Contrast.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace tallix::test {

struct InkUnderMark
{
    int inkPixels = 0;      // ink pixels the mark crosses or passes close by
    int changedInk = 0;     // of them, how many the mark drew over
    double lowestRing = 21; // the lowest contrast of the ink against its background ring, with the mark
};

// `within`: where the characters stand, in design pixels; `without`: what is drawn in the ink's
// colour there but is no character (a rule, an underline).
inline InkUnderMark MeasureInkUnderMark(const QImage& unmarked, const QImage& marked, const QColor& ink,
                                        const std::vector<QRect>& within,
                                        const std::vector<QRect>& without = {}, int reach = 8, int ring = 2)
{
    InkUnderMark result;
    if (unmarked.size() != marked.size())
        return result;
    const qreal ratio = unmarked.devicePixelRatio();
    auto toDevice = [&](const QRect& r) {
        return QRect(QPoint(qFloor(r.left() * ratio), qFloor(r.top() * ratio)),
                     QPoint(qCeil((r.right() + 1) * ratio) - 1, qCeil((r.bottom() + 1) * ratio) - 1))
            .intersected(unmarked.rect());
    };
    QRegion counted;
    for (const QRect& r : within)
        counted += toDevice(r);
    for (const QRect& r : without)
        counted -= toDevice(r);
    const int deviceReach = qCeil(reach * ratio);
    const int deviceRing = qCeil(ring * ratio);
    const QRgb inkRgb = ink.rgb();
    // Which pixels the mark changed, summed over rectangles so that a neighbourhood is one look-up.
    const int w = unmarked.width();
    const int h = unmarked.height();
    std::vector<int> changed(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y * (w + 1) + x); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            changed[at(x + 1, y + 1)] = changed[at(x, y + 1)] + changed[at(x + 1, y)] - changed[at(x, y)] +
                                        (unmarked.pixel(x, y) != marked.pixel(x, y) ? 1 : 0);
    auto changedAround = [&](int x, int y, int r) {
        const int x0 = std::max(0, x - r), y0 = std::max(0, y - r);
        const int x1 = std::min(w, x + r + 1), y1 = std::min(h, y + r + 1);
        return changed[at(x1, y1)] - changed[at(x0, y1)] - changed[at(x1, y0)] + changed[at(x0, y0)];
    };
    for (const QRect& area : counted) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if ((unmarked.pixel(x, y) & 0xFFFFFFu) != (inkRgb & 0xFFFFFFu) ||
                    changedAround(x, y, deviceReach) == 0)
                    continue;
                ++result.inkPixels;
                if ((marked.pixel(x, y) & 0xFFFFFFu) != (inkRgb & 0xFFFFFFu))
                    ++result.changedInk;
                for (int dy = -deviceRing; dy <= deviceRing; ++dy) {
                    for (int dx = -deviceRing; dx <= deviceRing; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        // Only what set the ink off before the mark counts: its own soft edge never did.
                        const QColor before = QColor::fromRgb(unmarked.pixel(nx, ny));
                        if (platform::ContrastRatio(ink, before) < platform::kReadableContrast)
                            continue;
                        result.lowestRing =
                            std::min(result.lowestRing,
                                     platform::ContrastRatio(ink, QColor::fromRgb(marked.pixel(nx, ny))));
                    }
                }
            }
        }
    }
    return result;
}

} // namespace tallix::test
