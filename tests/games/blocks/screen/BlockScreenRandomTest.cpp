// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "BlockScreenFixture.h"
#include "support/TestName.h"

#include <random>
#include <string>

namespace tallix {
namespace {

using test::BlockScreenFixture;

// What the board itself says, to hold against the game's counters and texts.
::testing::AssertionResult ConsistentWithBoard(const BlockGame& game)
{
    BlockKindCounts counts{};
    std::u16string upper(static_cast<std::size_t>(game.UpperLength()), u'?');
    std::u16string lower(static_cast<std::size_t>(game.LowerLength()), u'?');
    int upperBlocks = 0;
    int lowerBlocks = 0;
    for (int place = 0; place < kBoardPlaces; ++place) {
        const BlockPlace& p = game.Place(place);
        if (p.block == kNoBlock) {
            if (p.selection != kNotSelected)
                return ::testing::AssertionFailure() << "empty place " << place << " is selected";
            continue;
        }
        const int kind = BlockKindIndex(p.block);
        if (kind < 0)
            return ::testing::AssertionFailure() << "unknown block at " << place;
        ++counts[kind];
        if (p.selection == kInUpper) {
            if (p.upperPosition < 0 || p.upperPosition >= game.UpperLength())
                return ::testing::AssertionFailure() << "upper position out of range at " << place;
            upper[static_cast<std::size_t>(p.upperPosition)] = p.block;
            ++upperBlocks;
        } else if (p.selection == kInLower) {
            if (p.lowerPosition < 0 || p.lowerPosition >= game.LowerLength())
                return ::testing::AssertionFailure() << "lower position out of range at " << place;
            lower[static_cast<std::size_t>(p.lowerPosition)] = p.block;
            ++lowerBlocks;
        }
    }
    if (counts != game.KindCounts())
        return ::testing::AssertionFailure() << "kind counts differ from the board";
    if (upperBlocks != game.UpperLength() || upper != game.UpperText())
        return ::testing::AssertionFailure() << "upper text differs from its blocks";
    if (lowerBlocks != game.LowerLength() || lower != game.LowerText())
        return ::testing::AssertionFailure() << "lower text differs from its blocks";
    if (game.UpperLength() > kMaxExpressionBlocks || game.LowerLength() > kMaxExpressionBlocks)
        return ::testing::AssertionFailure() << "an expression is too long";
    if (game.DigitsRemaining() > game.DigitBlockCount())
        return ::testing::AssertionFailure() << "more digits remaining than digit blocks";
    if (game.DigitsRemaining() == 0 && game.DigitBlockCount() != 0)
        return ::testing::AssertionFailure() << "won with digit blocks on the board";
    return ::testing::AssertionSuccess();
}

// The canvas shows each block in its selection colour and no block colour on empty places.
::testing::AssertionResult CanvasMatchesBoard(const BlockGame& game, const BlockBoardLayout& layout,
                                              const QImage& canvas)
{
    const QColor plain(220, 220, 220);
    const QColor upper(220, 0, 0);
    const QColor lower(220, 200, 0);
    for (int place = 0; place < kBoardPlaces; ++place) {
        const QPoint c = layout.PlaceCentre(place);
        const QColor shown = canvas.pixelColor(c.x() - 25, c.y());
        const BlockPlace& p = game.Place(place);
        const QColor expected = p.selection == kInUpper ? upper : p.selection == kInLower ? lower : plain;
        if (p.block != kNoBlock && shown != expected)
            return ::testing::AssertionFailure() << "place " << place << " shows the wrong colour";
        if (p.block == kNoBlock && (shown == plain || shown == upper || shown == lower))
            return ::testing::AssertionFailure() << "empty place " << place << " shows a block";
    }
    return ::testing::AssertionSuccess();
}

class BlockScreenRandomTest : public BlockScreenFixture, public ::testing::WithParamInterface<unsigned>
{
};

// Thousands of random left and right clicks and double clicks anywhere on the screen, with the
// four commands now and then (new games answered Yes or No at random). The game's counters and
// texts must agree with the board after every step, and the canvas with the board at intervals.
TEST_P(BlockScreenRandomTest, RandomInputKeepsTheScreenConsistentWithTheBoard)
{
    const unsigned seed = GetParam();
    m_random.Seed(seed);
    Press(BlockBoardScreen::kNewGameButton); // a seeded board; nothing was played yet, so no question
    ASSERT_TRUE(m_messages.empty());
    std::mt19937 pick(seed);
    auto uniform = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    // Most clicks land on the board, some beside it and on the statistics.
    auto randomPoint = [&] {
        return uniform(4) == 0 ? QPoint(uniform(981), uniform(640))
                               : QPoint(5 + uniform(620), 5 + uniform(620));
    };

    int eliminations = 0;
    int wins = 0;
    int lastEliminated = Game().Eliminated();
    int lastOperations = Game().Operations();
    for (int step = 0; step < 2500; ++step) {
        const int action = uniform(100);
        if (action < 40) {
            Click(Qt::LeftButton, randomPoint());
        } else if (action < 80) {
            Click(Qt::RightButton, randomPoint());
        } else if (action < 88) {
            DoubleClick(uniform(2) == 0 ? Qt::LeftButton : Qt::RightButton, randomPoint());
        } else if (action < 91) {
            Press(BlockBoardScreen::kAddBlocksButton);
        } else if (action < 95) {
            Press(BlockBoardScreen::kHintButton);
        } else if (action < 96) {
            m_answer = uniform(2) == 0 ? MessageResult::Yes : MessageResult::No;
            Press(BlockBoardScreen::kNewGameButton);
        } else if (action < 98) {
            QTest::mouseMove(m_screen, randomPoint());
        } else if (action < 99) {
            m_screen->FireClock();
        } else if (m_screen->WinTimerActive()) {
            m_screen->FireWin();
        }

        ASSERT_TRUE(ConsistentWithBoard(Game())) << "step " << step;
        ASSERT_FALSE(m_screen->IsClosing()) << "step " << step;
        // Within one game operations only grow; a new game starts them at 0.
        if (Game().Operations() < lastOperations) {
            ASSERT_EQ(Game().Operations(), 0) << "step " << step;
        }
        if (Game().Eliminated() > lastEliminated)
            ++eliminations;
        if (Game().IsWon() && m_screen->WinTimerActive()) {
            m_screen->FireWin();
            ++wins;
            ASSERT_TRUE(ConsistentWithBoard(Game())) << "step " << step;
            for (int place = 0; place < kBoardPlaces; ++place)
                ASSERT_EQ(Game().Block(place), kNoBlock) << "step " << step;
            // Start over so that play goes on.
            m_answer = MessageResult::Yes;
            Press(BlockBoardScreen::kNewGameButton);
        }
        lastEliminated = Game().Eliminated();
        lastOperations = Game().Operations();
        if (step % 100 == 0) {
            // Let the pop of a recent elimination play out, as its timer does within 240 ms.
            while (m_screen->FeedbackActive())
                m_screen->FireFeedback();
            ASSERT_TRUE(CanvasMatchesBoard(Game(), m_screen->Layout(), m_screen->Canvas()))
                << "step " << step;
            QCoreApplication::processEvents();
        }
    }
    while (m_screen->FeedbackActive())
        m_screen->FireFeedback();
    ASSERT_TRUE(CanvasMatchesBoard(Game(), m_screen->Layout(), m_screen->Canvas()));
    // The hints alone make sure that blocks were really eliminated along the way.
    EXPECT_GT(eliminations, 0);
    RecordProperty("eliminations", eliminations);
    RecordProperty("wins", wins);

    // The back button still works at the end, once the pupil confirms leaving a game under way.
    m_answer = MessageResult::Yes;
    Press(BlockBoardScreen::kBackButton);
    EXPECT_TRUE(m_screen->IsClosing());
    EXPECT_EQ(m_host.Closed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BlockScreenRandomTest, ::testing::Values(1u, 20261213u),
                         [](const auto& tested) { return tallix::test::TestName("Seed", tested.param); });

} // namespace
} // namespace tallix
