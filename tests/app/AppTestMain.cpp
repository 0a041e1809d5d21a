// Runs the shell tests under the offscreen platform on one 1024 x 768 screen without window
// frames, so that every geometry is exact; pauses are instant and no sound is played.

#include "platform/PauseHelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The test command exports plain "offscreen"; its default 800 x 800 screen with fake frames
    // would spoil every geometry, so that case gets the exact screen too. Each process writes
    // its own file: ctest runs several of these at once.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = QDir::tempPath() + QStringLiteral("/tallix-app-tests-screen-%1.json")
                                                      .arg(QCoreApplication::applicationPid());
        QFile file(config);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(R"({"windowFrameMargins":false,"screens":[{"name":"S","x":0,"y":0,"width":1024,)"
                       R"("height":768,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
            file.close();
        }
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    tallix::PauseHelper::SetInstantPauses(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
