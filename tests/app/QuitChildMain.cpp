// A real Tallix run for the termination test: starts the program as main() does, opens the mode
// named on the command line through the menu, and prints "ready" once the mode's settings dialog
// is up, which is the moment a pupil's session is most likely to be ended from outside.

#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/ModeMenu.h"
#include "app/ModeRegistry.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

tallix::shell::MainFrame* FindFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<tallix::shell::MainFrame*>(widget))
            return frame;
    }
    return nullptr;
}

// Polls the event loop's state until the mode is open and its dialog shows.
void DriveToDialog(int mode, bool launched)
{
    if (!launched) {
        tallix::shell::MainFrame* frame = FindFrame();
        auto* menu = frame != nullptr ? frame->findChild<tallix::shell::ModeMenu*>() : nullptr;
        if (menu != nullptr && menu->isVisible()) {
            menu->Launch(mode);
            launched = true;
        }
    } else if (QApplication::activeModalWidget() != nullptr) {
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        return;
    }
    QTimer::singleShot(20, [mode, launched] { DriveToDialog(mode, launched); });
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const int mode = std::atoi(argv[1]);
    tallix::test::UseExactOffscreenScreen();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    application.setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, [mode] { DriveToDialog(mode, false); });
    tallix::shell::Application program;
    return program.Run(application, tallix::shell::RegisterBuiltInModeScreens);
}
