#pragma once

// The one look of every dialog and message box: warm paper, navy ink, rounded buttons with light
// from above, and sliders and check boxes in the same family. Each dialog keeps its own controls,
// places and sizes; only how they are drawn changes.

#include <QString>

class QApplication;

namespace tallix::platform {

// The style sheet the theme applies; it only reaches dialogs, message boxes and what they hold.
QString DialogStyleSheet();

// Applies the theme to the whole program.
void ApplyDialogTheme(QApplication& application);

} // namespace tallix::platform
