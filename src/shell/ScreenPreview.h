// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A still of a mode screen for the menu's preview: the canvas as the screen's own painter draws
// it, with the normal faces of its skinned buttons where the buttons stand, so the preview shows
// exactly the look the screen has.

#include "shell/ScreenInfo.h"

#include <QImage>

#include <initializer_list>
#include <span>

namespace tallix::shell {

// Draws the buttons' normal faces, cut by their masks, onto `canvas` and returns it.
QImage ComposeScreenPreview(QImage canvas, std::span<const ButtonPlace> buttons);

} // namespace tallix::shell
