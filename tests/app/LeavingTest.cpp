// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Leaving a mode while the pupil has something under way asks first; a fresh or finished one
// leaves at once, and a program ended from outside is never held up by a question.

#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "games/blocks/BlockGame.h"
#include "games/blocks/screen/BlockBoardScreen.h"
#include "games/cards/screen/CardTableScreen.h"
#include "games/chain/ChainGame.h"
#include "games/chain/screen/ChainScreen.h"
#include "platform/ProgramEnding.h"
#include "platform/SkinButton.h"
#include "support/ScreenFixture.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace tallix::test {
namespace {

using namespace tallix::platform;
using shell::ModeScreen;

// The only message the leaving tests accept. LeaveQuestions() checks every recorded request
// against it.
const QString kLeaveQuestion = QStringLiteral("真的要结束这次练习，回到主菜单吗？");

// An unchecked downcast: each case passes only the screen type its own open function created.
template <typename Screen> Screen& As(ModeScreen& screen)
{
    return static_cast<Screen&>(screen);
}

struct LeaveCase
{
    // Used both as the parameterised test's name and by PrintTo.
    const char* name;
    std::function<ModeScreen*(FakeScreenHost&)> open;
    // Something won or moved, or a set started.
    std::function<void(ModeScreen&)> begin;
    // The game or set brought to its end after begin().
    std::function<void(ModeScreen&)> finish;

    // Lets gtest print the case by name instead of dumping the bytes of the std::function members.
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<LeaveCase> LeaveCases()
{
    using namespace tallix::cards;
    using namespace tallix::blocks;
    using namespace tallix::chain;
    using namespace tallix::mixed;
    using namespace tallix::vertical;
    return {
        {"Cards", [](FakeScreenHost& host) -> ModeScreen* { return host.Open<CardTableScreen>(); },
         [](ModeScreen& s) {
             auto& screen = As<CardTableScreen>(s);
             // A right-button press on the first hand slot counts as one move, which puts work in
             // progress.
             screen.OnRightButtonDown(screen.HandSlotRect(0).center());
             ASSERT_EQ(screen.Table().Moves(), 1);
         },
         [](ModeScreen& s) {
             auto& screen = As<CardTableScreen>(s);
             // Capped at 20 problems. Each round claims there is no solution, ends the celebration
             // and deals the next problem. The ASSERT afterwards fails if 20 rounds were not
             // enough to finish.
             for (int problem = 0; problem < 20 && !screen.Table().IsGameFinished(); ++problem) {
                 screen.OnClaimNoSolution();
                 screen.EndCelebration();
                 screen.Repaint(screen.Table().DealProblem());
             }
             ASSERT_TRUE(screen.Table().IsGameFinished());
         }},
        {"Blocks", [](FakeScreenHost& host) -> ModeScreen* { return host.Open<BlockBoardScreen>(); },
         [](ModeScreen& s) { As<BlockBoardScreen>(s).Game().SelectUpper(PlaceIndex(0, 0)); },
         [](ModeScreen& s) {
             // 2 = 1+1 takes the board's last digits.
             BlockGame& game = As<BlockBoardScreen>(s).Game();
             // Selecting the upper digit 0 and lower places 1 to 3 forms the equation that wins
             // this board.
             game.LoadBoard(u"21+1");
             game.SelectUpper(0);
             for (int place = 1; place <= 3; ++place)
                 game.SelectLower(place);
             ASSERT_TRUE(game.IsWon());
         }},
        {"Chain", [](FakeScreenHost& host) -> ModeScreen* { return host.Open<ChainScreen>(); },
         [](ModeScreen& s) { As<ChainScreen>(s).Game().SelectChainBlock(0, kBottomRow); },
         [](ModeScreen& s) {
             ChainGame& game = As<ChainScreen>(s).Game();
             // One block is never an equation: submitting it costs the last point of life.
             game.SetLife(1);
             game.SelectChainBlock(1, kBottomRow);
             game.SubmitSelection();
             ASSERT_TRUE(game.IsOver());
         }},
        {"MixedDrill", [](FakeScreenHost& host) -> ModeScreen* { return host.Open<MixedDrillScreen>(); },
         [](ModeScreen& s) {
             // The start click begins a set, which must be Running before the case counts as work
             // in progress.
             As<MixedDrillScreen>(s).Button(MixedDrillScreen::kStartId)->click();
             ASSERT_EQ(As<MixedDrillScreen>(s).DrillState(), drills::DrillState::Running);
         },
         [](ModeScreen& s) { As<MixedDrillScreen>(s).Button(MixedDrillScreen::kStartId)->click(); }},
        {"VerticalDrill",
         [](FakeScreenHost& host) -> ModeScreen* { return host.Open<VerticalDrillScreen>(); },
         [](ModeScreen& s) {
             As<VerticalDrillScreen>(s).Button(VerticalDrillScreen::kStartId)->click();
             ASSERT_EQ(As<VerticalDrillScreen>(s).Session().State(), drills::DrillState::Running);
         },
         [](ModeScreen& s) { As<VerticalDrillScreen>(s).Button(VerticalDrillScreen::kStartId)->click(); }},
    };
}

class LeavingTest : public ScreenFixture, public ::testing::WithParamInterface<LeaveCase>
{
protected:
    void SetUp() override
    {
        // Each test writes its settings under a fresh temporary directory through XDG_CONFIG_HOME,
        // so no test sees another's files.
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // Yes/No questions get m_answer, which each test can change; any other message is answered
        // Ok.
        SetMessageResponder([this](const MessageRequest& request) {
            m_requests.push_back(request);
            return request.buttons == MessageButtons::YesNo ? m_answer : MessageResult::Ok;
        });
        // Both drills' settings dialogs are cancelled as soon as they open, so opening a drill
        // never blocks on a dialog.
        mixed::MixedSettingsDialog::SetResponder(
            [](mixed::MixedSettingsDialog& dialog) { dialog.CancelButton()->click(); });
        vertical::VerticalSettingsDialog::SetResponder(
            [](vertical::VerticalSettingsDialog& dialog) { dialog.CancelButton()->click(); });
        // Opens the case's screen on the fixture's FakeScreenHost and keeps a non-owning pointer
        // to it.
        m_screen = GetParam().open(m_host);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host.Parent()));
        // The drills' first action may tell about their settings: only the leaving question counts.
        m_requests.clear();
    }

    void TearDown() override
    {
        // Clears the ending flag that AProgramEndedFromOutsideIsNeverAsked sets, then removes both
        // dialog responders before the fixture tears the screen down.
        SetProgramEnding(false);
        mixed::MixedSettingsDialog::SetResponder({});
        vertical::VerticalSettingsDialog::SetResponder({});
        ScreenFixture::TearDown();
    }

    // Finds the SkinButton whose Id matches the screen info's backButton, or null if none matches.
    SkinButton* BackButton() const
    {
        for (SkinButton* button : m_screen->findChildren<SkinButton*>())
            if (button->Id() == m_screen->Info().backButton)
                return button;
        return nullptr;
    }

    // Every recorded request must be the leave question with Yes/No buttons and the screen's title
    // as caption. Each one counts toward the total even when an EXPECT fails.
    int LeaveQuestions() const
    {
        int asked = 0;
        for (const MessageRequest& request : m_requests) {
            EXPECT_EQ(request.text, kLeaveQuestion);
            EXPECT_EQ(request.buttons, MessageButtons::YesNo);
            EXPECT_EQ(request.caption, QString::fromUtf16(m_screen->Info().title));
            ++asked;
        }
        return asked;
    }

    QTemporaryDir m_config;
    ModeScreen* m_screen = nullptr;
    std::vector<MessageRequest> m_requests;
    // No is the default answer, so a question keeps the screen open unless a test sets Yes.
    MessageResult m_answer = MessageResult::No;
};

TEST_P(LeavingTest, AFreshScreenLeavesWithoutAsking)
{
    QTest::keyClick(m_screen, Qt::Key_Escape);
    EXPECT_EQ(LeaveQuestions(), 0);
    // Closed() counts the host's closes; exactly one means the screen left once.
    EXPECT_EQ(m_host.Closed(), 1);
}

TEST_P(LeavingTest, WorkInProgressIsAskedAboutAndOnlyYesLeaves)
{
    GetParam().begin(*m_screen);
    // Cleared after begin(), so only the questions asked while leaving are counted.
    m_requests.clear();

    // Esc, the back button and the frame's close (which calls BackToMenu) all ask.
    QTest::keyClick(m_screen, Qt::Key_Escape);
    EXPECT_EQ(LeaveQuestions(), 1);
    // After a No the screen is not closing, and the host has closed nothing.
    EXPECT_FALSE(m_screen->IsClosing());
    ASSERT_NE(BackButton(), nullptr);
    BackButton()->click();
    EXPECT_EQ(LeaveQuestions(), 2);
    EXPECT_FALSE(m_screen->IsClosing());
    EXPECT_EQ(m_host.Closed(), 0);

    m_answer = MessageResult::Yes;
    // With Yes, BackToMenu reports true and the host closes the screen once.
    EXPECT_TRUE(m_screen->BackToMenu());
    EXPECT_EQ(LeaveQuestions(), 3);
    EXPECT_EQ(m_host.Closed(), 1);
}

TEST_P(LeavingTest, AFinishedGameOrSetLeavesWithoutAsking)
{
    GetParam().begin(*m_screen);
    GetParam().finish(*m_screen);
    m_requests.clear();
    QTest::keyClick(m_screen, Qt::Key_Escape);
    EXPECT_EQ(LeaveQuestions(), 0);
    EXPECT_EQ(m_host.Closed(), 1);
}

TEST_P(LeavingTest, AProgramEndedFromOutsideIsNeverAsked)
{
    GetParam().begin(*m_screen);
    m_requests.clear();
    // With the ending flag set, BackToMenu leaves without asking, whatever m_answer is.
    SetProgramEnding(true);
    // A panel would answer No by itself now: the way out must not depend on it.
    m_answer = MessageResult::No;
    EXPECT_TRUE(m_screen->BackToMenu());
    EXPECT_EQ(LeaveQuestions(), 0);
    EXPECT_EQ(m_host.Closed(), 1);
}

// One instantiation per LeaveCases() entry, named after the case's name.
INSTANTIATE_TEST_SUITE_P(Modes, LeavingTest, ::testing::ValuesIn(LeaveCases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace tallix::test
