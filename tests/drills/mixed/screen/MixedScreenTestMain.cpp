// Runs the mixed drill screen tests under the offscreen platform on one 1024 x 768 screen without
// window frames; pauses are instant and no sound is played.

#include "platform/PauseHelper.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tallix::test::UseExactOffscreenScreen();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    application.setQuitOnLastWindowClosed(false);
    tallix::PauseHelper::SetInstantPauses(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
