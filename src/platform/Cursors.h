// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The program's three cursors: 154 the pointing hand (over clickable buttons), 167 the closed,
// grabbing hand and 168 the open hand; 32 x 32 with the hot spot at (6, 0).

#include "catalogue/MediaNames.h"

#include <QCursor>

namespace tallix::platform {

// The cursor; when its picture is missing, Qt's standard cursor of the same shape.
QCursor LoadCursor(Cursor cursor);

} // namespace tallix::platform
