// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The help page shown inside the program, in the dialogs' theme. A desktop without a program
// registered for web pages would otherwise show nothing at all when the pupil asks for help.

#include <QDialog>

class QTextBrowser;

namespace tallix::platform {

class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    // Shows the page (a local HTML file with its pictures beside it), raising the window when it is
    // already open. False when the page is missing.
    static bool ShowPage(QWidget* owner, const QString& page);
    // The open help window, or nullptr.
    static HelpWindow* Current();

    QTextBrowser* Browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* m_browser = nullptr;
};

} // namespace tallix::platform
