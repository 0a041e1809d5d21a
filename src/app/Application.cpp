// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/Application.h"

#include "app/MainFrame.h"
#include "app/ModeRegistry.h"
#include "app/QuitSignals.h"
#include "common/RandomSource.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SoundPlayer.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QSessionManager>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::app {

bool Application::ScreenLargeEnough(const QSize& screen)
{
    return screen.width() >= 1024 && screen.height() >= 768;
}

QString Application::ScreenTooSmallText()
{
    return QStringLiteral(
        "您的屏幕分辨率太低，程序无法正常运行。\n请把分辨率设置成1024×768或更高，然后重新运行程序");
}

QString Application::LibraryMissingText()
{
    return QStringLiteral("加载%1失败！").arg(MediaLibrary::LibraryFileName());
}

bool Application::StartupChecks(const QSize& screen, const std::function<bool()>& openLibrary)
{
    if (!ScreenLargeEnough(screen)) {
        ShowMessageBox(nullptr, ScreenTooSmallText(), QStringLiteral("警告"), MessageIcon::Warning);
        return false;
    }
    if (!openLibrary()) {
        ShowMessageBox(nullptr, LibraryMissingText(), QStringLiteral("消息"), MessageIcon::Information);
        return false;
    }
    return true;
}

int Application::Run(QApplication& application, const std::function<void(ModeRegistry&)>& registerScreens)
{
    InstallFontSubstitutions();
    InstallChineseTranslation(application);
    ApplyDialogTheme(application);

    // Device pixels count: a desktop that enlarges everything still has all of its pixels, and the
    // frame lowers its own scale to fit.
    if (!StartupChecks(DeviceScreenSize(), [] { return MediaLibrary::Open(); }))
        return 0;

    SoundPlayer sounds;
    PauseHelper pause;
    RandomSource random;
    random.SeedWithTime();
    ModeRegistry modes;
    if (registerScreens)
        registerScreens(modes);
    ShellServices services{sounds, pause, random, modes};

    int status = 0;
    {
        MainFrame frame(services);
        QObject::connect(&frame, &MainFrame::Ended, &application, &QApplication::quit, Qt::QueuedConnection);
        // Being told to stop from outside closes the open mode as its back button would, so that
        // what it keeps (a drill's settings) is written before the program ends.
        QuitSignals quitSignals;
        QObject::connect(&quitSignals, &QuitSignals::QuitRequested, &frame, [&frame] { frame.EndProgram(); });
        QObject::connect(&application, &QGuiApplication::commitDataRequest, &frame,
                         [&frame](QSessionManager&) { frame.EndProgram(); });
        frame.show();
        status = application.exec();
    }
    MediaLibrary::Close();
    return status;
}

} // namespace tallix::app
