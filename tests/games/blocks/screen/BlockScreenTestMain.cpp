// Runs the block screen tests under the offscreen platform on one 1024 x 768 screen without
// window frames, with instant pauses and the media library of the build tree when it is there.

#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/PauseHelper.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tallix::test::UseExactOffscreenScreen();
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    tallix::InstallFontSubstitutions();
    tallix::PauseHelper::SetInstantPauses(true);
    tallix::MediaLibrary::Open();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    tallix::MediaLibrary::Close();
    return status;
}
