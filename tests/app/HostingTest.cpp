// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "../platform/TestPictures.h"
#include "app/ProgramState.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/HelpWindow.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnding.h"
#include "support/ShellFixture.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace tallix::app;
using namespace tallix::shell;

namespace tallix {
namespace {

using test::ShellFixture;

// Parameterised cases are named after the mode's screen.
const char* ScreenClassName(Mode mode)
{
    // Each row pairs a Mode with the name that prefixes its parameterised test names. A mode with
    // no row falls through to "Unknown".
    struct Named
    {
        Mode mode;
        const char* name;
    };
    static constexpr Named kNames[] = {
        {Mode::MixedDrill, "MixedDrillScreen"}, {Mode::CardGame, "CardTableScreen"},
        {Mode::BlockGame, "BlockBoardScreen"},  {Mode::VerticalDrill, "VerticalDrillScreen"},
        {Mode::ChainGame, "ChainScreen"},
    };
    for (const Named& named : kNames) {
        if (named.mode == mode)
            return named.name;
    }
    return "Unknown";
}

// One frame size and one mode per row. slideIn and slideOut are compared with exact pixel
// translations, so they follow directly from the content rectangle and the caption strip.
struct SlideCase
{
    Mode mode;
    bool windowed;
    int slideIn;  // distance the menu travels out
    int slideOut; // distance the screen travels out
};

// ShellFixture supplies m_frame, m_modes, Menu(), Launch() and m_played, the list of sounds played
// in order.
class SlideTest : public ShellFixture, public ::testing::WithParamInterface<SlideCase>
{
};

TEST_P(SlideTest, SlidesMoveTheTabledDistancesAndEndOnTheFormerRectangle)
{
    const SlideCase c = GetParam();
    // The fixture starts full screen, so only the windowed rows switch size before anything is
    // measured.
    if (c.windowed)
        m_frame->ToggleSize();
    // Dereferenced unchecked: every mode in the table must have registered screen info.
    const ScreenInfo& info = *m_modes.Info(c.mode);
    const QRect menuBefore = Menu().geometry();

    // The geometry checks run straight after Launch, so the slide has already finished by the time
    // it returns.
    ModeScreen* screen = Launch(c.mode);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->geometry(), menuBefore); // the screen ends on the menu's former rectangle
    // The menu leaves along the mode's enter direction, scaled by the tabled distance, while the
    // screen takes the menu's place.
    EXPECT_EQ(Menu().geometry(), menuBefore.translated(EnterDirection(info.enterFrom) * c.slideIn));
    EXPECT_EQ(m_frame->CurrentMode(), c.mode);
    EXPECT_FALSE(Menu().isVisible());
    EXPECT_FALSE(Menu().isEnabled());

    const QRect screenBefore = screen->geometry();
    // The slide out is also complete on return: the screen ends displaced and the menu sits where
    // the screen stood.
    screen->Cancel();
    EXPECT_EQ(Menu().geometry(), screenBefore); // the menu ends where the screen was
    EXPECT_EQ(screen->geometry(), screenBefore.translated(LeaveDirection(info.leaveToward) * c.slideOut));
    EXPECT_TRUE(Menu().isVisible());
    EXPECT_TRUE(Menu().isEnabled());
    EXPECT_EQ(m_frame->CurrentMode(), std::nullopt);
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr);
    // One sound as the screen comes in and one as it goes, in that order.
    EXPECT_EQ(m_played, QStringList({QStringLiteral("wav/slipcome.wav"), QStringLiteral("wav/slipgo.wav")}));
}

// The full-screen distances follow from the menu rectangle QRect(21, 49, 982, 700) seen in
// CloseInAModeReturnsToTheMenu. 1003 = 21 + 982 and 749 = 49 + 700, each the offset plus the
// extent along the axis of travel. The windowed content is QRect(0, 28, 981, 699), giving 981 and
// 727 = 28 + 699.
INSTANTIATE_TEST_SUITE_P(
    WindowedAndFullScreen, SlideTest,
    ::testing::Values(SlideCase{Mode::VerticalDrill, true, 981, 981},
                      SlideCase{Mode::MixedDrill, true, 727, 727}, SlideCase{Mode::CardGame, true, 981, 981},
                      SlideCase{Mode::ChainGame, true, 699, 699}, SlideCase{Mode::BlockGame, true, 981, 981},
                      // Full screen 1024 x 768, the menu still one pixel larger than the content.
                      SlideCase{Mode::VerticalDrill, false, 1003, 1003},
                      SlideCase{Mode::MixedDrill, false, 749, 749},
                      SlideCase{Mode::CardGame, false, 1003, 1003},
                      SlideCase{Mode::ChainGame, false, 719, 719},
                      SlideCase{Mode::BlockGame, false, 1003, 1003}),
    [](const ::testing::TestParamInfo<SlideCase>& tested) {
        // For example, a MixedDrill row that is windowed becomes "MixedDrillScreenWindowed".
        return std::string(ScreenClassName(tested.param.mode)) +
               (tested.param.windowed ? "Windowed" : "FullScreen");
    });

// SlideSteps splits a distance into positive per-tick moves whose total must be exactly the
// distance. Otherwise a slide would end off its target rectangle.
TEST(SlideStepsTest, StepsAddUpToTheDistanceForEveryEasing)
{
    const Easing easings[] = {kEasingA, EasingB(15, 231), EasingB(10, 210)};
    for (const Easing& easing : easings) {
        // Starts at 699, the smallest distance in the slide table, and covers every integer up to
        // 2600.
        for (int distance = 699; distance <= 2600; ++distance) {
            const std::vector<int> steps = SlideSteps(distance, easing);
            int sum = 0;
            for (const int step : steps) {
                // ASSERT stops at the first bad step, so a broken easing reports one distance
                // instead of thousands.
                ASSERT_GT(step, 0);
                sum += step;
            }
            ASSERT_EQ(sum, distance) << "distance " << distance;
        }
    }
    // A zero or negative distance gives no steps at all, rather than a single step or a step
    // backwards.
    EXPECT_TRUE(SlideSteps(0, kEasingA).empty());
    EXPECT_TRUE(SlideSteps(-5, EasingB(10, 210)).empty());
    // Easing A: ten single steps, then growing increments; B: single steps up to t0, then +1.
    const std::vector<int> a = SlideSteps(981, kEasingA);
    // The first fourteen steps of a 981-pixel slide with easing A. The increments after the ten
    // ones grow by one each: +1, +2, +3, +4.
    EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 14),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 7, 11}));
    // Both easings end on a single-pixel step, so the final move lands gently on the target.
    EXPECT_EQ(a.back(), 1);
    const std::vector<int> b = SlideSteps(727, EasingB(15, 231));
    // For EasingB(15, 231), indices 14 to 17 climb by one per step.
    EXPECT_EQ(std::vector<int>(b.begin() + 14, b.begin() + 18), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b.back(), 1);
}

class HostingTest : public ShellFixture
{
};

// A widget's position in its parent's children list is its stacking order, with later children
// drawn on top. The caption buttons must come after both the screen and the menu.
TEST_F(HostingTest, SlidingScreensPassUnderTheCaptionButtons)
{
    // The mixed drill comes in from the top and leaves toward it, through the title strip.
    m_frame->ToggleSize();
    ModeScreen* screen = Launch(Mode::MixedDrill);
    ASSERT_NE(screen, nullptr);
    const QObjectList& children = m_frame->children();
    // These three caption buttons are the ones a slide through the title strip would otherwise
    // cover.
    for (const int id : {1000, 1001, 1002}) {
        EXPECT_GT(children.indexOf(m_frame->CaptionButton(id)), children.indexOf(screen)) << id;
        EXPECT_GT(children.indexOf(m_frame->CaptionButton(id)), children.indexOf(&Menu())) << id;
    }
    screen->Cancel();
}

// Repeated for every menu entry in turn, returning to the menu between launches.
TEST_F(HostingTest, BackReEnablesExactlyTheLaunchingButton)
{
    for (const MenuEntry& launched : MenuEntries()) {
        ModeScreen* screen = Launch(launched.mode);
        for (const MenuEntry& other : MenuEntries())
            EXPECT_EQ(Menu().Button(other.menuButton)->isEnabledTo(&Menu()), other.mode != launched.mode);
        // The help button stays enabled to the menu whichever mode is open.
        EXPECT_TRUE(Menu().Button(kHelpButton)->isEnabledTo(&Menu()));
        screen->BackToMenu();
        // Once back, the menu itself is enabled again, so plain isEnabled() has to hold for every
        // button.
        for (const MenuEntry& other : MenuEntries())
            EXPECT_TRUE(Menu().Button(other.menuButton)->isEnabled());
    }
}

TEST_F(HostingTest, AClickStartsTheTenMillisecondLaunchTimer)
{
    // Button 1003 queues CardGame, as the next line shows. The click lands inside the button at
    // (20, 20).
    QTest::mouseClick(Menu().Button(1003), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(Menu().IsLaunchPending(Mode::CardGame));
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr); // nothing happens in the click itself
    // QTRY polls the event loop for up to 2000 ms, letting the launch timer fire.
    QTRY_VERIFY_WITH_TIMEOUT(m_frame->ModeScreenFor(Mode::CardGame) != nullptr, 2000);
    EXPECT_FALSE(Menu().IsLaunchPending(Mode::CardGame));
    EXPECT_EQ(m_frame->CurrentMode(), Mode::CardGame);
}

TEST_F(HostingTest, CloseInAModeReturnsToTheMenu)
{
    // Counts MainFrame::Ended. A close while a mode is open must leave it at zero.
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    Launch(Mode::ChainGame);
    QTest::mouseClick(m_frame->CaptionButton(app::MainFrame::kCloseButton), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(m_frame->CurrentMode(), std::nullopt);
    EXPECT_EQ(m_frame->ModeScreenFor(Mode::ChainGame), nullptr);
    EXPECT_TRUE(Menu().isVisible());
    // The menu returns to the full-screen content rectangle, not to its slid-away position.
    EXPECT_EQ(Menu().geometry(), QRect(21, 49, 982, 700));

    // The window menu's Close does the same.
    Launch(Mode::MixedDrill);
    m_frame->WindowMenuAction(app::MainFrame::kCommandClose)->trigger();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr);
}

// The responder records each question's text and answers No, so every question keeps the screen
// open.
TEST_F(HostingTest, CloseAsksAboutWorkInProgressButEndingTheProgramDoesNot)
{
    QStringList asked;
    SetMessageResponder([&asked](const MessageRequest& request) {
        asked << request.text;
        return MessageResult::No;
    });
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    // Downcast to the fixture's ProbeScreen so the test can mark it as having work in progress.
    auto* screen = static_cast<test::ProbeScreen*>(Launch(Mode::CardGame));
    screen->SetWorkInProgress(true);

    QTest::mouseClick(m_frame->CaptionButton(app::MainFrame::kCloseButton), Qt::LeftButton);
    m_frame->WindowMenuAction(app::MainFrame::kCommandClose)->trigger();
    // Both close paths ask once each, and both ask the same question.
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("真的要结束这次练习，回到主菜单吗？")));
    // After two No answers the screen is still the open one.
    EXPECT_EQ(m_frame->OpenModeScreen(), screen);

    // EndProgram closes the screen without a third question and emits Ended exactly once.
    m_frame->EndProgram();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr);
    EXPECT_EQ(ended.count(), 1);
    // Clears the program-ending flag, so later tests in the same process ask their questions
    // again.
    SetProgramEnding(false);
}

// Return on the focused back button does not activate it; Esc does, and it leaves only the mode,
// not the program.
TEST_F(HostingTest, EscInAModeGoesBackAndEnterDoesNothing)
{
    ModeScreen* screen = Launch(Mode::VerticalDrill);
    QWidget* back = static_cast<test::ProbeScreen*>(screen)->BackButton();
    QTest::keyClick(back, Qt::Key_Return);
    EXPECT_EQ(m_frame->OpenModeScreen(), screen);
    QTest::keyClick(back, Qt::Key_Escape);
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr);
    EXPECT_FALSE(m_frame->HasEnded());
}

TEST_F(HostingTest, SizeChangeWhileOpenBringsTheMenuOntoTheNewContentRectangle)
{
    ModeScreen* screen = Launch(Mode::CardGame);
    const QRect hiddenMenu = Menu().geometry();
    m_frame->ToggleSize(); // to the window
    // Toggling to the window resizes the open screen at once, to the windowed content rectangle
    // QRect(0, 28, 981, 699).
    EXPECT_EQ(screen->geometry(), QRect(0, 28, 981, 699));
    // The hidden menu keeps its off-screen rectangle until the screen is closed.
    EXPECT_EQ(Menu().geometry(), hiddenMenu); // the hidden menu is not moved
    screen->Cancel();
    // On cancel the menu slides onto the new content rectangle, not onto the one it had before the
    // size change.
    EXPECT_EQ(Menu().geometry(), QRect(0, 28, 981, 699));
}

// A screen that runs a clock and another timer, as the real screens do.
class TimedScreen : public ModeScreen
{
public:
    // Stands in for a mode's real screen so the test can watch which of its timers the host stops.
    TimedScreen(ScreenHost& host, const ScreenInfo& info) : ModeScreen(host, info) {}
    bool ClockRunning() const { return m_clock.isActive(); }
    bool OtherTimerRunning() const { return m_other.isActive(); }
    // Counts FirstAction calls; launching must trigger exactly one.
    int firstActions = 0;

protected:
    void Initialise() override {}
    // Both timers get a 100-second interval, so neither fires during the test and isActive()
    // reflects only start and stop calls.
    void FirstAction() override
    {
        ++firstActions;
        m_clock.start(100000);
        m_other.start(100000);
    }
    // Stops only m_clock. m_other still running afterwards shows that leaving calls StopClock
    // rather than stopping every timer.
    void StopClock() override { m_clock.stop(); }

private:
    QTimer m_clock;
    QTimer m_other;
};

struct TimerCase
{
    Mode mode;
    // Whether leaving this mode is expected to stop its clock. The table has true for every mode
    // except ChainGame.
    bool clockStopped;
};

class BackTimerTest : public ShellFixture, public ::testing::WithParamInterface<TimerCase>
{
};

TEST_P(BackTimerTest, BackStopsTheModesTimer)
{
    const TimerCase c = GetParam();
    const ScreenInfo info = *m_modes.Info(c.mode);
    // Replaces the mode's factory with one making TimedScreen, keeping the same screen info. The
    // info is captured by value because the lambda outlives this local.
    m_modes.Register(info, [info](ScreenHost& host) { return new TimedScreen(host, info); });
    auto* screen = static_cast<TimedScreen*>(Launch(c.mode));
    EXPECT_EQ(screen->firstActions, 1);
    screen->Cancel(); // the screen is deleted later, so it can still be asked
    // Cancel runs StopClock only for modes whose case says so.
    EXPECT_EQ(screen->ClockRunning(), !c.clockStopped);
    EXPECT_TRUE(screen->OtherTimerRunning());
}

INSTANTIATE_TEST_SUITE_P(Modes, BackTimerTest,
                         ::testing::Values(TimerCase{Mode::VerticalDrill, true},
                                           TimerCase{Mode::MixedDrill, true}, TimerCase{Mode::CardGame, true},
                                           TimerCase{Mode::BlockGame, true},
                                           TimerCase{Mode::ChainGame, false}),
                         [](const ::testing::TestParamInfo<TimerCase>& tested) {
                             return std::string(ScreenClassName(tested.param.mode));
                         });

class MenuTest : public ShellFixture
{
protected:
    // The test pictures are stored before ShellFixture::SetUp, so the frame created there draws
    // with them.
    void SetUp() override
    {
        auto solid = [](const QSize& size, QRgb colour) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(colour);
            return picture;
        };
        m_pictures = std::make_unique<test::TestPictureFolder>();
        // The base picture, 981 x 699 like the content. It is cream, distinct from the blue and
        // green preview pictures.
        m_pictures->Put(1084, solid(QSize(981, 699), qRgb(250, 240, 220)));
        m_pictures->Put(1082, solid(QSize(719, 475), qRgb(0, 0, 200)));
        m_pictures->Put(1083, solid(QSize(719, 475), qRgb(0, 150, 0)));
        ShellFixture::SetUp();
        // Makes the frame the active window, so the key and mouse events that follow reach its
        // buttons.
        QApplication::setActiveWindow(m_frame.get());
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        // Torn down in the reverse order of SetUp: the frame goes before the pictures it drew
        // from.
        m_pictures.reset();
    }
    // (300, 300) lies inside the preview area. It reads blue while 1002 is hovered and green while
    // 1003 is.
    QRgb PreviewPixel() const { return m_frame->MenuScreen()->Canvas().pixel(300, 300); }

    std::unique_ptr<test::TestPictureFolder> m_pictures;
};

TEST_F(MenuTest, PreviewStartsWithTheMixedDrillAndKeepsTheLastHovered)
{
    EXPECT_EQ(Menu().HoveredButton(), 1002);
    EXPECT_EQ(PreviewPixel(), qRgb(0, 0, 200));
    EXPECT_EQ(Menu().Canvas().pixel(100, 50), qRgb(250, 240, 220)); // base picture outside the preview
    QTest::mouseMove(&Menu(), Menu().Button(1003)->geometry().center());
    EXPECT_EQ(Menu().HoveredButton(), 1003);
    EXPECT_EQ(PreviewPixel(), qRgb(0, 150, 0));
    // A point on the menu's own surface with no button under it: the last hovered button and its
    // preview stay.
    QTest::mouseMove(&Menu(), QPoint(600, 100)); // the menu's own surface
    EXPECT_EQ(Menu().HoveredButton(), 1003);
    EXPECT_EQ(PreviewPixel(), qRgb(0, 150, 0));
}

// A renderer for the preview that returns a content-sized 981 x 699 picture in solid red.
QImage SolidRedScreen()
{
    QImage screen(981, 699, QImage::Format_RGB32);
    screen.fill(qRgb(200, 0, 0));
    return screen;
}

TEST_F(MenuTest, AModeThatRendersItselfShowsItsScreenInThePreview)
{
    const ScreenInfo& info = cards::CardTableScreen::kScreenInfo;
    // The third argument registers a renderer. Its picture is drawn into the preview in place of
    // the drawn preview.
    m_modes.Register(
        info, [&info](ScreenHost& host) -> ModeScreen* { return new test::ProbeScreen(host, info); },
        &SolidRedScreen);
    // Top-left, middle and bottom-right of the kPreviewShot rectangle, offset by the preview's
    // position on the menu.
    const QPoint shot = Program().menuPreviewRect.topLeft() + QPoint(kPreviewShot.left, kPreviewShot.top);
    const QPoint middle = shot + QPoint(kPreviewShot.width / 2, kPreviewShot.height / 2);
    const QPoint corner = shot + QPoint(kPreviewShot.width - 1, kPreviewShot.height - 1);

    QTest::mouseMove(&Menu(), Menu().Button(1003)->geometry().center());
    EXPECT_EQ(Menu().Canvas().pixel(shot), qRgb(200, 0, 0));
    EXPECT_EQ(Menu().Canvas().pixel(middle), qRgb(200, 0, 0));
    EXPECT_EQ(Menu().Canvas().pixel(corner), qRgb(200, 0, 0));
    // Red at both corners and green one pixel beyond them: the rendered shot fills exactly the
    // kPreviewShot rectangle, and the drawn preview frames it.
    EXPECT_EQ(Menu().Canvas().pixel(shot - QPoint(1, 1)), qRgb(0, 150, 0)); // the drawn preview around it
    EXPECT_EQ(Menu().Canvas().pixel(corner + QPoint(1, 1)), qRgb(0, 150, 0));

    // A mode without a renderer keeps its drawn preview whole.
    QTest::mouseMove(&Menu(), Menu().Button(1002)->geometry().center());
    EXPECT_EQ(Menu().Canvas().pixel(middle), qRgb(0, 0, 200));
}

// Counts calls to CountedRedScreen, so the test can tell when the starting mode's shot is
// rendered, and that it happens only once.
int g_renders = 0;

QImage CountedRedScreen()
{
    ++g_renders;
    return SolidRedScreen();
}

TEST_F(MenuTest, TheStartingModesScreenFollowsTheMenusFirstPaint)
{
    // Rendering a screen takes a moment: the menu shows first, the starting mode's shot just after.
    const ScreenInfo& info = mixed::MixedDrillScreen::kScreenInfo;
    m_modes.Register(
        info, [&info](ScreenHost& host) -> ModeScreen* { return new test::ProbeScreen(host, info); },
        &CountedRedScreen);
    g_renders = 0;
    // A new frame is built after the registration, so its starting mode uses the counting
    // renderer.
    m_frame = std::make_unique<MainFrame>(m_services);
    const QPoint middle =
        Program().menuPreviewRect.topLeft() +
        QPoint(kPreviewShot.left + kPreviewShot.width / 2, kPreviewShot.top + kPreviewShot.height / 2);
    // Nothing is rendered during construction; the middle of the preview still shows the drawn
    // blue picture.
    EXPECT_EQ(g_renders, 0);
    EXPECT_EQ(Menu().Canvas().pixel(middle), qRgb(0, 0, 200));
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    // qWaitFor keeps processing events for up to 2000 ms until the red shot replaces the middle
    // pixel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Menu().Canvas().pixel(middle) == qRgb(200, 0, 0); }, 2000));
    // One render only, even though the frame was shown and painted.
    EXPECT_EQ(g_renders, 1);
}

TEST_F(MenuTest, EscOnTheMenuDoesNothing)
{
    SkinButton* focused = Menu().Button(1002);
    focused->setFocus();
    int delivered = 0;
    // Counts key presses that reach the focused button's event filters.
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                ++*count;
            // Returning false passes every event on unchanged, so the filter only observes.
            return false;
        }
    } counter(&delivered);
    focused->installEventFilter(&counter);

    QTest::keyClick(focused, Qt::Key_Escape);
    // Esc never reaches the button's filters: it is taken before the button and launches, ends and
    // hides nothing.
    EXPECT_EQ(delivered, 0);
    for (const MenuEntry& m : MenuEntries())
        EXPECT_FALSE(Menu().IsLaunchPending(m.mode));
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr);
    EXPECT_FALSE(m_frame->HasEnded());
    EXPECT_TRUE(Menu().isVisible());

    // Other keys get the standard handling: Space presses the focused button.
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_GT(delivered, 0);
    // Space presses 1002, which queues MixedDrill.
    EXPECT_TRUE(Menu().IsLaunchPending(Mode::MixedDrill));
    // Removed before the stack-allocated counter is destroyed at the end of the test.
    focused->removeEventFilter(&counter);
}

TEST_F(MenuTest, ArrowKeysMoveTheFocusBetweenTheButtons)
{
    Menu().Button(1002)->setFocus();
    ASSERT_TRUE(Menu().Button(1002)->hasFocus());
    QTest::keyClick(Menu().Button(1002), Qt::Key_Down);
    EXPECT_TRUE(Menu().Button(1003)->hasFocus());
    // The preview follows the keys.
    EXPECT_EQ(Menu().HoveredButton(), 1003);
    QTest::keyClick(Menu().Button(1003), Qt::Key_Up);
    EXPECT_EQ(Menu().HoveredButton(), 1002);
    QTest::keyClick(Menu().Button(1002), Qt::Key_Up);
    // Up from 1002 lands on 1008.
    EXPECT_TRUE(Menu().Button(1008)->hasFocus());
    EXPECT_EQ(Menu().HoveredButton(), 1008);
}

TEST_F(MenuTest, TheHelpButtonShowsTheHelpPageInsideTheProgram)
{
    // The page comes with the program; it opens in a window of the program's own, whatever the
    // desktop has for web pages.
    QTest::mouseClick(Menu().Button(kHelpButton), Qt::LeftButton, {}, QPoint(20, 20));
    // Current() reports the help window that is open, or null when there is none.
    platform::HelpWindow* help = platform::HelpWindow::Current();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Tallix 数学乐园")));
    // The help click must not queue a mode launch.
    EXPECT_FALSE(Menu().IsLaunchPending(Mode::MixedDrill));
    help->close();
    // Runs pending deferred deletions. Current() is null only once the closed window has actually
    // been deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::HelpWindow::Current(), nullptr);
}

} // namespace
} // namespace tallix
