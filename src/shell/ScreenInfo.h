// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What a mode screen says about itself to whoever hosts it: its mode, the side it slides in
// from and out toward with their easings, the timer the back operation stops, its back button and
// its background picture. Each screen class declares its own.

#include "catalogue/MediaNames.h"
#include "shell/Mode.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

namespace tallix::shell {

// The side of the frame a screen comes in from or leaves toward.
enum class Side
{
    Left,
    Top,
    Right,
    Bottom
};

// What the back operation stops before the screen slides out.
enum class BackStop
{
    Nothing,
    Clock, // the screen's clock (ModeScreen::StopClock)
};

// Easing A, or B(t0, t) when `typeA` is false.
struct Easing
{
    bool typeA;
    int t0;
    int t;
};
inline constexpr Easing kEasingA{true, 0, 0};
constexpr Easing EasingB(int t0, int t)
{
    return Easing{false, t0, t};
}

// A skinned button's five pictures: normal, pressed, hover, disabled (None for the normal one), mask.
using ButtonSkin = std::array<Picture, 5>;

// The skin of a button whose disabled face is its normal face.
constexpr ButtonSkin Skin(Picture normal, Picture pressed, Picture hover, Picture mask)
{
    return {normal, pressed, hover, Picture::None, mask};
}
// The skin of a button family whose pressed and hover faces follow the normal face.
constexpr ButtonSkin Skin(Picture normal, Picture mask)
{
    return Skin(normal, PictureAfter(normal, 1), PictureAfter(normal, 2), mask);
}

// A skinned button of a screen: its id, its place and size in dialog units, its skin.
struct ButtonPlace
{
    int id;
    QRect units;
    ButtonSkin skin;
};

// The back buttons' skins: the drills', the card game's, and the block and chain games'.
inline constexpr ButtonSkin kDrillBackSkin = {Picture::DrillBackButton, Picture::DrillBackButtonPressed,
                                              Picture::DrillBackButtonHover, Picture::None,
                                              Picture::ScreenButtonMask};
inline constexpr ButtonSkin kCardBackSkin = {Picture::CardBackButton, Picture::CardBackButtonPressed,
                                             Picture::CardBackButtonHover, Picture::None,
                                             Picture::ScreenButtonMask};
inline constexpr ButtonSkin kGameBackSkin = {Picture::GameBackButton, Picture::GameBackButtonPressed,
                                             Picture::GameBackButtonHover, Picture::None,
                                             Picture::ScreenButtonMask};

struct ScreenInfo
{
    Mode mode;
    Side enterFrom;
    Easing inEasing;
    Side leaveToward;
    Easing outEasing;
    BackStop backStops;
    // The back button: id, place and size in dialog units, its skin.
    int backButton;
    QRect backButtonUnits;
    ButtonSkin backSkin;
    Picture background;    // the screen's background picture
    const char16_t* title; // the mode's Chinese name
};

// The step widths of one slide over `distance` pixels; they add up to the distance. Empty when the
// distance is not positive.
std::vector<int> SlideSteps(int distance, const Easing& easing);

// Slide-in distance for a screen entering from `side`, from the menu rectangle and the frame
// rectangle (both in the same coordinates; right and bottom exclusive).
int SlideInDistance(Side enterFrom, const QRect& menu, const QRect& frame);
// Slide-out distance for a screen leaving toward `side`, from its own rectangle and the frame's.
int SlideOutDistance(Side leaveToward, const QRect& screen, const QRect& frame);

// The unit step of travel: entering from the left moves right, and so on.
QPoint EnterDirection(Side enterFrom);
QPoint LeaveDirection(Side leaveToward);

// Dialog units to pixels (x * 6 / 4, y * 13 / 8).
QRect DialogUnitsToPixels(const QRect& units);
QPoint DialogUnitsToPixels(const QPoint& units);

} // namespace tallix::shell
