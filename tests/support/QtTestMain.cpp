// The main() of every Qt test program: one exact 1024 x 768 offscreen screen without window
// frames, the font substitutions and the media library of the build tree (so screens draw their
// real pictures), the Chinese standard-button texts, and instant pauses.

#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/MessageBox.h"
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
    tallix::platform::InstallFontSubstitutions();
    tallix::platform::InstallChineseTranslation(application);
    tallix::platform::PauseHelper::SetInstantPauses(true);
    tallix::platform::MediaLibrary::Open();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    tallix::platform::MediaLibrary::Close();
    return status;
}
