// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The main() of every Qt test program: one exact 1024 x 768 offscreen screen without window
// frames, the font substitutions and the media library of the build tree (so screens draw their
// real pictures), the Chinese standard-button texts, the dialog theme, and instant pauses.

#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/ProgramEnding.h"
#include "platform/Theme.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A test that ends the program from outside leaves that state behind it; the next test starts with
// a program that runs.
class ProgramEndingReset : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { tallix::platform::SetProgramEnding(false); }
};

} // namespace

int main(int argc, char** argv)
{
    tallix::test::UseExactOffscreenScreen();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    application.setQuitOnLastWindowClosed(false);
    tallix::platform::InstallFontSubstitutions();
    tallix::platform::InstallChineseTranslation(application);
    tallix::platform::ApplyDialogTheme(application);
    tallix::platform::PauseHelper::SetInstantPauses(true);
    // Screens are tested with their real pictures: without the built library they would draw
    // nothing and their tests would prove little.
    if (!tallix::platform::MediaLibrary::Open()) {
        std::fprintf(stderr, "The media library %s was not found beside the test program.\n",
                     qPrintable(tallix::platform::MediaLibrary::LibraryFileName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramEndingReset);
    const int status = RUN_ALL_TESTS();
    tallix::platform::MediaLibrary::Close();
    return status;
}
