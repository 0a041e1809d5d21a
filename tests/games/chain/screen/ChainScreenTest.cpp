// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "ChainScreenFixture.h"
#include "platform/Contrast.h"
#include "support/TestName.h"

#include "platform/Cursors.h"
#include "platform/TextAreas.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tallix {
namespace {

using test::ChainScreenFixture;
using test::FivesWithBottom;

class ChainScreenTest : public ChainScreenFixture
{
};

TEST_F(ChainScreenTest, OpensOnANewGameWithItsFourButtons)
{
    EXPECT_EQ(ChainScreen::kScreenInfo.mode, shell::Mode::ChainGame);
    EXPECT_EQ(ChainScreen::kScreenInfo.enterFrom, shell::Side::Bottom);
    EXPECT_EQ(ChainScreen::kScreenInfo.leaveToward, shell::Side::Bottom);
    EXPECT_EQ(ChainScreen::kScreenInfo.backStops, shell::BackStop::Nothing);
    EXPECT_EQ(m_host.SlidesIn(), 1);
    EXPECT_EQ(Game().Life(), 200);
    EXPECT_EQ(Game().Level(), 0);
    EXPECT_TRUE(Game().Board().IsFull());
    EXPECT_TRUE(m_messages.empty()); // the first game starts without a question
    const QCursor hand = LoadCursor(Cursor::PointingHand);
    for (const int id : {ChainScreen::kBackButton, ChainScreen::kSubmitButton, ChainScreen::kNewGameButton,
                         ChainScreen::kHintButton}) {
        ASSERT_NE(m_screen->Button(id), nullptr) << id;
        EXPECT_EQ(m_screen->Button(id)->cursor().shape(), hand.shape()) << id;
    }
    // Integer division gives (223, 643): 894 / 4 and 5148 / 8.
    EXPECT_EQ(m_screen->Button(ChainScreen::kSubmitButton)->pos(), QPoint(149 * 6 / 4, 396 * 13 / 8));
    EXPECT_FALSE(m_screen->LifeChangeTimerActive());
}

struct ScreenClick
{
    QPoint point;
    int column; // -1: off the board
    int row;
};

class ScreenClickTest : public ChainScreenFixture, public ::testing::WithParamInterface<ScreenClick>
{
};

// Off the board the click still redraws but selects nothing and plays no sound; on it, that cell's
// block becomes the one selected block.
TEST_P(ScreenClickTest, ALeftClickSelectsTheCellUnderItOrOnlyRedraws)
{
    const ScreenClick c = GetParam();
    Load(FivesWithBottom("5555555555"));
    const int redraws = m_screen->RedrawCount();
    Click(Qt::LeftButton, c.point);
    EXPECT_GT(m_screen->RedrawCount(), redraws);
    if (c.column < 0) {
        EXPECT_EQ(Game().Selection().count, 0);
        EXPECT_TRUE(m_played.isEmpty());
    } else {
        ASSERT_EQ(Game().Selection().count, 1);
        EXPECT_EQ(Game().Selection().blocks[0], Game().BlockAt(c.column, c.row));
        EXPECT_EQ(m_played, QStringList{QStringLiteral("wav/select.wav")});
    }
}

// The board's top-left and bottom-right pixels, one pixel right of the board, and a point right of
// and below it.
INSTANTIATE_TEST_SUITE_P(Points, ScreenClickTest,
                         ::testing::Values(ScreenClick{{8, 8}, 0, 10}, ScreenClick{{607, 607}, 9, 19},
                                           ScreenClick{{608, 300}, -1, -1}, ScreenClick{{800, 650}, -1, -1}),
                         [](const auto& tested) {
                             const QPoint p = tested.param.point;
                             return tallix::test::TestName("At", p.x(), "_", p.y());
                         });

TEST_F(ChainScreenTest, ASelectionTurnsFromGoldToOrangeRedWhenItReadsAsAnEquation)
{
    // "3412" reads 3 × 4 = 12, so only the fourth click turns the open selection into an equation.
    Load(FivesWithBottom("3412555555"));
    EXPECT_EQ(CellFill(0, 19), ChainPainter::kBlockGrey);
    ClickCell(0, 19);
    ClickCell(1, 19);
    ClickCell(2, 19);
    EXPECT_EQ(CellFill(0, 19), ChainPainter::kOpenSelected);
    EXPECT_EQ(CellFill(2, 19), ChainPainter::kOpenSelected);
    // The unselected neighbour keeps the plain grey.
    EXPECT_EQ(CellFill(3, 19), ChainPainter::kBlockGrey);
    ClickCell(3, 19);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(CellFill(column, 19), ChainPainter::kEquationSelected);
    // The ready sound plays once, on the click that completes the equation.
    EXPECT_EQ(m_played.count(QStringLiteral("wav/exp_ready.wav")), 1);
    // The digits and the equation are shown in the equation panel, in green.
    EXPECT_GT(PixelsOf(ChainLayout::SelectedDigitsRect(), ChainPainter::kGreen), 0);
    EXPECT_GT(PixelsOf(ChainLayout::EquationLineRect(0, 0), ChainPainter::kGreen), 0);
}

TEST_F(ChainScreenTest, TargetsShowDeepGreenDigitsInsideAGreenRing)
{
    Load(FivesWithBottom("5*555555555"));
    // BlockRect takes pixel offsets: (0, 540) is column 0 of the bottom visible row and (60, 540)
    // its neighbour.
    const QRect target = ChainLayout::BlockRect(0, 540);
    const QRect plain = ChainLayout::BlockRect(60, 540);
    // A 30-pixel square 15 pixels in from the block's corner, where the digit is drawn.
    const QRect digit(15, 15, 30, 30);
    EXPECT_GT(PixelsOf(digit.translated(target.topLeft()), ChainPainter::kTargetInk), 20);
    EXPECT_GT(PixelsOf(target, ChainPainter::kTargetDigit), 100);
    EXPECT_EQ(PixelsOf(plain, ChainPainter::kTargetInk), 0);
    EXPECT_EQ(PixelsOf(plain, ChainPainter::kTargetDigit), 0);
    EXPECT_GT(PixelsOf(digit.translated(plain.topLeft()), ChainPainter::kDigitInk), 20);
}

TEST(ChainColours, EveryPlayableBlockReadsWell)
{
    // Fading blocks dim away on purpose and a finished game greys every digit; every block the
    // pupil can still play must read at a glance.
    struct Case
    {
        int state;
        bool equation;
    };
    for (const Case c :
         {Case{kResting, false}, Case{kFalling, false}, Case{kSelected, false}, Case{kSelected, true}}) {
        for (bool target : {false, true}) {
            const ChainPainter::BlockLook look = ChainPainter::LookOf(c.state, target, c.equation, false);
            // 4.5 : 1 is the usual threshold for normal-sized text.
            EXPECT_GE(platform::ContrastRatio(look.ink, look.fill), 4.5)
                << "state " << c.state << " equation " << c.equation << " target " << target;
            EXPECT_EQ(look.targetRing, target);
        }
    }
    // The last argument marks the game as over: the digit turns grey and the target ring goes.
    const ChainPainter::BlockLook over = ChainPainter::LookOf(kResting, true, false, true);
    EXPECT_EQ(over.ink, ChainPainter::kGameOverDigit);
    EXPECT_FALSE(over.targetRing);
}

TEST(ChainColours, TheBigMessagesReadOnTheirPanel)
{
    // 76-point text: large text, for which 3 : 1 is the readable contrast.
    QColor paper = ChainPainter::kMessagePanelPaper;
    // The ratio is taken on the paper made opaque.
    paper.setAlpha(255);
    EXPECT_GE(platform::ContrastRatio(ChainPainter::kLevelRed, paper), 3.0);
    EXPECT_GE(platform::ContrastRatio(QColor(Qt::black), paper), 4.5);
}

TEST_F(ChainScreenTest, TheBoardMessagesStandOnAPanel)
{
    Load(FivesWithBottom("5555555555"));
    // Left of "游戏结束", inside its panel, where a block's edge lies before.
    const QPoint beside(92, 294);
    // Before the game ends a block's edge lies here and is darker; the panel's paper then lifts it
    // above 235.
    EXPECT_LT(Canvas().pixelColor(beside).lightness(), 235);
    // A two-block submission that is no equation costs 4, so life 4 is used up and the game ends.
    Game().SetLife(4);
    ClickCell(0, 19);
    ClickCell(1, 19);
    Press(ChainScreen::kSubmitButton);
    ASSERT_TRUE(Game().IsOver());
    EXPECT_GT(Canvas().pixelColor(beside).lightness(), 235);
}

TEST_F(ChainScreenTest, EveryPanelTextStaysInItsAreaWithTheLongestContent)
{
    Load(FivesWithBottom("5555555555"), kLevelCount - 1);
    // Life and progress are set high so that their texts grow as wide as they get.
    Game().SetLife(99999);
    Game().SetClearedTargets(kChainLevels[kLevelCount - 1].goal);
    for (int column = 0; column < 8; ++column)
        ClickCell(column, 19); // eight selected digits, the most a selection holds
    ASSERT_EQ(Game().SelectedDigits().size(), 8u);
    for (int line = 0; line < kEquationLines; ++line)
        Game().SetEquationLine(line, line % 2 == 0 ? u"99×99 = 9801" : u"9×999 = 8991");
    const std::u16string_view messages[] = {kStartMessage,        kTooManyMessage,    kEquationFoundMessage,
                                            kNotConnectedMessage, kNoEquationMessage, kFailedMessage,
                                            kGameOverMessage,     kClearedMessage,    kHintRefusedMessage,
                                            kHintMessage,         kHintReadyMessage};
    for (const std::u16string_view message : messages) {
        // Each message is painted with every other panel at its longest; the log collects the
        // texts placed during that redraw.
        Game().SetMessage(std::u16string(message));
        TextPlacementLog log;
        m_screen->Redraw(kEverythingChanged);
        EXPECT_GE(log.Placed().size(), 14u); // life, level, progress, digits, nine lines, message
        for (const PlacedText& placed : log.Overflowing())
            ADD_FAILURE() << placed.text.toStdString() << " leaves its area";
    }
}

TEST_F(ChainScreenTest, ARightClickAnywhereSubmitsAndTheLossRisesForSixtyTicks)
{
    Load(FivesWithBottom("5555555555"));
    ClickCell(0, 19);
    ClickCell(1, 19);
    m_played.clear();
    Click(Qt::RightButton, QPoint(900, 650)); // below the panels, nowhere near the board
    EXPECT_EQ(Game().Life(), 196);
    EXPECT_EQ(Game().LifeChange(), u"-4");
    // Submitting plays the hover sound; with no equation the selection is dropped and its blocks
    // turn grey again.
    EXPECT_EQ(m_played, QStringList{QStringLiteral("wav/hover.wav")});
    EXPECT_EQ(CellFill(0, 19), ChainPainter::kBlockGrey);
    ASSERT_TRUE(m_screen->LifeChangeTimerActive());

    // Each tick moves the counter on by one, up to 60.
    for (int tick = 1; tick <= 60; ++tick) {
        m_screen->FireLifeChange();
        EXPECT_EQ(m_screen->Counters().lifeChange, tick);
    }
    // Drawn in red where frame 60 puts it.
    EXPECT_GT(PixelsOf(ChainLayout::LifeChangeRect(60), ChainPainter::kRed), 0);
    EXPECT_EQ(Game().LifeChange(), u"-4");
    // The 61st tick ends the animation: the counter returns to 0, the text is cleared and the
    // timer stops.
    m_screen->FireLifeChange();
    EXPECT_EQ(m_screen->Counters().lifeChange, 0);
    EXPECT_TRUE(Game().LifeChange().empty());
    EXPECT_FALSE(m_screen->LifeChangeTimerActive());
}

TEST_F(ChainScreenTest, AClearFadesFallsAndMovesTheEquationIntoTheHistory)
{
    Load(FivesWithBottom("3412555555"));
    for (int column = 0; column < 4; ++column)
        ClickCell(column, 19);
    m_played.clear();
    const int pauses = m_pause.PauseCount();
    Press(ChainScreen::kSubmitButton);
    // 200 + 7 for the cleared equation.
    EXPECT_EQ(Game().Life(), 207);
    EXPECT_EQ(Game().LifeChange(), u"+7");
    EXPECT_EQ(Game().EquationLines()[1], u"3×4 = 12");
    EXPECT_TRUE(Game().EquationLines()[0].empty());
    // One clearing sound for each of the four cleared blocks.
    EXPECT_EQ(m_played.count(QStringLiteral("wav/clear2.wav")), 4);
    // The four blocks above the cleared ones land together: one landing cue.
    EXPECT_EQ(m_played.count(QStringLiteral("wav/hit1.wav")) + m_played.count(QStringLiteral("wav/hit2.wav")),
              1);
    // Six fade steps a block, the wait before the fall and 24 falling frames.
    EXPECT_EQ(m_pause.PauseCount() - pauses, 4 * 6 + 1 + 24);
    EXPECT_EQ(m_screen->Counters().lifeChange, 0);
    EXPECT_EQ(m_screen->Counters().historyScroll, 0);
    EXPECT_TRUE(Game().Board().IsFull());
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(CellFill(column, 19), ChainPainter::kBlockGrey);
}

TEST_F(ChainScreenTest, ALevelCompleteShakesTheBoardAndMovesOn)
{
    // Level 0, with the target 1 and 1 × 2 = 2 along the bottom row.
    Load(FivesWithBottom("1*225555555"), 0);
    for (int column = 0; column < 3; ++column)
        ClickCell(column, 19);
    m_played.clear();
    // The right click lands on a board cell and still submits rather than selecting.
    Click(Qt::RightButton, ChainLayout::CellCentre(5, 15));
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/win.wav")));
    // The cleared target completes level 0: the game moves to level 1 and places three targets.
    EXPECT_EQ(Game().Level(), 1);
    EXPECT_EQ(Game().PlacedTargets(), 3);
    EXPECT_EQ(m_screen->Counters().levelComplete, 0);
    EXPECT_FALSE(m_screen->Animator().IsAnimating());
    for (int index = 0; index < kBlockCount; ++index) {
        const ChainBlock& block = Game().Block(index);
        // Each block at rest: 60 pixels per column across and 60 pixels per row below row 10.
        EXPECT_EQ(m_screen->Animator().Position(Game().Board(), index),
                  (BlockPosition{block.column * 60, (block.row - 10) * 60}));
    }
    // No red level text is left on the board.
    EXPECT_EQ(PixelsOf(ChainLayout::BoardRect(), ChainPainter::kLevelRed), 0);
}

TEST_F(ChainScreenTest, AfterTheLastLevelTheFinalMessageStaysAndOnlyTheButtonsRespond)
{
    Load(FivesWithBottom("1*2*2*5555555"), 19);
    // 197 cleared before, plus the three starred blocks of 1 × 2 = 2.
    Game().SetClearedTargets(197);
    for (int column = 0; column < 3; ++column)
        ClickCell(column, 19);
    Press(ChainScreen::kSubmitButton);
    EXPECT_TRUE(Game().AllLevelsDone());
    // The final message's animation stays at frame 200.
    EXPECT_EQ(m_screen->Counters().levelComplete, 200);
    EXPECT_GT(PixelsOf(ChainLayout::BoardRect(), ChainPainter::kLevelRed), 100);
    // The message stands on its panel: left of its short middle line lies the panel's paper.
    EXPECT_GT(Canvas().pixelColor(100, 270).lightness(), 235);

    m_played.clear();
    // A left click, a right click and the hint are all ignored: nothing is selected and nothing
    // sounds.
    ClickCell(4, 15);
    Click(Qt::RightButton, ChainLayout::CellCentre(4, 15));
    Press(ChainScreen::kHintButton);
    EXPECT_EQ(Game().Selection().count, 0);
    EXPECT_TRUE(m_played.isEmpty());

    // After the last level a new game starts without a question.
    Press(ChainScreen::kNewGameButton);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(Game().Level(), 0);
    EXPECT_EQ(m_screen->Counters().levelComplete, 0);
    EXPECT_EQ(PixelsOf(ChainLayout::BoardRect(), ChainPainter::kLevelRed), 0);
}

TEST_F(ChainScreenTest, GameOverGreysTheDigitsAndIgnoresTheBoard)
{
    Load(FivesWithBottom("5555555555"));
    Game().SetLife(4);
    ClickCell(0, 19);
    ClickCell(1, 19);
    m_played.clear();
    Press(ChainScreen::kSubmitButton);
    EXPECT_TRUE(Game().IsOver());
    // The submission's sound, then the game-over sound.
    EXPECT_EQ(m_played, (QStringList{QStringLiteral("wav/hover.wav"), QStringLiteral("wav/wrong.wav")}));
    EXPECT_EQ(m_screen->Counters().gameOver, 30);
    // Column 9 of the bottom visible row, 10 pixels in from each edge: its digit is grey and no
    // black is left.
    const QRect digitArea = ChainLayout::BlockRect(9 * 60, 9 * 60).adjusted(10, 10, -10, -10);
    EXPECT_GT(PixelsOf(digitArea, ChainPainter::kGameOverDigit), 20);
    EXPECT_EQ(PixelsOf(digitArea, QColor(Qt::black)), 0);
    // "游戏结束" in black over the middle of the board.
    EXPECT_GT(PixelsOf(QRect(8, 250, 600, 90), QColor(Qt::black)), 200);

    m_played.clear();
    // The board takes no clicks once the game is over.
    ClickCell(3, 13);
    EXPECT_EQ(Game().Selection().count, 0);
    EXPECT_TRUE(m_played.isEmpty());
    Press(ChainScreen::kHintButton);
    // The hint is refused with the error sound.
    EXPECT_EQ(m_played, QStringList{QStringLiteral("wav/error.wav")});

    Press(ChainScreen::kNewGameButton); // over: no question
    EXPECT_TRUE(m_messages.empty());
    // Back to the starting life of 200.
    EXPECT_EQ(Game().Life(), 200);
    EXPECT_EQ(m_screen->Counters().gameOver, 0);
}

TEST_F(ChainScreenTest, NewGameAsksWhileAGameIsRunning)
{
    const std::vector<std::string> before = test::DigitRows(Game());
    // With No, the running game and its board stay as they were.
    m_answer = MessageResult::No;
    Press(ChainScreen::kNewGameButton);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, QStringLiteral("游戏正在进行中，真的要重新开始吗？"));
    EXPECT_EQ(m_messages[0].caption, QStringLiteral("重新开始"));
    EXPECT_EQ(test::DigitRows(Game()), before);
    m_answer = MessageResult::Yes;
    m_random.Seed(4321); // a different board than the one the screen opened with
    Press(ChainScreen::kNewGameButton);
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_NE(test::DigitRows(Game()), before);
}

TEST_F(ChainScreenTest, TheHintSelectsItsBlocksOneByOne)
{
    std::vector<std::string> rows(9, "9999999999");
    // Nines everywhere except 1, 2, 2 in columns 3 to 5 of the bottom row, which read 1 × 2 = 2.
    rows.push_back("9991229999");
    Load(rows);
    const int pauses = m_pause.PauseCount();
    Press(ChainScreen::kHintButton);
    // The hint lowers life from 200 to 100.
    EXPECT_EQ(Game().Life(), 100);
    EXPECT_EQ(Game().SelectedDigits(), u"122");
    EXPECT_EQ(m_played, (QStringList{QStringLiteral("wav/select.wav"), QStringLiteral("wav/select.wav"),
                                     QStringLiteral("wav/select.wav"), QStringLiteral("wav/exp_ready.wav")}));
    // 20 pauses for each of the three blocks, selected one by one.
    EXPECT_EQ(m_pause.PauseCount() - pauses, 3 * 20);
    EXPECT_EQ(m_screen->Counters().lifeChange, 0);
    // Column 3 holds the hint's 1.
    EXPECT_EQ(CellFill(3, 19), ChainPainter::kEquationSelected);
    // The message offers a right click as a way to submit the hint's equation, and it is one.
    EXPECT_EQ(Game().Message(), kHintReadyMessage);
    // A right click on a board cell submits the hint's equation.
    Click(Qt::RightButton, ChainLayout::CellCentre(5, 15));
    EXPECT_EQ(Game().Selection().count, 0);
    EXPECT_EQ(Game().EquationLines()[1], u"1×2 = 2");
}

// A board built to make the search work hard: the window goes on handling events while the hint
// is searched on a copy of the board, clicks and commands wait for it, and the hint it then shows is
// the one the search finds on the board.
TEST_F(ChainScreenTest, AHintIsSearchedWhileTheWindowGoesOnAndTheBoardWaits)
{
    // Level index 16; the starred digits are targets.
    Load({"7 5* 5* 5* 5 5* 5* 5* 5* 5*", "4* 5* 5* 8 0 3 9 0* 0 0", "0 5 5* 5* 5* 5* 5* 5* 5* 5*",
          "5* 5* 5* 5* 5* 5* 5* 5* 5* 5*", "5* 5* 5* 5* 5* 3* 5* 5* 5* 5*", "5* 5* 5* 5* 5* 5* 5* 5* 3* 0",
          "0 8 5* 5* 5* 5* 5* 5* 5* 8", "8 8 8 8 8 8 8 8 8 8", "8 8 8 8 8 2 8 8 8 8", "8 6 2 7 2 5 8 7* 1 0"},
         16);
    // The real search on the same board sets what the screen must show after its own search.
    const HintResult expected = FindHint(Game().Board());
    ASSERT_FALSE(expected.blocks.empty());
    std::u16string expectedDigits;
    for (const int block : expected.blocks)
        expectedDigits += static_cast<char16_t>(u'0' + Game().Block(block).digit);
    const int life = Game().Life();

    m_screen->SetHintWait(std::chrono::milliseconds(0)); // never wait for the search
    int ticksWhileSearching = 0;
    // The ticker fires only while the event loop runs, so ticks counted during the search show
    // that the window went on.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { ticksWhileSearching += m_screen->IsSearchingHint() ? 1 : 0; });
    ticker.start(1);
    Press(ChainScreen::kHintButton);
    ASSERT_TRUE(m_screen->IsSearchingHint());
    // Input given while the search runs.
    ClickCell(0, 19);
    Click(Qt::RightButton, ChainLayout::CellCentre(5, 15));
    Press(ChainScreen::kSubmitButton);
    Press(ChainScreen::kNewGameButton);
    // The new-game command asked nothing during the search.
    EXPECT_TRUE(m_messages.empty());
    // Waits up to 20 seconds for the search to end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_screen->IsSearchingHint(); }, 20000));
    ticker.stop();

    EXPECT_GT(ticksWhileSearching, 0) << "the window waited for the search";
    // The shown selection holds exactly the digits of the expected hint.
    EXPECT_EQ(Game().SelectedDigits(), expectedDigits);
    // The hint was paid for once.
    EXPECT_EQ(Game().Life(), life - kHintPrice);
}

TEST_F(ChainScreenTest, ThePreviewIsTheScreenWithAnEquationReadyAndItsButtons)
{
    const QImage preview = ChainScreen::RenderPreview();
    ASSERT_EQ(preview.size(), ChainLayout::kCanvasSize);
    int selected = 0;
    // Counts the board's pixels, 8 to 607 both ways, in the equation's colour.
    for (int y = 8; y < 608; ++y)
        for (int x = 8; x < 608; ++x)
            selected += preview.pixelColor(x, y) == ChainPainter::kEquationSelected ? 1 : 0;
    EXPECT_GT(selected, 3 * 500); // three or more blocks wear the equation's orange-red
    // The buttons stand where the screen's own do, painted over the background.
    for (int id : {ChainScreen::kBackButton, ChainScreen::kSubmitButton, ChainScreen::kHintButton}) {
        const QRect button = m_screen->Button(id)->geometry();
        // Each button's area differs from the plain background.
        EXPECT_NE(preview.copy(button), ChainPainter().Background().copy(button)) << id;
    }
}

TEST_F(ChainScreenTest, TheBackButtonSlidesTheScreenOut)
{
    Press(ChainScreen::kBackButton);
    // One slide out and one close.
    EXPECT_EQ(m_host.SlidesOut(), 1);
    EXPECT_EQ(m_host.Closed(), 1);
}

} // namespace
} // namespace tallix
