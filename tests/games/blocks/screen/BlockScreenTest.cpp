// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "BlockScreenFixture.h"
#include "platform/Contrast.h"

#include "games/blocks/BlockGameText.h"
#include "games/blocks/RecordingListener.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "platform/Texts.h"

#include <QMenu>

#include <algorithm>
#include <cmath>

#include <functional>

using namespace tallix::blocks;
using namespace tallix::platform;

namespace tallix {
namespace {

// Counts the right-button presses and context-menu requests that reach a widget: what the frame
// turns into its window menu.
class ContextMenuCounter : public QObject
{
public:
    explicit ContextMenuCounter(int& count) : m_count(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu || event->type() == QEvent::MouseButtonPress)
            ++m_count;
        return false;
    }

private:
    int& m_count;
};

using test::BlockScreenFixture;

const QColor kPlain(220, 220, 220);
const QColor kUpper(220, 0, 0);
const QColor kLower(220, 200, 0);

QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Places by column and row, for boards written in index order.
constexpr int P(int column, int row)
{
    return column * 10 + row;
}

bool SameArea(const QImage& a, const QImage& b, const QRect& area)
{
    return a.copy(area) == b.copy(area);
}

int CountBlocks(const BlockGame& game)
{
    int blocks = 0;
    for (int i = 0; i < kBoardPlaces; ++i)
        blocks += game.Block(i) != kNoBlock ? 1 : 0;
    return blocks;
}

using BlockScreenTest = BlockScreenFixture;

TEST_F(BlockScreenTest, OpensWithAFullBoardTheClockAndFourSkinnedButtons)
{
    EXPECT_EQ(CountBlocks(Game()), kBoardPlaces);
    EXPECT_EQ(Game().DigitsRemaining(), Game().DigitBlockCount());
    EXPECT_TRUE(m_screen->ClockActive());
    EXPECT_FALSE(m_screen->WinTimerActive());
    EXPECT_EQ(m_screen->HintId(), BlockHint::None);
    EXPECT_FALSE(Game().MarkerDisplay());
    EXPECT_TRUE(m_screen->isVisible());
    EXPECT_EQ(m_host.SlidesIn(), 1);

    // Placed in dialog units; the skin gives every button its mask's size.
    const struct
    {
        int id;
        QPoint topLeft;
    } buttons[] = {{BlockBoardScreen::kBackButton, shell::DialogUnitsToPixels(QPoint(10, 399))},
                   {BlockBoardScreen::kNewGameButton, shell::DialogUnitsToPixels(QPoint(114, 399))},
                   {BlockBoardScreen::kAddBlocksButton, shell::DialogUnitsToPixels(QPoint(218, 399))},
                   {BlockBoardScreen::kHintButton, shell::DialogUnitsToPixels(QPoint(322, 399))}};
    const QImage mask = LoadResourcePicture(1061);
    for (const auto& b : buttons) {
        SkinButton* button = m_screen->Button(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(button->Id(), b.id);
        EXPECT_EQ(button->pos(), b.topLeft) << b.id;
        EXPECT_TRUE(button->isVisible());
        EXPECT_NE(button->cursor().shape(), Qt::ArrowCursor);
        if (!mask.isNull()) {
            EXPECT_EQ(button->size(), mask.size());
        }
    }
    // Every block is drawn in the plain colour while nothing is selected.
    for (int place = 0; place < kBoardPlaces; ++place)
        ASSERT_EQ(SquareColour(place), kPlain) << place;
}

TEST_F(BlockScreenTest, ClicksBuildBothExpressionsAndEliminateTwelveAndThreeTimesFour)
{
    // Column 0: 1 2 . 5; column 1: 3 * 4.
    LoadBoard(u"12.5......3*4");
    const QImage before = Canvas().copy();

    LeftClick(P(0, 0));
    LeftClick(P(0, 1));
    EXPECT_EQ(Game().UpperText(), u"12");
    EXPECT_EQ(SquareColour(P(0, 0)), kUpper);
    EXPECT_EQ(SquareColour(P(0, 1)), kUpper);
    // Only the expression's last block wears a ring.
    EXPECT_FALSE(HasRing(P(0, 0)));
    EXPECT_TRUE(HasRing(P(0, 1)));

    RightClick(P(1, 0));
    RightClick(P(1, 1));
    EXPECT_EQ(Game().LowerText(), u"3*");
    EXPECT_EQ(SquareColour(P(1, 0)), kLower);
    EXPECT_TRUE(HasRing(P(1, 1)));
    EXPECT_FALSE(HasRing(P(1, 0)));
    EXPECT_EQ(CountBlocks(Game()), 6);

    m_played.clear();
    RightClick(P(1, 2));
    while (m_screen->FeedbackActive())
        m_screen->FireFeedback();
    // Eliminated: 5 blocks, +50, bonus (5 - 1)^2 = 16, five clicks at 1 point each.
    EXPECT_EQ(CountBlocks(Game()), 1);
    EXPECT_EQ(Game().Block(P(0, 3)), u'5');
    for (int place : {P(0, 0), P(0, 1), P(1, 0), P(1, 1), P(1, 2)}) {
        EXPECT_EQ(Game().Block(place), kNoBlock);
        const QColor shown = SquareColour(place);
        EXPECT_NE(shown, kPlain);
        EXPECT_NE(shown, kUpper);
        EXPECT_NE(shown, kLower);
    }
    EXPECT_EQ(Game().Score(), 61);
    EXPECT_EQ(Game().Operations(), 5);
    EXPECT_EQ(Game().Eliminated(), 5);
    EXPECT_EQ(Game().LastEquation(), u"12 = 3*4");
    EXPECT_TRUE(Game().UpperText().empty());
    EXPECT_TRUE(Game().LowerText().empty());
    EXPECT_EQ(m_played, QStringList({QStringLiteral("wav/select.wav"), QStringLiteral("wav/clear.wav")}));
    EXPECT_FALSE(m_screen->WinTimerActive()); // a digit block is left

    // Statistics, both count rows, the last equation and the expressions were redrawn.
    using Area = BlockBoardLayout::Area;
    for (Area area : {Area::Statistics, Area::DigitCounts, Area::SymbolCounts, Area::LastEquation})
        EXPECT_FALSE(SameArea(before, Canvas(), m_screen->Layout().AreaRect(area))) << static_cast<int>(area);
}

TEST_F(BlockScreenTest, OnlyReleasesOnTheBoardSelect)
{
    LoadBoard(u"123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123"
              u"4567890");
    const struct
    {
        QPoint at;
        int place; // -1 off the board
    } cases[] = {{{14, 45}, -1},      {{15, 45}, P(0, 0)},   {{74, 45}, P(0, 0)}, {{75, 14}, -1},
                 {{75, 15}, P(1, 0)}, {{614, 614}, P(9, 9)}, {{615, 45}, -1},     {{45, 615}, -1}};
    for (const auto& c : cases) {
        const int operations = Game().Operations();
        Click(Qt::LeftButton, c.at);
        if (c.place < 0) {
            EXPECT_EQ(Game().Operations(), operations) << c.at.x() << "," << c.at.y();
            continue;
        }
        EXPECT_EQ(Game().Place(c.place).selection, kInUpper) << c.place;
        Click(Qt::LeftButton, c.at); // the last block leaves again
        EXPECT_EQ(Game().Place(c.place).selection, kNotSelected) << c.place;
    }
}

TEST_F(BlockScreenTest, ARightClickNeverReachesTheHost)
{
    // The frame opens its window menu on a right click or a context-menu request that reaches it.
    int requests = 0;
    ContextMenuCounter counter(requests);
    m_host.Parent().installEventFilter(&counter);
    RightClick(P(4, 4));
    EXPECT_EQ(Game().Place(P(4, 4)).selection, kInLower);
    Click(Qt::RightButton, QPoint(800, 30)); // beside the board, on the screen's own surface
    QContextMenuEvent beside(QContextMenuEvent::Mouse, QPoint(800, 30),
                             m_screen->mapToGlobal(QPoint(800, 30)));
    QCoreApplication::sendEvent(m_screen, &beside);
    EXPECT_EQ(requests, 0);
    m_host.Parent().removeEventFilter(&counter);
}

TEST_F(BlockScreenTest, DoubleClicksBesideTheBlocksClearTheirExpression)
{
    LoadBoard(u"12.45.7...1234");
    LeftClick(P(0, 0));
    LeftClick(P(0, 1));
    RightClick(P(1, 0));
    RightClick(P(1, 1));
    m_played.clear();

    // On a block the two releases select and deselect it; nothing is cleared.
    DoubleClick(Qt::LeftButton, Centre(P(1, 3)));
    EXPECT_EQ(Game().UpperText(), u"12");
    EXPECT_EQ(Game().Place(P(1, 3)).selection, kNotSelected);

    const int operations = Game().Operations();
    DoubleClick(Qt::LeftButton, Centre(P(0, 2))); // an empty place
    EXPECT_TRUE(Game().UpperText().empty());
    EXPECT_EQ(Game().LowerText(), u"12");
    EXPECT_EQ(Game().Operations(), operations + 2);
    EXPECT_EQ(SquareColour(P(0, 0)), kPlain);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/return.wav")));

    DoubleClick(Qt::RightButton, QPoint(800, 150)); // off the board, over the statistics
    EXPECT_TRUE(Game().LowerText().empty());
    EXPECT_EQ(SquareColour(P(1, 0)), kPlain);
    EXPECT_EQ(Game().Operations(), operations + 4);
}

TEST_F(BlockScreenTest, TheHintFollowsTheMouseAndTheHandShowsOverBlocks)
{
    LoadBoard(u"12.4");
    QTest::mouseMove(m_screen, Centre(P(0, 0)));
    EXPECT_EQ(m_screen->HintId(), BlockHint::Block);
    EXPECT_EQ(m_screen->HintText(), Q(BlockHintText(BlockHint::Block)));
    EXPECT_NE(m_screen->cursor().shape(), Qt::ArrowCursor);

    // Another block keeps the block's hint: no repaint.
    const int redraws = m_screen->RedrawCount();
    QTest::mouseMove(m_screen, Centre(P(0, 1)));
    EXPECT_EQ(m_screen->RedrawCount(), redraws);

    const struct
    {
        QPoint at;
        BlockHint id;
    } cases[] = {{Centre(P(0, 2)), BlockHint::EmptyPlace},
                 {{700, 150}, BlockHint::Statistics},
                 {{700, 220}, BlockHint::DigitCounts},
                 {{700, 270}, BlockHint::SymbolCounts},
                 {{700, 350}, BlockHint::LastEquation},
                 {{700, 480}, BlockHint::UpperExpression},
                 {{700, 570}, BlockHint::LowerExpression},
                 {{700, 650}, BlockHint::Rules},
                 {{630, 50}, BlockHint::None}};
    for (const auto& c : cases) {
        const int before = m_screen->RedrawCount();
        QTest::mouseMove(m_screen, c.at);
        EXPECT_EQ(m_screen->HintId(), c.id) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(m_screen->HintText(), Q(BlockHintText(c.id)));
        EXPECT_EQ(m_screen->RedrawCount(), before + 1);
        EXPECT_EQ(m_screen->cursor().shape(), Qt::ArrowCursor);
    }
    // The hint text is drawn in its area: it changes when the text does.
    QTest::mouseMove(m_screen, {700, 150});
    const QImage rules = Canvas().copy(640, 625, 310, 60);
    QTest::mouseMove(m_screen, {700, 220});
    EXPECT_NE(Canvas().copy(640, 625, 310, 60), rules);
}

TEST_F(BlockScreenTest, TheLastBlockInTheBoardWinsAfterTheTimerAndRevealsThePicture)
{
    LoadBoard(u"7.........3+4");
    const QImage faded = Canvas().copy(15, 15, 600, 600);
    LeftClick(P(0, 0));
    RightClick(P(1, 0));
    RightClick(P(1, 1));
    EXPECT_EQ(Game().LowerText(), u"3+");
    m_messages.clear();
    RightClick(P(1, 2));

    EXPECT_TRUE(Game().IsWon());
    EXPECT_TRUE(m_screen->WinTimerActive());
    EXPECT_TRUE(m_screen->ClockActive());
    EXPECT_TRUE(m_messages.empty());

    m_played.clear();
    m_screen->FireWin();
    EXPECT_FALSE(m_screen->WinTimerActive());
    EXPECT_FALSE(m_screen->ClockActive());
    EXPECT_FALSE(Game().ClockRunning());
    EXPECT_EQ(CountBlocks(Game()), 0);
    EXPECT_EQ(m_played, QStringList({QStringLiteral("wav/win.wav")}));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, QStringLiteral("恭喜你完成了！"));
    EXPECT_EQ(m_messages[0].caption, QStringLiteral("庆祝"));
    EXPECT_EQ(m_messages[0].icon, MessageIcon::Information);

    // The prize is now drawn opaque at (15, 15): the board shows it pixel for pixel.
    const QImage& picture = m_screen->Painter()->Picture();
    if (!picture.isNull()) {
        const QImage shown = Canvas().copy(QRect(QPoint(15, 15), picture.size()));
        EXPECT_EQ(shown, picture.convertToFormat(shown.format()));
        EXPECT_NE(faded, shown);
    }

    // Adding blocks and hints do nothing on a won board.
    Press(BlockBoardScreen::kAddBlocksButton);
    EXPECT_EQ(CountBlocks(Game()), 0);
    m_messages.clear();
    Press(BlockBoardScreen::kHintButton);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(BlockScreenTest, NewGameAsksOnceOperationsWereMadeAndDrawsANewFadedPicture)
{
    LeftClick(P(0, 0));
    const BlockPlace first = Game().Place(P(0, 0));
    ASSERT_EQ(first.selection, kInUpper);

    m_answer = MessageResult::No;
    Press(BlockBoardScreen::kNewGameButton);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, QStringLiteral("游戏正在进行中，真的要重新开始吗？"));
    EXPECT_EQ(m_messages[0].caption, QStringLiteral("重新开始"));
    EXPECT_EQ(m_messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Game().Operations(), 1);
    EXPECT_EQ(Game().Place(P(0, 0)).selection, kInUpper);

    // Yes: a board from the seeded source and the picture drawn right after it.
    m_answer = MessageResult::Yes;
    m_random.Seed(4242);
    RandomSource replay(4242);
    BlockGame expected(replay);
    expected.NewBlockGame(false);
    Press(BlockBoardScreen::kNewGameButton);
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(Game().Operations(), 0);
    EXPECT_EQ(Game().Score(), 0);
    EXPECT_EQ(Game().Seconds(), 0);
    for (int place = 0; place < kBoardPlaces; ++place)
        ASSERT_EQ(Game().Block(place), expected.Block(place)) << place;
    EXPECT_EQ(Game().PictureIndex(), expected.PictureIndex());
    EXPECT_EQ(m_screen->Painter()->PictureIndex(), expected.PictureIndex());
    EXPECT_TRUE(m_screen->ClockActive());

    // Without an operation a new game starts without asking.
    Press(BlockBoardScreen::kNewGameButton);
    EXPECT_EQ(m_messages.size(), 2u);
}

TEST_F(BlockScreenTest, TheClockTicksIntoTheStatistics)
{
    const QImage before = Canvas().copy(640, 120, 310, 60);
    m_screen->FireClock();
    m_screen->FireClock();
    EXPECT_EQ(Game().Seconds(), 2);
    EXPECT_NE(Canvas().copy(640, 120, 310, 60), before);
    EXPECT_TRUE(m_screen->ClockActive());
}

// Each action repaints exactly the areas that show what it changed.
TEST_F(BlockScreenTest, EachActionRepaintsTheAreasOfWhatItChanged)
{
    LoadBoard(u"12.4......3*4");
    QTest::mouseMove(m_screen, {630, 50}); // nowhere: no hint
    m_screen->TakePainted();

    const QRegion statistics(640, 120, 310, 60);
    const QRegion counts = QRegion(640, 200, 310, 40) + QRegion(640, 250, 310, 40);
    const QRegion lastEquation(640, 320, 310, 100);
    // An expression with its value beside its caption.
    const QRegion upper = QRegion(645, 465, 310, 30) + QRegion(784, 437, 174, 24);
    const QRegion lower = QRegion(645, 555, 310, 30) + QRegion(784, 527, 174, 24);
    const QRegion hint(640, 625, 310, 60);
    // The board's repaint reaches up to the top edge, where the top row's markers stand.
    const QRegion board(15, 0, 600, 615);

    m_screen->FireClock();
    EXPECT_EQ(m_screen->TakePainted(), statistics);

    QTest::mouseMove(m_screen, {700, 150}); // the statistics' hint
    EXPECT_EQ(m_screen->TakePainted(), hint);

    LeftClick(P(0, 0));
    EXPECT_EQ(m_screen->TakePainted() - hint, board + statistics + upper); // the hint changed too
    RightClick(P(1, 0));
    EXPECT_EQ(m_screen->TakePainted() - hint, board + statistics + lower); // "1" and "3" differ
    DoubleClick(Qt::RightButton, Centre(P(0, 2))); // an empty place: the lower expression is cleared
    EXPECT_EQ(m_screen->TakePainted() - hint, board + statistics + lower);
    EXPECT_TRUE(Game().LowerText().empty());

    // 12 = 3*4 empties the selections and changes the counts and the last equation.
    LeftClick(P(0, 1));
    for (int row = 0; row < 3; ++row)
        RightClick(P(1, row));
    ASSERT_EQ(Game().LastEquation(), u"12 = 3*4");
    EXPECT_EQ(m_screen->TakePainted() - hint, board + statistics + counts + lastEquation + upper + lower);

    // The command alone: pressing its button repaints the button's surroundings as well.
    m_screen->AddBlocksCommand();
    EXPECT_EQ(m_screen->TakePainted(), board + statistics + counts);
}

// Whatever an action changes on the canvas reaches the window: no part of the window keeps
// showing what was there before.
TEST_F(BlockScreenTest, EveryChangedPixelIsRepainted)
{
    LoadBoard(u"12.4......3*4.....7+");
    QTest::mouseMove(m_screen, {630, 50});
    m_screen->TakePainted();
    // What the screen asks to repaint counts, not what the window system chose to paint: it may
    // merge requests into larger areas and so hide a missing one.
    auto expectRepainted = [&](const char* action, const std::function<void()>& act) {
        const QImage before = Canvas().copy();
        m_screen->ClearInvalidated();
        act();
        const QRegion painted = m_screen->Invalidated();
        int stale = 0;
        for (int y = 0; y < Canvas().height(); ++y) {
            for (int x = 0; x < Canvas().width(); ++x) {
                if (before.pixel(x, y) != Canvas().pixel(x, y) && !painted.contains(QPoint(x, y)))
                    ++stale;
            }
        }
        EXPECT_EQ(stale, 0) << action;
    };
    expectRepainted("clock", [&] { m_screen->FireClock(); });
    expectRepainted("hint", [&] { QTest::mouseMove(m_screen, {700, 220}); });
    expectRepainted("upper", [&] { LeftClick(P(0, 0)); });
    expectRepainted("lower", [&] { RightClick(P(1, 0)); });
    expectRepainted("clear", [&] { DoubleClick(Qt::LeftButton, Centre(P(0, 2))); });
    expectRepainted("elimination", [&] {
        LeftClick(P(0, 0));
        LeftClick(P(0, 1));
        RightClick(P(1, 1));
        RightClick(P(1, 2));
    });
    // The commands alone, as pressing a button repaints more than the command does.
    expectRepainted("add", [&] { m_screen->AddBlocksCommand(); });
    expectRepainted("new game", [&] { m_screen->NewGameCommand(); });

    // Ten digit blocks but only one that is not 0: the hint drops both selections, then fails.
    LoadBoard(u"5000000000+");
    LeftClick(P(0, 0));
    LeftClick(P(0, 1));
    RightClick(P(1, 0));
    ASSERT_EQ(Game().UpperText(), u"50");
    ASSERT_EQ(Game().LowerText(), u"+");
    expectRepainted("failed hint", [&] { m_screen->HintCommand(); });
    EXPECT_EQ(Game().UpperText(), u"");

    LoadBoard(u"7.........3+4");
    expectRepainted("last digits", [&] {
        LeftClick(P(0, 0));
        for (int row = 0; row < 3; ++row)
            RightClick(P(1, row));
    });
    ASSERT_TRUE(Game().WinPending());
    expectRepainted("win", [&] { m_screen->FireWin(); });
}

TEST_F(BlockScreenTest, AddingBlocksFillsTheFewEmptyPlacesAndCostsTenEach)
{
    LoadBoard(u"1234567.90123.56789012345678901234567890123456789012345678901234567890123456789012345678."
              u"01234567890");
    ASSERT_EQ(CountBlocks(Game()), 97);
    Press(BlockBoardScreen::kAddBlocksButton);
    EXPECT_EQ(CountBlocks(Game()), kBoardPlaces);
    EXPECT_EQ(Game().Score(), -30);
    EXPECT_EQ(m_played, QStringList({QStringLiteral("wav/add.wav")}));
    for (int place : {P(0, 7), P(1, 3), P(8, 8)})
        EXPECT_EQ(SquareColour(place), kPlain);
    // A full board takes nothing more and stays silent.
    m_played.clear();
    Press(BlockBoardScreen::kAddBlocksButton);
    EXPECT_EQ(Game().Score(), -30);
    EXPECT_TRUE(m_played.isEmpty());
}

TEST_F(BlockScreenTest, AHintClicksItsEquationOnTheBoardAndEliminatesIt)
{
    m_random.Seed(99);
    Press(BlockBoardScreen::kNewGameButton); // no operation yet: no question
    ASSERT_TRUE(m_messages.empty());
    LeftClick(P(2, 2));
    RightClick(P(3, 3));
    const int blocks = CountBlocks(Game());
    const int pausesBefore = m_pause.PauseCount();
    m_played.clear();

    Press(BlockBoardScreen::kHintButton);
    ASSERT_TRUE(m_messages.empty()) << m_messages[0].text.toStdString();
    // Both selections were dropped (2 points), the hint cost 100, and its clicks eliminated a
    // pair: the last equation holds it and every selection is gone again.
    const std::u16string last = Game().LastEquation();
    ASSERT_FALSE(last.empty());
    const std::size_t equals = last.find(u" = ");
    ASSERT_NE(equals, std::u16string::npos);
    const int eliminated = static_cast<int>(last.size()) - 3;
    EXPECT_EQ(Game().Eliminated(), eliminated);
    EXPECT_EQ(CountBlocks(Game()), blocks - eliminated);
    EXPECT_EQ(Game().Score(),
              -2 - 2 - 100 - eliminated + 10 * eliminated + (eliminated - 1) * (eliminated - 1));
    EXPECT_FALSE(Game().MarkerDisplay());
    EXPECT_TRUE(Game().UpperText().empty());
    EXPECT_TRUE(Game().LowerText().empty());
    // The clearing step's pause, one pause per demonstrated block and the elimination's pause.
    EXPECT_EQ(m_pause.PauseCount() - pausesBefore, 1 + eliminated + 1);
    EXPECT_EQ(m_played.first(), QStringLiteral("wav/return.wav"));
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/clear.wav")));
}

// The search the hint button starts on `board` with the first seed from 1 to `lastSeed` for which
// it finds an equation that `wanted` accepts; the board is loaded again and the source seeded
// again, so the button repeats that search.
HintOutcome PrepareHint(BlockGame& game, RandomSource& random, const std::u16string& board,
                        std::uint32_t lastSeed, const std::function<bool(const HintOutcome&)>& wanted)
{
    for (std::uint32_t seed = 1; seed <= lastSeed; ++seed) {
        random.Seed(seed);
        game.LoadBoard(board);
        const HintOutcome outcome = game.StartHint();
        if (outcome.status == HintStatus::Ready && wanted(outcome)) {
            random.Seed(seed);
            game.LoadBoard(board);
            return outcome;
        }
    }
    return {};
}

TEST_F(BlockScreenTest, AHintDemonstrationClicksItsPlanAndPausesAfterEveryClick)
{
    // One 3 and 4 for the upper expression, another 3 and 4 for the lower, zeros to reach ten
    // digits; some seeds draw 3+3 or 4+4 and fail, the first that finds 3+4 or 4+3 is played.
    const HintOutcome outcome =
        PrepareHint(Game(), m_random, test::Columns({u"000000", u"3434", u"++", u"9"}), 50,
                    [](const HintOutcome&) { return true; });
    ASSERT_EQ(outcome.status, HintStatus::Ready);
    ASSERT_EQ(outcome.plan.size(), 6u);
    m_screen->Redraw(kWholeGameChanged);
    const int pausesBefore = m_pause.PauseCount();
    m_played.clear();
    m_messages.clear(); // the seeds that found nothing told so

    Press(BlockBoardScreen::kHintButton);
    ASSERT_TRUE(m_messages.empty());
    EXPECT_EQ(Game().Score(), -kHintPrice - 6 + 6 * 10 + 25);
    EXPECT_EQ(Game().Eliminated(), 6);
    EXPECT_EQ(Game().Operations(), 6);
    EXPECT_FALSE(Game().MarkerDisplay());
    EXPECT_EQ(Game().LastEquation(), outcome.equation.upper + u" = " + outcome.equation.lower);
    // A pause after each of the six clicks and the elimination's own pause.
    EXPECT_EQ(m_pause.PauseCount() - pausesBefore, 6 + 1);
    EXPECT_EQ(m_played.count(QStringLiteral("wav/clear.wav")), 1);
    EXPECT_EQ(test::ConsistencyFault(Game()), "");
}

TEST_F(BlockScreenTest, AHintDemonstrationThatEliminatesEarlyKeepsClicking)
{
    // Upper 2-1 = 1 with only '-' left gives 10-9 (or 2-1, the same text, refused): the first
    // lower block "1" already equals the upper value, so the demonstration eliminates after four
    // blocks and the last three clicks build a new lower expression "0-9".
    const HintOutcome outcome =
        PrepareHint(Game(), m_random, test::Columns({u"2100000000", u"19", u"--"}), 200,
                    [](const HintOutcome& found) { return found.equation.lower == u"10-9"; });
    ASSERT_EQ(outcome.status, HintStatus::Ready);
    ASSERT_EQ(outcome.equation.upper, u"2-1");
    m_screen->Redraw(kWholeGameChanged);
    m_messages.clear(); // the seeds that found nothing told so

    Press(BlockBoardScreen::kHintButton);
    ASSERT_TRUE(m_messages.empty());
    EXPECT_EQ(Game().Eliminated(), 4);
    EXPECT_EQ(Game().LastEquation(), u"2-1 = 1");
    EXPECT_EQ(Game().LowerText(), u"0-9");
    EXPECT_EQ(test::ConsistencyFault(Game()), "");
}

TEST_F(BlockScreenTest, AFailedHintLeavesTheMarkersOnOverTheLastBlocks)
{
    // Nine digit blocks: the hint gives up at once and keeps the selections.
    LoadBoard(u"123+5678.9");
    LeftClick(P(0, 4));
    LeftClick(P(0, 4)); // and out again, so the square shows no selection
    const QImage noMarker = Canvas().copy();
    Press(BlockBoardScreen::kHintButton);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(
        m_messages[0].text,
        QStringLiteral("自动搜索能力有限，无法寻找等式，看你的了！\n\r你可以适当增加方块以便继续游戏。"));
    EXPECT_EQ(m_messages[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(m_messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(Game().MarkerDisplay());
    EXPECT_EQ(Game().Score(), -2);

    // The marker of the upper expression's last block stands above it, at (left + 5, top - 80).
    LeftClick(P(0, 4));
    const QRect marker(15 + 5, 15 + 60 * 4 - 80, 50, 76);
    if (!LoadResourcePicture(1247).isNull()) {
        EXPECT_FALSE(SameArea(noMarker, Canvas(), marker));
    }
    RightClick(P(0, 5));
    LeftClick(P(0, 4)); // the upper block leaves: its marker goes, the lower one's appears
    const QImage lowerOnly = Canvas().copy();
    EXPECT_EQ(Game().LowerText(), u"6");
    if (!LoadResourcePicture(1248).isNull()) {
        EXPECT_FALSE(SameArea(noMarker, lowerOnly, marker.translated(0, 60)));
    }
}

TEST_F(BlockScreenTest, ALongLastEquationTakesThreeLines)
{
    LoadBoard(u"1+2+3+4+5.5+4+3+2+1.7");
    for (int row = 0; row < 9; ++row)
        LeftClick(P(0, row));
    for (int row = 0; row < 9; ++row)
        RightClick(P(1, row));
    ASSERT_EQ(Game().LastEquation(), u"1+2+3+4+5 = 5+4+3+2+1");

    // The first of the three lines is empty; the other two carry ink.
    auto inkRows = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 645; x < 945; ++x) {
                if (Canvas().pixelColor(x, y).lightness() < 60) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    EXPECT_EQ(inkRows(322, 348), 0);
    EXPECT_GT(inkRows(350, 380), 5);
    EXPECT_GT(inkRows(380, 412), 5);
}

TEST_F(BlockScreenTest, BackSlidesOutStopsTheClockAndGivesTheMenuBack)
{
    const QRect screenRect = m_screen->geometry();
    Press(BlockBoardScreen::kBackButton);
    EXPECT_TRUE(m_screen->IsClosing());
    EXPECT_FALSE(m_screen->ClockActive());
    EXPECT_FALSE(m_screen->WinTimerActive());
    EXPECT_EQ(m_played, QStringList({QStringLiteral("wav/slipgo.wav")}));
    EXPECT_EQ(m_host.SlidesOut(), 1);
    EXPECT_EQ(m_host.Closed(), 1);
    EXPECT_EQ(m_screen->geometry(), screenRect);
    m_screen = nullptr;
}

TEST(BlockColours, EveryBlockStateIsReadable)
{
    for (int selection : {kNotSelected, kInUpper, kInLower}) {
        EXPECT_GE(
            ContrastRatio(BlockBoardPainter::BlockInk(selection), BlockBoardPainter::BlockFill(selection)),
            4.5)
            << "selection " << selection;
    }
}

TEST_F(BlockScreenTest, AnEliminationPopsItsBlocksBrieflyWithoutHoldingInputBack)
{
    LoadBoard(u"12.5......3*4");
    LeftClick(P(0, 0));
    LeftClick(P(0, 1));
    RightClick(P(1, 0));
    RightClick(P(1, 1));
    const int pauses = m_pause.PauseCount();
    RightClick(P(1, 2));
    EXPECT_EQ(m_pause.PauseCount() - pauses, 1); // the elimination's own pause, nothing more
    ASSERT_TRUE(m_screen->FeedbackActive());
    EXPECT_LT(EliminationFeedback::kFrames * EliminationFeedback::kFrameMs, 300);
    std::vector<int> popping;
    for (const EliminatedBlock& gone : m_screen->Feedback().blocks)
        popping.push_back(gone.place);
    EXPECT_EQ(popping, (std::vector<int>{P(0, 0), P(0, 1), P(1, 0), P(1, 1), P(1, 2)}));

    // What the board looks like once the pop is over: the same game painted without it.
    QImage settled = Canvas().copy();
    m_screen->Painter()->Paint(settled, Game(), m_screen->HintText());
    const QRect board = m_screen->Layout().AreaRect(BlockBoardLayout::Area::Board);
    EXPECT_FALSE(SameArea(settled, Canvas(), board));

    // The pupil may go on at once: the next click selects while the pop still runs.
    LeftClick(P(0, 3));
    EXPECT_EQ(Game().UpperText(), u"5");
    LeftClick(P(0, 3));
    EXPECT_TRUE(m_screen->FeedbackActive());

    int frames = 0;
    while (m_screen->FeedbackActive() && frames < 100) {
        m_screen->ClearInvalidated();
        m_screen->FireFeedback();
        EXPECT_TRUE(m_screen->Invalidated().contains(board));
        ++frames;
    }
    EXPECT_EQ(frames, EliminationFeedback::kFrames);
    m_screen->Painter()->Paint(settled, Game(), m_screen->HintText());
    EXPECT_TRUE(SameArea(settled, Canvas(), board));
}

TEST_F(BlockScreenTest, EveryTextStaysInItsAreaWithTheWidestContent)
{
    // Twenty blocks in each expression, of the widest characters.
    LoadBoard(u"88888*8888"
              u"8/88888+88"
              u"88888/8888"
              u"8*88888-88");
    for (int place = 0; place < 20; ++place)
        LeftClick(place);
    for (int place = 20; place < 40; ++place)
        RightClick(place);
    ASSERT_EQ(Game().UpperText().size(), 20u);
    ASSERT_EQ(Game().LowerText().size(), 20u);
    Game().SetStatistics(5999, 99999, -99999, 99999);
    Game().SetLastEquation(Game().UpperText() + u" = " + Game().LowerText());

    auto check = [&](const char* what) {
        for (int id = static_cast<int>(BlockHint::None); id <= static_cast<int>(BlockHint::Rules); ++id) {
            QImage canvas = Canvas().copy();
            TextPlacementLog log;
            m_screen->Painter()->Paint(canvas, Game(), ToQString(BlockHintText(static_cast<BlockHint>(id))));
            EXPECT_GE(log.Placed().size(), 9u) << what; // the statistics and the counts at least
            for (const PlacedText& placed : log.Overflowing())
                ADD_FAILURE() << what << ", hint " << id << ": " << placed.text.toStdString()
                              << " leaves its area " << placed.area.x() << "," << placed.area.y() << " "
                              << placed.area.width() << "x" << placed.area.height() << " by "
                              << placed.bounds.x() << "," << placed.bounds.y() << " " << placed.bounds.width()
                              << "x" << placed.bounds.height();
        }
    };
    check("longest expressions");
    // The longest values: a fraction of the largest numbers and a product of them.
    LoadBoard(u"1/99999/99999/99999"
              u"99999*99999*99999*99");
    for (int place = 0; place < 19; ++place)
        LeftClick(place);
    for (int place = 19; place < 39; ++place)
        RightClick(place);
    ASSERT_EQ(Game().UpperValue(), u"1/999970000299999");
    ASSERT_EQ(Game().LowerValue(), u"98997030029699901");
    check("longest values");
    // A board of one digit: the largest counts.
    LoadBoard(std::u16string(100, u'8'));
    Game().SetStatistics(5999, 99999, -99999, 99999);
    check("largest counts");
}

TEST_F(BlockScreenTest, EachExpressionShowsItsValueAsItIsBuilt)
{
    LoadBoard(u"6/4......3");
    const auto shownValues = [this] {
        QImage canvas = Canvas().copy();
        TextPlacementLog log;
        m_screen->Painter()->Paint(canvas, Game(), m_screen->HintText());
        QStringList values;
        for (const PlacedText& placed : log.Placed())
            if (placed.text.startsWith(QStringLiteral("= ")))
                values << placed.text;
        return values;
    };
    EXPECT_EQ(shownValues(), QStringList());
    LeftClick(P(0, 0));
    EXPECT_EQ(shownValues(), QStringList{QStringLiteral("= 6")});
    LeftClick(P(0, 1)); // "6/" is no expression yet: no value
    EXPECT_EQ(shownValues(), QStringList());
    LeftClick(P(0, 2));
    RightClick(P(0, 9));
    EXPECT_EQ(shownValues(), (QStringList{QStringLiteral("= 3/2"), QStringLiteral("= 3")}));
}

TEST_F(BlockScreenTest, AClickThatEliminatesNothingSaysWhy)
{
    struct Case
    {
        const char* name;
        std::u16string board;                     // column 0 for the upper, column 1 for the lower
        std::vector<std::pair<int, bool>> clicks; // place, lower
        const char16_t* hint;
    };
    const auto c0 = [](int row) { return P(0, row); };
    const auto c1 = [](int row) { return P(1, row); };
    const Case cases[] = {
        {"unequal",
         u"7........."
         u"8",
         {{c0(0), false}, {c1(0), true}},
         u"两边不相等"},
        {"same",
         u"3+4......."
         u"3+4",
         {{c0(0), false}, {c0(1), false}, {c0(2), false}, {c1(0), true}, {c1(1), true}, {c1(2), true}},
         u"两边是同一个算式"},
        {"both zero",
         u"0........."
         u"1-1",
         {{c0(0), false}, {c1(0), true}, {c1(1), true}, {c1(2), true}},
         u"计算结果不能等于0"},
        {"zero divisor", u"8/0", {{c0(0), false}, {c0(1), false}, {c0(2), false}}, u"除数不能为0"},
        {"earlier block", u"1+2", {{c0(0), false}, {c0(1), false}, {c0(0), false}}, u"只能退回最后选的方块"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string board = c.board;
        board.resize(kBoardPlaces, u'.');
        board[P(9, 0)] = u'+';
        LoadBoard(board);
        for (const auto& [place, lower] : c.clicks)
            lower ? RightClick(place) : LeftClick(place);
        // On the hint area's second line, where its other hints begin too.
        EXPECT_EQ(m_screen->HintText(), QString(QStringLiteral("\r\n") + QString::fromUtf16(c.hint)));
        EXPECT_EQ(Game().Eliminated(), 0);
        // The next click leaves the upper expression unfinished, with nothing to tell: the area's
        // own hint comes back.
        LeftClick(P(9, 0));
        EXPECT_EQ(m_screen->HintText(), ToQString(BlockHintText(BlockHint::Block)));
    }
}

TEST_F(BlockScreenTest, ThePreviewIsTheScreenWithBothExpressionsBegunAndItsButtons)
{
    const QImage preview = BlockBoardScreen::RenderPreview();
    ASSERT_EQ(preview.size(), BlockBoardLayout::kCanvasSize);
    int upper = 0, lower = 0;
    for (int y = 15; y < 615; ++y) {
        for (int x = 15; x < 615; ++x) {
            const QColor c = preview.pixelColor(x, y);
            upper += c == BlockBoardPainter::BlockFill(kInUpper) ? 1 : 0;
            lower += c == BlockBoardPainter::BlockFill(kInLower) ? 1 : 0;
        }
    }
    EXPECT_GT(upper, 500);
    EXPECT_GT(lower, 500);
    for (int id : {BlockBoardScreen::kBackButton, BlockBoardScreen::kHintButton}) {
        const QRect button = m_screen->Button(id)->geometry();
        EXPECT_NE(preview.copy(button), LoadResourcePicture(Picture::BlockBoardBackground).copy(button))
            << id;
    }
}

TEST_F(BlockScreenTest, MarkersNeverHideADigit)
{
    // Digits stacked in column 0: the lower expression's last block is the 5 in row 3; its
    // marker stands over the blocks above it.
    LoadBoard(u"8765");
    Game().StartHint(); // too few digits: refused, but the markers are on
    ASSERT_TRUE(Game().MarkerDisplay());
    RightClick(P(0, 3));
    m_screen->Redraw(kWholeGameChanged);
    // The 6 right above keeps its dark strokes over the marker: the same ink pixels as a 6
    // drawn without any marker.
    const QRect above(Centre(P(0, 2)) - QPoint(25, 25), QSize(50, 50));
    const QImage withMarker = Canvas().copy(above);
    Game().FinishHint();
    m_screen->Redraw(kWholeGameChanged);
    const QImage without = Canvas().copy(above);
    const QColor ink = BlockBoardPainter::BlockInk(kNotSelected);
    int inkWithout = 0;
    int inkKept = 0;
    for (int y = 0; y < above.height(); ++y) {
        for (int x = 0; x < above.width(); ++x) {
            if (without.pixelColor(x, y) == ink) {
                ++inkWithout;
                inkKept += withMarker.pixelColor(x, y) == ink ? 1 : 0;
            }
        }
    }
    ASSERT_GT(inkWithout, 50);
    EXPECT_EQ(inkKept, inkWithout);
}

} // namespace
} // namespace tallix
