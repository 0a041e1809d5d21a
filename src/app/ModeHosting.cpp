/*
 * Holds the fixed table of the five hosted modes and the arithmetic of sliding a mode screen.
 * FindMode and FindModeByButton look up a row, SlideInDistance and SlideOutDistance measure the
 * travel against the menu or frame rectangle, and the direction helpers give the unit step.
 * SlideSteps splits that travel into per-step widths by the row's easing. Dialog-unit conversion
 * turns the table's template coordinates into pixels.
 */
#include "app/ModeHosting.h"

namespace tallix {

const std::vector<ModeInfo>& Modes()
{
    static const std::vector<ModeInfo> modes = {
        {kModeVerticalDrill, 1008, 115, 1228, 1229, 1227, 1230, "CPrac2Dlg", Side::Left, kEasingA, Side::Left,
         kEasingA, 2, 1095, QRect(537, 400, 71, 18), {1151, 1152, 1153, 0, 1061}, 1149, u"竖式运算"},
        {kModeMixedDrill, 1002, 159, 1086, 1087, 1088, 1082, "CPrac4Dlg", Side::Top, EasingB(15, 231), Side::Top,
         EasingB(10, 210), 2, 1023, QRect(18, 407, 71, 18), {1151, 1152, 1153, 0, 1061}, 1150, u"四则混合运算"},
        {kModeCardGame, 1003, 203, 1089, 1090, 1091, 1083, "CGame1Dlg", Side::Right, kEasingA, Side::Right,
         kEasingA, 1, 1060, QRect(41, 406, 77, 21), {1062, 1063, 1064, 0, 1061}, 1060, u"巧算24点"},
        {kModeChainGame, 1009, 247, 1237, 1238, 1236, 1239, "CGame3Dlg", Side::Bottom, EasingB(10, 210),
         Side::Bottom, EasingB(10, 210), -1, 1140, QRect(10, 399, 71, 18), {1073, 1074, 1075, 0, 1061}, 1232,
         u"乘法接龙"},
        {kModeBlockGame, 1005, 291, 1092, 1093, 1094, 1081, "CGame2Dlg", Side::Left, kEasingA, Side::Left, kEasingA,
         1, 1068, QRect(10, 399, 71, 18), {1073, 1074, 1075, 0, 1061}, 1071, u"等式消除"},
    };
    return modes;
}

const ModeInfo* FindMode(int mode)
{
    for (const ModeInfo& info : Modes()) {
        if (info.mode == mode)
            return &info;
    }
    return nullptr;
}

const ModeInfo* FindModeByButton(int menuButton)
{
    for (const ModeInfo& info : Modes()) {
        if (info.menuButton == menuButton)
            return &info;
    }
    return nullptr;
}

// Each pass picks a width v and adds it to s until s reaches the distance, so a non-positive
// distance gives no steps. With easing A there are ten widths of 1, then v grows by a rising k (2,
// 4, 7, 11, … 46 by s = 184). It holds steady and shrinks once fewer than 150 pixels remain.
std::vector<int> SlideSteps(int distance, const Easing& easing)
{
    std::vector<int> steps;
    int s = 0;
    int v = 0;
    int k = 1;
    while (s < distance) {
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
            // Easing B keeps v at 1 below t0 and adds 1 per step below t. It subtracts 1 once
            // fewer than t pixels remain, never below 1. With a distance of 5 and EasingB(15,
            // 231), the steps are five 1s.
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

// Entering from the left, the screen travels from the frame's left edge to the menu's right edge.
// With the frame at x 0 and a menu at x 100 that is 300 wide, the travel is 400.
int SlideInDistance(Side enterFrom, const QRect& menu, const QRect& frame)
{
    const int menuRight = menu.x() + menu.width();
    const int menuBottom = menu.y() + menu.height();
    const int frameRight = frame.x() + frame.width();
    const int frameBottom = frame.y() + frame.height();
    switch (enterFrom) {
    case Side::Left: return menuRight - frame.x();
    case Side::Top: return menuBottom - frame.y();
    case Side::Right: return frameRight - menu.x();
    case Side::Bottom: return frameBottom - menu.y();
    }
    return 0;
}

// Measured from the screen's own rectangle, because it starts where it was laid out.
int SlideOutDistance(Side leaveToward, const QRect& screen, const QRect& frame)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    const int frameBottom = frame.y() + frame.height();
    switch (leaveToward) {
    case Side::Left: return screenRight - frame.x();
    case Side::Top: return screenBottom - frame.y();
    // The card game measures its way out from the frame's left edge too.
    case Side::Right: return screenRight - frame.x();
    // Leaving toward the bottom, the screen's top must pass the frame's bottom edge.
    case Side::Bottom: return frameBottom - screen.y();
    }
    return 0;
}

QPoint EnterDirection(Side enterFrom)
{
    switch (enterFrom) {
    case Side::Left: return {1, 0};
    case Side::Top: return {0, 1};
    case Side::Right: return {-1, 0};
    case Side::Bottom: return {0, -1};
    }
    // Reached only for a value outside the four sides, giving no movement.
    return {};
}

QPoint LeaveDirection(Side leaveToward)
{
    // Leaving toward the left steps by (-1, 0), the reverse of entering from the left.
    return -EnterDirection(leaveToward);
}

QPoint DialogUnitsToPixels(const QPoint& units)
{
    // Integer division truncates, so (7, 115) becomes (10, 186).
    return {units.x() * 6 / 4, units.y() * 13 / 8};
}

QRect DialogUnitsToPixels(const QRect& units)
{
    // The size is converted separately from the origin, so QRect(537, 400, 71, 18) becomes the
    // origin (805, 650) with the size 106 x 29. Its right edge can differ by a pixel from a
    // converted corner.
    return {DialogUnitsToPixels(units.topLeft()), QSize(units.width() * 6 / 4, units.height() * 13 / 8)};
}

} // namespace tallix
