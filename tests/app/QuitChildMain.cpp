// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A real Tallix run for the termination tests: starts the program as main() does, drives it through
// the menu into the moment named on the command line, and prints "ready" on standard output at that
// moment, which is when the test sends its signal.
//
//   dialog       the mode is open and its first modal dialog (a drill's settings) is up
//   slide-in     the mode's screen is about to slide in from the menu
//   open         the mode is open, its dialogs dismissed with Cancel, nothing moving
//   slide-out    as open, then the screen is about to slide out as Esc would send it
//   told         a drill's settings dialog confirmed with OK, the warning about the failed save
//                closed by the pupil
//
// With TALLIX_QUIT_CHILD_DISK_FULL set, no file can grow past zero bytes, as on a full disk.

#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/ModeMenu.h"
#include "app/ModeRegistry.h"
#include "shell/ModeScreen.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace {

using tallix::app::MainFrame;

MainFrame* FindFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<MainFrame*>(widget))
            return frame;
    }
    return nullptr;
}

// From here on (the program has started and mapped what it needs), saving fails as on a full disk.
void FillDiskIfAsked()
{
    if (std::getenv("TALLIX_QUIT_CHILD_DISK_FULL") == nullptr)
        return;
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails instead of killing
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
}

void SayReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

struct Drive
{
    tallix::shell::Mode mode = tallix::shell::Mode::MixedDrill;
    std::string moment;
    bool launched = false;
    int modalsSeen = 0;
    bool done = false;
};

void Step(Drive& drive);

void StepLater(Drive& drive)
{
    QTimer::singleShot(20, [&drive] { Step(drive); });
}

void Launch(Drive& drive, MainFrame& frame)
{
    auto* menu = frame.findChild<tallix::app::ModeMenu*>();
    if (menu == nullptr || !menu->isVisible())
        return;
    drive.launched = true;
    if (drive.moment == "slide-in") {
        drive.done = true;
        SayReady();
    }
    menu->Launch(drive.mode); // returns once the screen has slid in and its first action ran
}

// Answers a modal dialog or box as the moment asks; true when the moment has come.
bool AnswerModal(Drive& drive, QWidget& modal)
{
    ++drive.modalsSeen;
    auto* dialog = qobject_cast<QDialog*>(&modal);
    if (drive.moment == "dialog")
        return true;
    if (drive.moment == "told") {
        if (drive.modalsSeen == 1) {
            FillDiskIfAsked();
            if (dialog != nullptr)
                dialog->accept(); // OK: the settings are saved, which fails
            return false;
        }
        modal.close(); // the pupil has read the warning
        drive.done = true;
        QTimer::singleShot(100, [] { SayReady(); });
        return false;
    }
    if (dialog != nullptr)
        dialog->reject();
    else
        modal.close();
    return false;
}

void Step(Drive& drive)
{
    MainFrame* frame = FindFrame();
    if (drive.done || frame == nullptr) {
        if (!drive.done)
            StepLater(drive);
        return;
    }
    if (!drive.launched) {
        StepLater(drive);
        Launch(drive, *frame);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (AnswerModal(drive, *modal)) {
            drive.done = true;
            SayReady();
            return;
        }
        StepLater(drive);
        return;
    }
    tallix::shell::ModeScreen* screen = frame->OpenModeScreen();
    const bool settled = screen != nullptr && frame->CurrentMode() == drive.mode && !screen->IsClosing();
    if (settled && (drive.moment == "open" || drive.moment == "slide-out")) {
        drive.done = true;
        FillDiskIfAsked();
        SayReady();
        if (drive.moment == "slide-out")
            screen->Cancel();
        return;
    }
    StepLater(drive);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    static Drive drive;
    const std::optional<tallix::shell::Mode> mode = tallix::shell::ModeFromNumber(std::atoi(argv[1]));
    if (!mode)
        return 2;
    drive.mode = *mode;
    drive.moment = argv[2];
    tallix::test::UseExactOffscreenScreen();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    application.setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, [] { Step(drive); });
    tallix::app::Application program;
    return program.Run(application, tallix::app::RegisterBuiltInModeScreens);
}
