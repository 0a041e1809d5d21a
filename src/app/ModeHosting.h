#pragma once

// The fixed facts of hosting a mode screen: which menu button launches which mode, the sides the
// screens slide in from and out toward, the slide distances and easings, and the step sequence.

#include <QRect>

#include <vector>

namespace tallix {

// Mode numbers: the launch timer's number and the frame's current mode index while it is open.
inline constexpr int kModeMixedDrill = 0;
inline constexpr int kModeCardGame = 1;
inline constexpr int kModeBlockGame = 2;
inline constexpr int kModeVerticalDrill = 5;
inline constexpr int kModeChainGame = 6;
inline constexpr int kNoMode = -1;

// The help page button of the menu; it launches no mode.
inline constexpr int kHelpButton = 1006;

// The side of the frame a screen comes in from or leaves toward.
enum class Side { Left, Top, Right, Bottom };

// Easing A, or B(t0, t) when `typeA` is false.
struct Easing {
    bool typeA;
    int t0;
    int t;
};
inline constexpr Easing kEasingA{true, 0, 0};
constexpr Easing EasingB(int t0, int t) { return Easing{false, t0, t}; }

struct ModeInfo {
    int mode;
    int menuButton;
    int menuButtonY;       // dialog units of the menu template, x is 7 for all
    int skinNormal;
    int skinPressed;
    int skinHover;
    int preview;
    const char* screenClass;
    Side enterFrom;
    Easing inEasing;
    Side leaveToward;
    Easing outEasing;
    int timerStoppedOnBack; // -1 for none
    // The screen's back button: id, place and size in dialog units, four pictures and its mask.
    int backButton;
    QRect backButtonUnits;
    int backSkin[5];
    int background;         // the screen's background picture
    const char16_t* title;  // the mode's Chinese name
};

// The five modes in the order their buttons stand on the menu, top to bottom.
const std::vector<ModeInfo>& Modes();
// The mode with this number, or nullptr.
const ModeInfo* FindMode(int mode);
// The mode launched by this menu button, or nullptr.
const ModeInfo* FindModeByButton(int menuButton);

// Screen references are tried in this order (vertical drill, mixed drill, card, block, chain).
inline constexpr int kModeOrder[5] = {kModeVerticalDrill, kModeMixedDrill, kModeCardGame, kModeBlockGame,
                                      kModeChainGame};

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

} // namespace tallix
