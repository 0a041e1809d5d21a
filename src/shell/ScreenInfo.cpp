// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "shell/ScreenInfo.h"

namespace tallix::shell {

// Computes how a screen slides: the step widths of a slide, the distances in and out from the
// screens' and frame's rectangles, and the unit step of travel. It also converts dialog units to
// pixels.
std::vector<int> SlideSteps(int distance, const Easing& easing)
{
    std::vector<int> steps;
    int s = 0;
    int v = 0;
    int k = 1;
    // The loop stops once the sum reaches or passes the distance; a distance of zero or less gives
    // no steps.
    while (s < distance) {
        // Easing A: steps of 1 for the first 10 pixels, then widths growing by 2, 4, 7, 11, ... up
        // to 150 pixels (46 by s = 184), then constant. Within 150 pixels of the end the widths
        // shrink by a falling amount (36, 27, 19, 12, 6, 1) and stay at 1.
        if (easing.typeA) {
            if (s < 10) {
                v = 1;
            } else if (s < 150) {
                v = v + k;
                k = k + 1;
            } else if (distance - s < 150 && v > 1) {
                v = v - k;
                k = k - 1;
            }
        } else {
            // Easing B: width 1 before t0, one more per step until t, one less per step within t
            // of the end, never below 1.
            if (s < easing.t0)
                v = 1;
            else if (s < easing.t)
                v = v + 1;
            else if (distance - s < easing.t && v > 1)
                v = v - 1;
        }
        steps.push_back(v);
        s += v;
    }
    return steps;
}

int SlideInDistance(Side enterFrom, const QRect& menu, const QRect& frame)
{
    const int menuRight = menu.x() + menu.width();
    const int menuBottom = menu.y() + menu.height();
    const int frameRight = frame.x() + frame.width();
    const int frameBottom = frame.y() + frame.height();
    switch (enterFrom) {
    case Side::Left:
        // With menu and frame both at (0, 0, 981, 699), entering from the left travels 981 pixels.
        return menuRight - frame.x();
    case Side::Top:
        return menuBottom - frame.y();
    case Side::Right:
        return frameRight - menu.x();
    case Side::Bottom:
        return frameBottom - menu.y();
    }
    // Reached only for a value outside the four sides.
    return 0;
}

int SlideOutDistance(Side leaveToward, const QRect& screen, const QRect& frame)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    const int frameBottom = frame.y() + frame.height();
    switch (leaveToward) {
    case Side::Left:
        return screenRight - frame.x();
    case Side::Top:
        return screenBottom - frame.y();
    // The card game measures its way out from the frame's left edge too.
    case Side::Right:
        return screenRight - frame.x();
    case Side::Bottom:
        return frameBottom - screen.y();
    }
    return 0;
}

QPoint EnterDirection(Side enterFrom)
{
    switch (enterFrom) {
    case Side::Left:
        return {1, 0};
    case Side::Top:
        return {0, 1};
    case Side::Right:
        return {-1, 0};
    case Side::Bottom:
        return {0, -1};
    }
    return {};
}

QPoint LeaveDirection(Side leaveToward)
{
    // Leaving toward the left moves (-1, 0), the reverse of entering from the left.
    return -EnterDirection(leaveToward);
}

QPoint DialogUnitsToPixels(const QPoint& units)
{
    // Integer division truncates: (10, 10) units become (15, 16) pixels, 130 / 8 giving 16.
    return {units.x() * 6 / 4, units.y() * 13 / 8};
}

QRect DialogUnitsToPixels(const QRect& units)
{
    // The size is scaled on its own rather than from the scaled corners, so its rounding does not
    // depend on the position.
    return {DialogUnitsToPixels(units.topLeft()), QSize(units.width() * 6 / 4, units.height() * 13 / 8)};
}

} // namespace tallix::shell
