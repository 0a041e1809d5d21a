// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "support/ShellFixture.h"

#include "platform/DisplayScale.h"
#include "platform/Pictures.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QSignalSpy>

#include <ostream>

namespace tallix {
namespace app {

// Lets gtest print a `WindowMode` in failure messages, for example "windowed, minimised". It is
// defined in `app` beside the type so that argument-dependent lookup finds it.
void PrintTo(const WindowMode& mode, std::ostream* os)
{
    *os << (mode.size == WindowSize::Windowed ? "windowed" : "full screen")
        << (mode.minimised ? ", minimised" : "");
}

} // namespace app

namespace {

// These are the four pairs of size and minimised state that the tests compare
// `CurrentWindowMode()` with.
constexpr app::WindowMode kWindowed{app::WindowSize::Windowed, false};
constexpr app::WindowMode kFullScreen{app::WindowSize::FullScreen, false};
constexpr app::WindowMode kMinimisedWindow{app::WindowSize::Windowed, true};
constexpr app::WindowMode kMinimisedFullScreen{app::WindowSize::FullScreen, true};

using test::ShellFixture;

class FrameTest : public ShellFixture
{
protected:
    // Checks the enabled state of the window menu's Restore, Minimise and Maximise entries, in
    // that order.
    void ExpectEntries(bool restore, bool minimise, bool maximise)
    {
        EXPECT_EQ(m_frame->WindowMenuAction(app::MainFrame::kCommandRestore)->isEnabled(), restore);
        EXPECT_EQ(m_frame->WindowMenuAction(app::MainFrame::kCommandMinimise)->isEnabled(), minimise);
        EXPECT_EQ(m_frame->WindowMenuAction(app::MainFrame::kCommandMaximise)->isEnabled(), maximise);
    }

    // The three caption buttons are taken to share the close button's size and to sit side by side
    // at the top. From the right edge they run close, toggle, minimise. If a button were 30 wide
    // on a 1024-wide frame, they would start at x 994, 964 and 934.
    void ExpectCaptionButtonsAtRightEdge(int frameWidth)
    {
        const QSize size = m_frame->CaptionButton(app::MainFrame::kCloseButton)->size();
        EXPECT_EQ(m_frame->CaptionButton(app::MainFrame::kCloseButton)->geometry(),
                  QRect(QPoint(frameWidth - size.width(), 0), size));
        EXPECT_EQ(m_frame->CaptionButton(app::MainFrame::kToggleButton)->geometry(),
                  QRect(QPoint(frameWidth - 2 * size.width(), 0), size));
        EXPECT_EQ(m_frame->CaptionButton(app::MainFrame::kMinimiseButton)->geometry(),
                  QRect(QPoint(frameWidth - 3 * size.width(), 0), size));
    }
};

TEST_F(FrameTest, StartsFullScreenWithTheMenuOnTheContentRectangle)
{
    EXPECT_EQ(m_frame->CurrentWindowMode(), kFullScreen);
    EXPECT_TRUE(Program().frameReady);
    EXPECT_EQ(Program().frame, m_frame.get());
    EXPECT_EQ(m_frame->geometry(), QRect(0, 0, 1024, 768));
    // Full screen leaves a border of 21 on the left, 49 on top, 1024 - 21 - 981 = 22 on the right
    // and 768 - 49 - 699 = 20 at the bottom.
    EXPECT_EQ(m_frame->ContentRect(), QRect(21, 49, 981, 699));
    // The menu places itself one pixel wider and taller: 1024 - 981 and 768 - 699 are odd.
    EXPECT_EQ(Menu().geometry(), QRect(21, 49, 982, 700));
    EXPECT_EQ(m_frame->CurrentMode(), std::nullopt);
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Tallix"));
    // Around the menu the frame shows its repeated tile.
    const QImage tile = LoadResourcePicture(Picture::FrameTile);
    const QImage shown = m_frame->grab().toImage();
    for (const QPoint& at : {QPoint(5, 5), QPoint(1010, 30), QPoint(130, 760)})
        EXPECT_EQ(shown.pixel(at), tile.pixel(at.x() % 100, at.y() % 100)) << at.x() << "," << at.y();
    // In full screen, Restore and Minimise are enabled and Maximise is not.
    ExpectEntries(true, true, false);
    ExpectCaptionButtonsAtRightEdge(1024);
}

TEST_F(FrameTest, TheProgramIconFollowsTheFirstPaintAtTheWindowListsSizes)
{
    // The icon appears only after the first paint, so the test waits up to two seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_frame->windowIcon().isNull(); }, 2000));
    const QList<QSize> sizes = m_frame->windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST_F(FrameTest, WindowMenuHasItsEntriesWithTheirTexts)
{
    const QList<QAction*> actions = m_frame->WindowMenu()->actions();
    // The six entries include the separator that sits before Close.
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("还原(&R)"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("最小化(&N)"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("最大化(&X)"));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("原始大小 100%(&O)"));
    EXPECT_TRUE(actions[3]->isCheckable());
    EXPECT_FALSE(actions[3]->isChecked());
    EXPECT_TRUE(actions[4]->isSeparator());
    EXPECT_EQ(actions[5]->text(), QStringLiteral("关闭(&C)     Alt+F4"));
}

TEST_F(FrameTest, TheDesignScreenKeepsTheDesignSizeInBothModesAndAtOneHundredPercent)
{
    // 1024 x 768 is the design's own screen: nothing is enlarged and the pictures of twice the
    // size are never read.
    EXPECT_DOUBLE_EQ(DesignScale(), 1.0);
    EXPECT_FALSE(UsesLargePictures());
    // The natural-size entry is checkable, so each trigger flips it. The second trigger further
    // down turns it off again.
    m_frame->WindowMenuAction(app::MainFrame::kCommandNaturalSize)->trigger();
    EXPECT_TRUE(m_frame->IsNaturalSize());
    EXPECT_DOUBLE_EQ(DesignScale(), 1.0);
    EXPECT_EQ(m_frame->ContentRect(), QRect(21, 49, 981, 699));
    m_frame->ToggleSize();
    EXPECT_DOUBLE_EQ(DesignScale(), 1.0);
    // The centred window is the content's 981 wide plus a 28-high caption above 699, giving 727
    // high. It sits at x (1024 - 981) / 2 = 21 and y (768 - 727) / 2 = 20, rounded down.
    EXPECT_EQ(m_frame->geometry(), QRect(21, 20, 981, 727));
    m_frame->WindowMenuAction(app::MainFrame::kCommandNaturalSize)->trigger();
    EXPECT_FALSE(m_frame->IsNaturalSize());
    // At a design scale of 1.0, turning natural size off leaves the windowed geometry where it
    // was.
    EXPECT_EQ(m_frame->geometry(), QRect(21, 20, 981, 727));
}

TEST_F(FrameTest, ToggleGivesTheCentredWindowAndBack)
{
    m_frame->ToggleSize();
    EXPECT_EQ(m_frame->CurrentWindowMode(), kWindowed);
    EXPECT_EQ(m_frame->geometry(), QRect(21, 20, 981, 727));
    // In windowed mode the content starts right under the 28-pixel caption and fills the frame's
    // width.
    EXPECT_EQ(m_frame->ContentRect(), QRect(0, 28, 981, 699));
    EXPECT_EQ(Menu().geometry(), QRect(0, 28, 981, 699));
    // The windowed frame's caption is its title strip.
    const QImage strip = LoadResourcePicture(Picture::TitleStrip);
    const QImage shown = m_frame->grab().toImage();
    for (const QPoint& at : {QPoint(5, 5), QPoint(400, 20)})
        EXPECT_EQ(shown.pixel(at), strip.pixel(at)) << at.x() << "," << at.y();
    ExpectEntries(false, true, true);
    ExpectCaptionButtonsAtRightEdge(981);

    m_frame->ToggleSize();
    EXPECT_EQ(m_frame->CurrentWindowMode(), kFullScreen);
    EXPECT_EQ(m_frame->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(Menu().geometry(), QRect(21, 49, 981, 699));
    ExpectEntries(true, true, false);
    ExpectCaptionButtonsAtRightEdge(1024);
}

TEST_F(FrameTest, DoubleClickTogglesOnlyInWindowedMode)
{
    // In full screen, (5, 5) lies on the tiled border, and a double click there changes nothing.
    // After the toggle, (100, 10) lies in the caption, and the double click there returns the
    // frame to full screen.
    QTest::mouseDClick(m_frame.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_frame->CurrentWindowMode(), kFullScreen); // full screen: no effect
    m_frame->ToggleSize();
    QTest::mouseDClick(m_frame.get(), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(m_frame->CurrentWindowMode(), kFullScreen);
}

TEST_F(FrameTest, MinimiseAndRestoreReturnToTheFormerMode)
{
    m_frame->ToggleSize(); // windowed
    QTest::mouseClick(m_frame->CaptionButton(app::MainFrame::kMinimiseButton), Qt::LeftButton);
    EXPECT_EQ(m_frame->CurrentWindowMode(), kMinimisedWindow);
    EXPECT_FALSE(m_frame->WindowMenuAction(app::MainFrame::kCommandMinimise)->isEnabled());
    // Restoring brings back the mode held before minimising, here windowed rather than full
    // screen.
    m_frame->showNormal(); // restored from the taskbar
    EXPECT_EQ(m_frame->CurrentWindowMode(), kWindowed);
    EXPECT_EQ(m_frame->geometry(), QRect(21, 20, 981, 727));
    ExpectEntries(false, true, true);

    m_frame->Minimise();
    EXPECT_EQ(m_frame->CurrentWindowMode(), kMinimisedWindow);
    // `QAction::trigger` does nothing on a disabled action, so the entry is enabled by hand before
    // it is triggered.
    m_frame->WindowMenuAction(app::MainFrame::kCommandMaximise)->setEnabled(true);
    // The window menu's Maximise of the minimised frame.
    m_frame->WindowMenuAction(app::MainFrame::kCommandMaximise)->trigger();
    EXPECT_EQ(m_frame->CurrentWindowMode(), kFullScreen);
    EXPECT_EQ(m_frame->geometry(), QRect(0, 0, 1024, 768));
    ExpectEntries(true, true, false);

    m_frame->Minimise();
    EXPECT_EQ(m_frame->CurrentWindowMode(), kMinimisedFullScreen);
    // From minimised full screen, the toggle lands in windowed mode rather than back in full
    // screen.
    m_frame->ToggleSize(); // window menu Restore of the minimised full-screen frame
    EXPECT_EQ(m_frame->CurrentWindowMode(), kWindowed);
    EXPECT_EQ(m_frame->geometry(), QRect(21, 20, 981, 727));
}

TEST_F(FrameTest, CloseAtTheMenuEndsTheFrame)
{
    // One click on Close at the menu emits `Ended` exactly once.
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    QTest::mouseClick(m_frame->CaptionButton(app::MainFrame::kCloseButton), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(m_frame->HasEnded());
}

TEST_F(FrameTest, NoKeyEndsTheFrame)
{
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    // None of these keys, sent to the focused Close button, nor Escape sent to the frame itself,
    // may end the program.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F4, Qt::Key_Q})
        QTest::keyClick(m_frame->CaptionButton(app::MainFrame::kCloseButton), key);
    QTest::keyClick(m_frame.get(), Qt::Key_Escape);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(m_frame->isVisible());
}

TEST_F(FrameTest, AltSpaceOpensTheWindowMenu)
{
    // Alt+Space pressed on a menu button opens the frame's window menu. So does a right click at
    // (3, 3) on the frame's border.
    QTest::keyClick(m_frame->MenuScreen()->Button(1002), Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(m_frame->WindowMenu()->isVisible());
    m_frame->WindowMenu()->hide();
    QTest::mouseClick(m_frame.get(), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(m_frame->WindowMenu()->isVisible());
    m_frame->WindowMenu()->hide();
}

TEST_F(FrameTest, TheWindowMenuTextGrowsWithTheDesignScale)
{
    QMenu* menu = m_frame->WindowMenu();
    // Sets the scale, opens the menu, reads its font's pixel size and its preferred height, then
    // closes it again.
    const auto shownAt = [&](double scale) {
        SetDesignScale(scale);
        m_frame->ShowWindowMenu(m_frame->mapToGlobal(QPoint(3, 3)));
        const int pixels = QFontInfo(menu->font()).pixelSize();
        const int height = menu->sizeHint().height();
        menu->hide();
        return std::pair{pixels, height};
    };
    const auto [plainPixels, plainHeight] = shownAt(1.0);
    const auto [largePixels, largeHeight] = shownAt(1.5);
    const auto [againPixels, againHeight] = shownAt(1.0);
    // The design scale is shared, so it is put back before any expectation, leaving later tests at
    // 1.0.
    SetDesignScale(1.0);
    // A one-pixel tolerance allows for rounding: a 12-pixel font should become 17 to 19 pixels.
    EXPECT_NEAR(largePixels, 1.5 * plainPixels, 1.0);
    // The menu's height must grow by more than a quarter: a plain height of 200 must exceed 250.
    EXPECT_GT(largeHeight, plainHeight + plainHeight / 4);
    // Back at the design's own size, the menu is as it was.
    EXPECT_EQ(againPixels, plainPixels);
    EXPECT_EQ(againHeight, plainHeight);
}

} // namespace
} // namespace tallix
