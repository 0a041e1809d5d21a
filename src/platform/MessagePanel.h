// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A message or a Yes/No question shown as a panel drawn in the asking screen's own look: its
// paper, its accent on the caption strip and the buttons, its ink, standing over the part of the
// screen it concerns. It is modal like a message box, answers the same way (No is the default
// of a question, closing it counts as No) and goes through the same test responder.

#include "platform/MessageBox.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace tallix::platform {

struct PanelLook
{
    QColor accent; // caption strip, buttons and the panel's edge
    QColor ink;    // the message text
    QColor paper;  // the panel's face
};

// Sizes every panel shares, in design pixels: the caption strip, the margin round the contents
// and the buttons.
inline constexpr int kPanelCaptionHeight = 40;
inline constexpr int kPanelMargin = 22;
inline constexpr int kPanelButtonWidth = 96;
inline constexpr int kPanelButtonHeight = 34;

// A panel's face of `designSize` design pixels, the painter drawing in design pixels: its shadow,
// paper, the caption strip with `caption`, and its edge. Other panels of the program use it too.
void PaintPanelFace(QPainter& painter, const QSize& designSize, const PanelLook& look,
                    const QString& caption);
// The style sheet of a panel's buttons on `accent`, at the current design scale.
QString PanelButtonStyle(const QColor& accent);

// `area` is in the owner's design pixels (see DisplayScale.h); the panel is centred over it and
// shown at the design scale.
MessageResult ShowMessagePanel(QWidget* owner, const QRect& area, const PanelLook& look, const QString& text,
                               const QString& caption, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok);

} // namespace tallix::platform
