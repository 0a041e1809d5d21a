// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The one look of every dialog and message box: warm paper, navy ink, rounded buttons with light
// from above, and sliders and check boxes in the same family. Each dialog keeps its own controls,
// places and sizes; only how they are drawn changes.

#include <QColor>
#include <QString>

class QApplication;

namespace tallix::platform {

// A themed push button on an accent colour, in one of its states: a caption in `text` on a
// gradient from `top` to `bottom` inside a `border`. Light accents keep their colour and carry a
// dark caption; the others carry a white caption on the lightest shade of the accent at which it
// reads in every state. A disabled button is greyed, still readable.
enum class ButtonLookState
{
    Normal,
    Hover,
    Pressed,
    Disabled
};

struct ButtonLook
{
    QColor text;
    QColor top;
    QColor bottom;
    QColor border;
};

ButtonLook ThemedButtonLook(const QColor& accent, ButtonLookState state);

// The style sheet rules for themed push buttons matched by `selector` (all four states and the
// keyboard focus ring).
QString ThemedButtonRules(const QString& selector, const QColor& accent);

// The dialogs' accent, sky blue.
inline const QColor kDialogAccent{0x3A, 0x8D, 0xDE};

// The style sheet the theme applies; it only reaches dialogs, message boxes and what they hold.
QString DialogStyleSheet();

// Applies the theme to the whole program.
void ApplyDialogTheme(QApplication& application);

} // namespace tallix::platform
