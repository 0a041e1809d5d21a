// Runs the mixed drill screen tests under the offscreen platform on one 1024 x 768 screen without
// window frames; pauses are instant and no sound is played.

#include "platform/PauseHelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = QDir::tempPath() + QStringLiteral("/tallix-mixed-screen-tests.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(R"({"windowFrameMargins":false,"screens":[{"name":"S","x":0,"y":0,"width":1024,)"
                       R"("height":768,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
            file.close();
        }
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    application.setQuitOnLastWindowClosed(false);
    tallix::PauseHelper::SetInstantPauses(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
