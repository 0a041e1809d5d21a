#pragma once

// The program's three cursors: 154 the pointing hand (over clickable buttons), 167 the closed,
// grabbing hand and 168 the open hand; 32 x 32 with the hot spot at (6, 0).

#include "catalogue/MediaNames.h"

#include <QCursor>

namespace tallix::platform {

inline constexpr int kCursorPointingHand = 154;
inline constexpr int kCursorClosedHand = 167;
inline constexpr int kCursorOpenHand = 168;

// The cursor of that id; when its picture is missing, the platform's cursor of the same shape.
QCursor LoadCursor(int id);
QCursor LoadCursor(Cursor cursor);

} // namespace tallix::platform
