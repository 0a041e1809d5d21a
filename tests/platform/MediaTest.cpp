// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Cursors.h"
#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SoundPlayer.h"
#include "support/TestName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tallix::platform;

namespace tallix {
namespace {

// Holds a face as the program names it, its size in points, and the family and pixel size
// expected.
struct FontCase
{
    const char* face;
    int points;
    const char* family;
    int pixels;
};

class FontTest : public ::testing::TestWithParam<FontCase>
{
};

TEST_P(FontTest, FaceMapsToItsStandInAtFourThirdsPixels)
{
    // The substitutions are installed before each case, so this test does not depend on the order
    // cases run in.
    InstallFontSubstitutions();
    const FontCase c = GetParam();
    // Pixels are points times four thirds with the fraction dropped: 12 pt gives 16, 85 pt gives
    // 113.33, so 113, and 20 pt gives 26.67, so 26.
    const QFont font = MakeFont(QString::fromUtf8(c.face), c.points);
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.family));
    // The Chinese name itself also reaches the stand-in through Qt's substitution.
    QFont byName(QString::fromUtf8(c.face));
    EXPECT_EQ(QFontInfo(byName).family(), QString::fromUtf8(c.family));
}

INSTANTIATE_TEST_SUITE_P(Faces, FontTest,
                         ::testing::Values(FontCase{"黑体", 12, "Noto Sans CJK SC", 16},
                                           FontCase{"宋体", 9, "Noto Serif CJK SC", 12},
                                           FontCase{"华文行楷", 85, "LXGW WenKai", 113},
                                           FontCase{"方正卡通简体", 20, "LXGW WenKai", 26},
                                           FontCase{"digifacewide", 24, "DSEG7 Classic", 32},
                                           FontCase{"Times New Roman", 13, "Liberation Serif", 17}),
                         [](const auto& tested) {
                             // Two faces share a family, so the points keep the case names apart.
                             return tallix::test::TestName(tested.param.family, "_", tested.param.points,
                                                           "pt");
                         });

TEST(SoundPlayerTest, MissingFilesAreSilentAndCataloguePathsLieInTheDataFolder)
{
    QTemporaryDir data;
    // An empty temporary folder means no sound file exists, yet each request is still reported to
    // the observer.
    MediaLibrary::SetDataFolder(data.path());
    SoundPlayer player;
    QStringList played;
    player.SetObserver([&played](const QString& name) { played << name; });
    player.Play(Sound::SlideIn);
    player.Play(Sound::CardDown);
    // The observer gets each sound's path relative to the data folder, in the order played.
    EXPECT_EQ(played, QStringList({QStringLiteral("wav/slipcome.wav"), QStringLiteral("wav/down.wav")}));
    EXPECT_EQ(SoundPlayer::ResolvePath(QString::fromUtf8(SoundPath(Sound::CardDown))),
              data.path() + QStringLiteral("/wav/down.wav"));
    // Restores the empty data folder so later tests do not look in the deleted temporary one.
    MediaLibrary::SetDataFolder(QString());
}

TEST(SoundPlayerTest, FindsItsSoundModuleUnlessOutputIsOff)
{
    // The audio libraries come with the module, loaded on demand: it must be built beside the
    // program, and a player whose output is off never loads it.
    SoundPlayer silent;
    silent.SetOutputEnabled(false);
    // With output off, PrepareOutput fails rather than loading the module.
    EXPECT_FALSE(silent.PrepareOutput());
    SoundPlayer player;
    EXPECT_TRUE(player.PrepareOutput());
}

TEST(MessageBoxTest, StandardButtonsReadInChinese)
{
    // The translation goes in before the box is made, so its standard buttons take the Chinese
    // texts.
    ASSERT_TRUE(InstallChineseTranslation(*qApp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("是")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("否")));
    EXPECT_TRUE(box.button(QMessageBox::Ok)->text().contains(QStringLiteral("确定")));
}

TEST(MessageBoxTest, ResponderAnswersWithTheRequestAsShown)
{
    MessageRequest seen;
    // The responder stands in for a real box: it records the request and answers No.
    SetMessageResponder([&seen](const MessageRequest& request) {
        seen = request;
        return MessageResult::No;
    });
    const MessageResult answer =
        ShowMessageBox(nullptr, QStringLiteral("游戏正在进行中，真的要重新开始吗？"),
                       QStringLiteral("重新开始"), MessageIcon::Question, MessageButtons::YesNo);
    // An empty responder is set afterwards so later tests show real boxes.
    SetMessageResponder({});
    EXPECT_EQ(answer, MessageResult::No);
    EXPECT_EQ(seen.caption, QStringLiteral("重新开始"));
    EXPECT_EQ(seen.icon, MessageIcon::Question);
    EXPECT_EQ(seen.buttons, MessageButtons::YesNo);
}

// The real box: Enter on a question takes the default button, which must be No, so a pupil who
// presses Enter on "restart?" keeps the game.
TEST(MessageBoxTest, EnterOnAQuestionAnswersNo)
{
    // Finds the first visible message box among the top-level windows, or null.
    auto openBox = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                return box;
        }
        return static_cast<QMessageBox*>(nullptr);
    };
    bool sawBox = false;
    // Both timers are started before the blocking call and fire inside the box's own event loop;
    // after 50 ms the box should be up.
    QTimer::singleShot(50, [&] {
        if (QMessageBox* box = openBox()) {
            sawBox = true;
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // Never leave the test waiting on a box that was not found.
    QTimer::singleShot(3000, [&] {
        if (QMessageBox* box = openBox())
            box->done(QMessageBox::Yes);
    });
    const MessageResult answer =
        ShowMessageBox(nullptr, QStringLiteral("游戏正在进行中，真的要重新开始吗？"),
                       QStringLiteral("重新开始"), MessageIcon::Question, MessageButtons::YesNo);
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(answer, MessageResult::No);
}

TEST(PauseHelperTest, InstantPausesReturnAtOnceAndAreCounted)
{
    // Instant pauses must be on under test; otherwise a hundred pauses of 10000 would block.
    ASSERT_TRUE(PauseHelper::InstantPauses());
    PauseHelper pause;
    for (int i = 0; i < 100; ++i)
        pause.Pause(10000);
    // Every pause is counted even though none waits.
    EXPECT_EQ(pause.PauseCount(), 100);
}

TEST(CursorTest, MissingCursorPicturesFallBackToTheSameShapes)
{
    // A root with no pictures forces each cursor onto its fallback shape.
    MediaLibrary::SetPictureRoot(QStringLiteral("/nonexistent"));
    EXPECT_EQ(LoadCursor(Cursor::PointingHand).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(LoadCursor(Cursor::ClosedHand).shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(LoadCursor(Cursor::OpenHand).shape(), Qt::OpenHandCursor);
    // Restores the resource root for later tests.
    MediaLibrary::SetPictureRoot(QStringLiteral(":/"));
}

} // namespace
} // namespace tallix
