// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardTable.h"

#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace tallix::cards;
using namespace tallix::expr;

namespace tallix {
namespace {

using Hand = std::array<int, 4>;
using Sounds = std::vector<CardSound>;

// Slot numbers used throughout: hand slots are 0 to 3, kRow0 + k is the k-th slot of the
// expression row, and the six palette slots hold +, -, ×, /, ( and ) in that order. A palette slot
// acts as an endless source: dragging or quick-moving from it places a copy, and TokenAt(kPlus)
// still holds kPlusToken afterwards.
constexpr int kRow0 = kFirstRowSlot;
constexpr int kPlus = kFirstPaletteSlot, kMinus = kPlus + 1, kTimes = kPlus + 2, kDivide = kPlus + 3,
              kOpen = kPlus + 4, kClose = kPlus + 5;

// Listener that records each callback, so tests can assert exactly which sounds and notices an
// operation produced. confirm is the answer ConfirmRestart gives, and it stays false unless a test
// sets it.
struct Recorder : CardTableListener
{
    // Every sound in play order. Tests compare the whole sequence, so an extra or a missing sound
    // fails them.
    Sounds sounds;
    int solved = 0;
    // One entry per ProblemWrong call, holding its startDealPrompt flag. It is true after a wrong
    // claim while cards remain to deal, and false once all problems are dealt.
    std::vector<bool> wrong;
    // Counts StopDealPrompt calls; one DealProblem gives one.
    int promptStops = 0;
    // Counts ConfirmRestart calls; question and caption keep the texts of the last call.
    int questions = 0;
    bool confirm = false;
    std::u16string question, caption;

    void PlaySound(CardSound sound) override { sounds.push_back(sound); }
    void ProblemSolved() override { ++solved; }
    void ProblemWrong(bool startDealPrompt) override { wrong.push_back(startDealPrompt); }
    void StopDealPrompt() override { ++promptStops; }
    bool ConfirmRestart(std::u16string_view q, std::u16string_view c) override
    {
        ++questions;
        question = q;
        caption = c;
        return confirm;
    }
    // Assigns a fresh Recorder, which also puts confirm back to false, so a test that wants a yes
    // must set it after clearing.
    void Clear() { *this = Recorder{}; }
};

// A deck whose first problems hold cards of the given values in hand order; the other cards
// follow in ascending order.
std::array<int, kDeckSize> DeckFor(const std::vector<Hand>& hands)
{
    // Card number c has value c / 4 + 1, so the four cards of value v are 4(v-1) to 4(v-1)+3. used
    // marks the numbers already placed.
    std::array<int, kDeckSize> deck{};
    std::array<bool, kDeckSize> used{};
    for (std::size_t p = 0; p < hands.size(); ++p)
        for (int i = 0; i < 4; ++i) {
            // Start at the first card of the value and step past copies already taken, so a hand
            // of 6, 6, 6, 6 gets cards 20, 21, 22 and 23.
            int card = (hands[p][i] - 1) * 4;
            while (used[card])
                ++card;
            used[card] = true;
            // The top of the deck is the last element, so problem p's card i sits at index
            // kDeckSize - 1 - 4p - i. With one hand 1, 2, 3, 4 that puts cards 0, 4, 8, 12 at
            // indices 51, 50, 49, 48. The random test reads dealt cards back with the same
            // formula.
            deck[kDeckSize - 1 - 4 * p - i] = card;
        }
    int next = 0;
    // Fill the rest downward from just under the last hand, using the unused numbers in ascending
    // order. With 13 hands all 52 cards are used, k starts at -1 and the loop does not run.
    for (int k = kDeckSize - 1 - 4 * static_cast<int>(hands.size()); k >= 0; --k) {
        while (used[next])
            ++next;
        used[next] = true;
        deck[k] = next;
    }
    return deck;
}

// Each test starts a game from DeckFor, so the dealt values are known, and reads problem state
// through Current().
class CardTableTest : public ::testing::Test
{
protected:
    void Start(const std::vector<Hand>& hands)
    {
        table.NewCardGameFromDeck(DeckFor(hands));
        // Clear after dealing so the opening deal's callbacks are not counted by the assertions
        // that follow.
        recorder.Clear();
    }
    // If PickUp is refused, the drop is never attempted and the result is false. DropAt returns a
    // change set, which reads as false when it is empty.
    bool Drag(int from, int to) { return table.PickUp(from) && table.DropAt(to); }
    const CardProblem& Current() const { return table.Problem(table.CurrentProblem()); }

    // Declared before table, so the random source and the recorder are constructed before the
    // table that is built from them. Reordering these members would pass the table objects not yet
    // constructed.
    RandomSource random{1};
    Recorder recorder;
    CardTable table{random, &recorder};
};

// A seed always gives the same deal: the whole deck for one seed is pinned, and so is the number
// of draws the shuffle takes (one, then two for each of 100 swaps, then one for each of 52 cards).
TEST(CardShuffleTest, ASeedGivesThePinnedDeck)
{
    // NewCardGame(false) shuffles with this seeded source; the same seed is replayed below to
    // count the draws.
    RandomSource random(2026);
    CardTable table(random);
    ASSERT_TRUE(table.NewCardGame(false));

    const std::array<int, kDeckSize> pinned = {
        50, 20, 30, 43, 18, 27, 47, 13, 21, 42, 0, 44, 15, 8,  45, 23, 4, 41, 25, 28, 14, 26, 12, 32, 3,  1,
        11, 51, 34, 9,  39, 19, 37, 33, 31, 2,  7, 29, 35, 10, 48, 6,  5, 17, 36, 16, 38, 24, 46, 49, 40, 22};
    EXPECT_EQ(table.Deck(), pinned);
    // The first problem holds the top of the deck.
    EXPECT_EQ(table.Problem(0).hand, (Hand{22, 40, 49, 46}));

    // Replay the seed by hand: 1 + 2 × 100 + 52 = 253 draws must reach the state the shuffle left,
    // so the shuffle takes exactly that many draws.
    RandomSource counted(2026);
    for (int i = 0; i < 1 + 2 * 100 + kDeckSize; ++i)
        counted.NextRandom();
    EXPECT_EQ(random.State(), counted.State());

    // Sorting the deck must give 0 to 51, so the shuffle neither loses nor duplicates a card.
    auto sorted = table.Deck();
    std::sort(sorted.begin(), sorted.end());
    std::array<int, kDeckSize> all{};
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
}

// Starting a game deals problem 0 silently. DealProblem then plays three Deal sounds for problem 1
// and four for each later one, 3 + 11 × 4 over the 13 problems, and it stops the deal prompt.
TEST_F(CardTableTest, DealingAnnouncesCardsOnlyAfterTheFirstFour)
{
    recorder.Clear();
    table.NewCardGameFromDeck(DeckFor({{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_TRUE(recorder.sounds.empty());
    EXPECT_EQ(table.CurrentProblem(), 0);
    EXPECT_EQ(Current().values, (Hand{1, 2, 3, 4}));
    // An empty row shows 0 as its result.
    EXPECT_EQ(table.ResultText(), u"0");

    recorder.Clear();
    ASSERT_TRUE(table.DealProblem());
    EXPECT_EQ(recorder.sounds, Sounds(3, CardSound::Deal));
    EXPECT_EQ(recorder.promptStops, 1);
    EXPECT_EQ(table.CurrentProblem(), 1);
    EXPECT_EQ(Current().values, (Hand{5, 6, 7, 8}));
    // Two problems of four cards leave 52 - 8 = 44.
    EXPECT_EQ(table.CardsLeft(), 44);

    for (int p = 2; p < kProblemCount; ++p)
        ASSERT_TRUE(table.DealProblem());
    EXPECT_EQ(table.CardsLeft(), 0);
    EXPECT_FALSE(table.CanDeal());
    EXPECT_EQ(std::count(recorder.sounds.begin(), recorder.sounds.end(), CardSound::Deal), 3 + 11 * 4);
    EXPECT_FALSE(table.DealProblem());
    // LastDealt is the index of the newest problem, 12 for the thirteenth, and a refused deal
    // leaves it there.
    EXPECT_EQ(table.LastDealt(), 12);
}

TEST_F(CardTableTest, SelectingAProblem)
{
    Start({{1, 2, 3, 4}, {5, 6, 7, 8}});
    table.DealProblem();
    recorder.Clear();
    EXPECT_FALSE(table.SelectProblem(1)); // already current
    EXPECT_FALSE(table.SelectProblem(2)); // not dealt
    EXPECT_FALSE(table.SelectProblem(-1));
    // Refused selections play no sound; a real switch plays PickUp.
    EXPECT_TRUE(recorder.sounds.empty());
    ASSERT_TRUE(table.SelectProblem(0));
    EXPECT_EQ(recorder.sounds, Sounds{CardSound::PickUp});
    EXPECT_EQ(table.CurrentProblem(), 0);
}

// ExpressionText shows the row's tokens without empty slots and writes _ between two cards that
// end up next to each other. Such a row has no value, so ResultText shows ?. An exact value that
// is not whole is shown as a fraction, as 12/5.
TEST_F(CardTableTest, CardsSideBySideNeverMergeIntoOneNumber)
{
    Start({{3, 4, 5, 6}});
    struct Step
    {
        int from, to;
        const char16_t* expression;
        const char16_t* result;
    };
    // Each step is one drag, followed by the texts expected after it. The first three card moves
    // keep 3 and 4 apart by an empty slot, then side by side in either order of slots.
    const Step steps[] = {
        {0, kRow0 + 0, u"3", u"3"},
        {1, kRow0 + 2, u"3_4", u"?"},         // an empty slot between
        {kRow0 + 2, kRow0 + 1, u"3_4", u"?"}, // adjacent
        {kRow0 + 1, kRow0 + 2, u"3_4", u"?"},
        {kTimes, kRow0 + 1, u"3*4", u"12"},
        {kDivide, kRow0 + 3, u"3*4/", u"?"},
        {2, kRow0 + 4, u"3*4/5", u"12/5"},
        {kDivide, kRow0 + 5, u"3*4/5/", u"?"},
        {kOpen, kRow0 + 6, u"3*4/5/(", u"?"},
        {kMinus, kRow0 + 7, u"3*4/5/(-", u"?"},
        {kClose, kRow0 + 8, u"3*4/5/(-)", u"?"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(Drag(s.from, s.to));
        EXPECT_EQ(table.ExpressionText(), s.expression);
        EXPECT_EQ(table.ResultText(), s.result);
    }
    // With ) and - gone the row reads 3 * 4 / 5 / (. The 5 moves after the (, then - 6 ) are
    // added. Moving the first / into slot 4 leaves slot 3 empty, which the text skips, so two /
    // meet.
    ASSERT_TRUE(table.QuickMove(kRow0 + 8)); // ")" goes
    ASSERT_TRUE(table.QuickMove(kRow0 + 7)); // "-" goes
    ASSERT_TRUE(Drag(kRow0 + 4, kRow0 + 7)); // 5 after "("
    ASSERT_TRUE(Drag(kMinus, kRow0 + 8));
    ASSERT_TRUE(Drag(3, kRow0 + 9));
    ASSERT_TRUE(Drag(kClose, kRow0 + 10));
    ASSERT_TRUE(Drag(kRow0 + 3, kRow0 + 4)); // "/" then empty slot 3
    EXPECT_EQ(table.ExpressionText(), u"3*4//(5-6)");
    EXPECT_EQ(table.ResultText(), u"?");
    // Removing the second / leaves 3 * 4 / ( 5 - 6 ) = 12 / -1 = -12. Status stays 0 because the
    // value is not 24.
    ASSERT_TRUE(table.QuickMove(kRow0 + 5));
    EXPECT_EQ(table.ExpressionText(), u"3*4/(5-6)");
    EXPECT_EQ(table.ResultText(), u"-12");
    EXPECT_EQ(Current().status, 0);
}

TEST_F(CardTableTest, DragAndDropMovesAndSounds)
{
    Start({{1, 5, 7, 9}});
    const Hand dealt = Current().hand;
    struct Step
    {
        int from, to;
        int moves;
        Sounds sounds;
    };
    // A drop that changes nothing costs no move. That covers a drop back on its own slot, a drop
    // onto an occupied slot (ReturnToSource), a release outside (a card returns, a palette copy
    // vanishes) and an operator aimed at the hand. Releasing a row operator removes it and does
    // count.
    const Step steps[] = {
        {0, 0, 0, {CardSound::PickUp, CardSound::Landing}},             // back where it was
        {0, kRow0, 1, {CardSound::PickUp, CardSound::Landing}},         // into the row
        {1, 0, 2, {CardSound::PickUp, CardSound::Landing}},             // another empty hand slot
        {2, 0, 2, {CardSound::PickUp, CardSound::ReturnToSource}},      // occupied: back home
        {kRow0, kRow0 + 1, 3, {CardSound::PickUp, CardSound::Landing}}, // along the row
        {kRow0 + 1, kNoSlot, 3, {CardSound::PickUp, CardSound::ReturnToSource}},
        {kPlus, kNoSlot, 3, {CardSound::PickUp}},   // palette copy let go
        {kPlus, 1, 3, {CardSound::PickUp}},         // operators never enter the hand
        {kPlus, kRow0 + 1, 3, {CardSound::PickUp}}, // occupied row slot
        {kPlus, kRow0 + 2, 4, {CardSound::PickUp, CardSound::Landing}},
        {kRow0 + 2, kNoSlot, 5, {CardSound::PickUp}},               // row operator let go
        {kRow0 + 1, 1, 6, {CardSound::PickUp, CardSound::Landing}}, // card back into the hand
    };
    for (const Step& s : steps) {
        recorder.Clear();
        ASSERT_TRUE(table.PickUp(s.from));
        EXPECT_TRUE(table.IsDragging());
        EXPECT_EQ(table.DragSource(), s.from);
        ASSERT_TRUE(table.DropAt(s.to));
        EXPECT_FALSE(table.IsDragging());
        EXPECT_EQ(table.DraggedToken(), kNoToken);
        EXPECT_EQ(table.Moves(), s.moves) << s.from << " -> " << s.to;
        EXPECT_EQ(recorder.sounds, s.sounds) << s.from << " -> " << s.to;
    }
    // A + went into row slot 2 and was then let go, and the last step took the card out of row
    // slot 1, so the row is empty again.
    EXPECT_EQ(table.TokenAt(kRow0 + 1), kNoToken);
    EXPECT_EQ(table.TokenAt(kRow0 + 2), kNoToken);
    // The four cards are all in the hand again, in new places.
    Hand hand = Current().hand;
    Hand original = dealt;
    std::sort(hand.begin(), hand.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(hand, original);
    // The palette slot still holds its operator after copies were dragged from it.
    EXPECT_EQ(table.TokenAt(kPlus), kPlusToken);

    recorder.Clear();
    // Refused calls return false and play nothing.
    EXPECT_FALSE(table.DropAt(kRow0)); // nothing dragged
    EXPECT_FALSE(table.PickUp(kRow0)); // empty slot
    EXPECT_FALSE(table.PickUp(kNoSlot));
    EXPECT_TRUE(recorder.sounds.empty());
    ASSERT_TRUE(table.PickUp(0));
    EXPECT_FALSE(table.PickUp(1)); // one drag at a time
    // A right click or a restore in the middle of a drag would fill the slot the card returns to.
    EXPECT_FALSE(table.QuickMove(1));
    EXPECT_FALSE(table.RestoreProblem());
    EXPECT_FALSE(table.ClaimNoSolution());
    EXPECT_TRUE(table.PlanDemonstration().moves.empty());
    // Releasing the card outside returns it to hand slot 0, and the problem stays unanswered.
    ASSERT_TRUE(table.DropAt(kNoSlot));
    EXPECT_EQ(Current().status, 0);
}

TEST_F(CardTableTest, QuickMoves)
{
    // QuickMove is the one-click move. A palette operator or a hand card goes to the first empty
    // row slot, a row operator is removed, and a row card goes to the first empty hand slot.
    Start({{2, 3, 4, 5}});
    const Hand dealt = Current().hand;
    // Fill the row with operators from the palette.
    for (int k = 0; k < kRowSlotCount; ++k) {
        recorder.Clear();
        ASSERT_TRUE(table.QuickMove(kPlus + k % 6));
        EXPECT_EQ(recorder.sounds, Sounds{CardSound::Landing});
    }
    EXPECT_EQ(table.Moves(), 11);
    recorder.Clear();
    EXPECT_TRUE(table.QuickMove(0)); // row full: nothing moves, but it is a move
    EXPECT_TRUE(table.QuickMove(kPlus));
    EXPECT_EQ(table.Moves(), 13);
    EXPECT_TRUE(recorder.sounds.empty());
    EXPECT_EQ(Current().hand, dealt);

    EXPECT_TRUE(table.QuickMove(kRow0 + 3)); // an operator leaves the row silently
    EXPECT_EQ(table.TokenAt(kRow0 + 3), kNoToken);
    EXPECT_TRUE(recorder.sounds.empty());
    EXPECT_TRUE(table.QuickMove(2)); // the card goes to the first empty row slot
    EXPECT_EQ(table.TokenAt(kRow0 + 3), dealt[2]);
    EXPECT_EQ(table.TokenAt(2), kNoToken);
    EXPECT_TRUE(table.QuickMove(kRow0 + 0));
    EXPECT_TRUE(table.QuickMove(0));
    EXPECT_EQ(table.TokenAt(kRow0 + 0), dealt[0]);
    EXPECT_TRUE(table.QuickMove(kRow0 + 3)); // a row card goes to the first empty hand slot
    EXPECT_EQ(table.TokenAt(0), dealt[2]);
    // Three Landing sounds, one per card move; the two operator removals were silent. Moves: 13 +
    // 5 = 18.
    EXPECT_EQ(recorder.sounds, Sounds(3, CardSound::Landing));
    EXPECT_EQ(table.Moves(), 18);

    // Empty slots and no slot are not hit.
    EXPECT_FALSE(table.QuickMove(2));
    EXPECT_FALSE(table.QuickMove(kRow0 + 3));
    EXPECT_FALSE(table.QuickMove(kNoSlot));
    // kSlotCount is one past the last slot, so it is out of range.
    EXPECT_FALSE(table.QuickMove(kSlotCount));
    // Refused quick moves cost nothing.
    EXPECT_EQ(table.Moves(), 18);
}

TEST_F(CardTableTest, RestoreCountsEveryTokenInTheRow)
{
    Start({{2, 3, 4, 5}});
    const Hand dealt = Current().hand;
    ASSERT_TRUE(Drag(0, kRow0 + 4));
    ASSERT_TRUE(Drag(3, kRow0 + 0));
    ASSERT_TRUE(Drag(kPlus, kRow0 + 1));
    ASSERT_TRUE(Drag(kOpen, kRow0 + 6));
    ASSERT_TRUE(Drag(kDivide, kRow0 + 10));
    ASSERT_TRUE(Drag(kRow0 + 0, 0)); // the 5 into hand slot 0
    ASSERT_TRUE(Drag(kRow0 + 4, kRow0 + 0));
    ASSERT_TRUE(Drag(1, kRow0 + 2));
    // The row now holds 2, +, 3, ( and / in slots 0, 1, 2, 6 and 10, and the 5 sits in hand slot 0
    // instead of slot 3.
    EXPECT_EQ(table.Moves(), 8);
    recorder.Clear();
    ASSERT_TRUE(table.RestoreProblem());
    EXPECT_EQ(recorder.sounds, Sounds{CardSound::Restore});
    // Restoring adds one move per token taken out of the row, five here. Putting the 5 back in its
    // own hand slot costs nothing, and the hand returns to its dealt order.
    EXPECT_EQ(table.Moves(), 8 + 5);
    EXPECT_EQ(Current().hand, dealt);
    EXPECT_TRUE(std::all_of(Current().row.begin(), Current().row.end(), [](int t) { return t == kNoToken; }));
    EXPECT_EQ(table.ResultText(), u"0");

    recorder.Clear();
    ASSERT_TRUE(table.RestoreProblem()); // nothing to put back: silent and free
    EXPECT_TRUE(recorder.sounds.empty());
    EXPECT_EQ(table.Moves(), 13);
}

TEST_F(CardTableTest, OnlyARowOfAllFourCardsCanBeRight)
{
    Start({{8, 3, 1, 2}});
    const int path[][2] = {{0, kRow0},     {kTimes, kRow0 + 1},  {1, kRow0 + 2}, {kTimes, kRow0 + 3},
                           {2, kRow0 + 4}, {kDivide, kRow0 + 5}, {3, kRow0 + 6}};
    // A value of 24 is not enough. 8 * 3 reaches 24 after two cards and 8 * 3 * 1 after three, yet
    // status stays 0 while a card is left in the hand. 8 * 3 * 1 / 2 uses all four but gives 12.
    const char16_t* results[] = {u"8", u"?", u"24", u"?", u"24", u"?", u"12"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(Drag(path[i][0], path[i][1]));
        EXPECT_EQ(table.ResultText(), results[i]);
        EXPECT_EQ(Current().status, 0) << "a card is still in the hand, or the value is not 24";
    }
    EXPECT_EQ(table.ExpressionText(), u"8*3*1/2");
    // Removing the / and dropping × into the same slot makes 8 * 3 * 1 * 2 = 48, still not 24.
    ASSERT_TRUE(table.QuickMove(kRow0 + 5));
    ASSERT_TRUE(Drag(kTimes, kRow0 + 5));
    EXPECT_EQ(table.ResultText(), u"48");
    EXPECT_EQ(recorder.solved, 0);
    EXPECT_EQ(Current().status, 0);
}

TEST_F(CardTableTest, SolvingShowsEveryAnswer)
{
    Start({{1, 2, 3, 4}});
    const int path[][2] = {{0, kRow0},     {kTimes, kRow0 + 1}, {1, kRow0 + 2}, {kTimes, kRow0 + 3},
                           {2, kRow0 + 4}, {kTimes, kRow0 + 5}, {3, kRow0 + 6}};
    for (const auto& step : path)
        ASSERT_TRUE(Drag(step[0], step[1]));
    // The seventh drag completes 1 × 2 × 3 × 4 = 24 and the table checks it at once: status
    // becomes 1, Right counts it, and the solver's answers are stored with × for * and = 24
    // appended.
    EXPECT_EQ(table.ResultText(), u"24");
    EXPECT_EQ(Current().status, 1);
    EXPECT_EQ(table.Right(), 1);
    EXPECT_EQ(table.Moves(), 7);
    EXPECT_EQ(Current().answerCount, 3);
    EXPECT_EQ(Current().answers,
              (std::vector<std::u16string>{u"1 × 2 × 3 × 4 = 24", u"( 1 + 2 + 3 ) × 4 = 24",
                                           u"( 1 + 3 ) × ( 2 + 4 ) = 24"}));
    EXPECT_EQ(recorder.solved, 1);
    // An answered problem takes no more moves, claims or demonstrations.
    EXPECT_FALSE(table.PickUp(kRow0));
    EXPECT_FALSE(table.QuickMove(kRow0));
    EXPECT_FALSE(table.RestoreProblem());
    EXPECT_FALSE(table.ClaimNoSolution());
    EXPECT_TRUE(table.PlanDemonstration().moves.empty());
    // Checking again does not count the answer a second time.
    table.CheckExpression();
    EXPECT_EQ(table.Right(), 1);
    // The four scores these tests expect fit 100 per right answer, minus 100 per wrong one, minus
    // one per move: 100 - 7 = 93 here, 100 - 2 = 98 and -100 - 1 = -101 below, and 200 - 100 - 37
    // = 63 later.
    EXPECT_EQ(table.Score(), 100 - 7);
}

struct ClaimCase
{
    // One claim of no solution: the hand, whether the claim is right, and the answer count and
    // first answer text the table should store.
    Hand hand;
    bool right;
    int answerCount;
    std::u16string firstAnswer;
};

TEST_F(CardTableTest, ClaimsOfNoSolution)
{
    const ClaimCase cases[] = {
        {{13, 13, 13, 13}, true, 0, u""},
        {{1, 2, 3, 4}, false, 3, u"1 × 2 × 3 × 4 = 24"},
        // Every answer of this order falls to the lone-1 filters, yet the hand is solvable.
        {{4, 1, 4, 5}, false, 1, u"4 × 1 + 4 × 5 = 24"},
        {{1, 1, 1, 12}, false, 1, u"( 1 + 1 ) × 1 × 12 = 24"},
    };
    for (const ClaimCase& c : cases) {
        Start({c.hand});
        const Hand dealt = Current().hand;
        // One card in the row gives a right claim something to restore, and shows that a wrong
        // claim keeps the row.
        ASSERT_TRUE(Drag(1, kRow0 + 2)); // a card in the row
        recorder.Clear();
        ASSERT_TRUE(table.ClaimNoSolution());
        EXPECT_EQ(Current().answerCount, c.answerCount);
        // A right claim restores the problem, costing one move for the card in the row, and marks
        // it answered with no answers to show.
        if (c.right) {
            EXPECT_EQ(Current().status, 1);
            EXPECT_EQ(table.Right(), 1);
            EXPECT_EQ(table.Wrong(), 0);
            EXPECT_EQ(recorder.sounds, Sounds{CardSound::Restore});
            EXPECT_EQ(Current().hand, dealt);
            EXPECT_EQ(table.Moves(), 2); // the drag and the restored card
            EXPECT_TRUE(Current().answers.empty());
            EXPECT_EQ(recorder.solved, 1);
            EXPECT_EQ(table.Score(), 98);
        } else {
            EXPECT_EQ(Current().status, -1);
            EXPECT_EQ(table.Right(), 0);
            EXPECT_EQ(table.Wrong(), 1);
            EXPECT_EQ(recorder.sounds, Sounds{CardSound::WrongClaim});
            EXPECT_EQ(recorder.wrong, std::vector<bool>{true});
            EXPECT_EQ(recorder.solved, 0);
            EXPECT_EQ(table.TokenAt(kRow0 + 2), dealt[1]); // the row stays
            ASSERT_EQ(static_cast<int>(Current().answers.size()), c.answerCount);
            EXPECT_EQ(Current().answers.front(), c.firstAnswer);
            EXPECT_EQ(table.Score(), -101);
        }
        // An answered problem takes no second claim.
        EXPECT_FALSE(table.ClaimNoSolution());
    }
}

TEST_F(CardTableTest, WrongClaimOnTheLastCardsStartsNoDealPrompt)
{
    // Problem p holds four cards of value p + 1, which uses all 52 cards. Problem 12 (four 13s)
    // has no solution, while problem 5 (four 6s) has one.
    std::vector<Hand> hands(13, Hand{1, 2, 3, 4});
    for (int p = 0; p < 13; ++p)
        hands[p] = {p + 1, p + 1, p + 1, p + 1};
    Start(hands);
    for (int p = 1; p < 13; ++p)
        ASSERT_TRUE(table.DealProblem());
    ASSERT_TRUE(table.ClaimNoSolution()); // 13, 13, 13, 13: right
    ASSERT_TRUE(table.SelectProblem(5));  // 6, 6, 6, 6
    ASSERT_TRUE(table.ClaimNoSolution());
    // Only the wrong claim calls ProblemWrong, and with every problem dealt it passes false for
    // the deal prompt.
    EXPECT_EQ(recorder.wrong, std::vector<bool>{false});
}

struct DemonstrationCase
{
    // A hand and the move list PlanDemonstration must return for it; each move pairs a source slot
    // with a target slot.
    Hand hand;
    std::vector<CardMove> plan;
};

TEST_F(CardTableTest, DemonstrationPlaysTheFirstAnswer)
{
    // Plans place the first answer's tokens left to right in consecutive slots from 4, one slot
    // per token, with each card taken from its hand slot. Equal values are taken in hand order, as
    // the two 8s (slots 2 then 3) and the two 3s (slots 0 then 1) show.
    const DemonstrationCase cases[] = {
        // 8 / ( 3 - 8 / 3 )
        {{3, 3, 8, 8},
         {{2, 4},
          {kDivide, 5},
          {kOpen, 6},
          {0, 7},
          {kMinus, 8},
          {3, 9},
          {kDivide, 10},
          {1, 11},
          {kClose, 12}}},
        // ( 2 + 1 ) * 4 + 12: the queen is a single character of the plan
        {{12, 4, 2, 1},
         {{kOpen, 4}, {2, 5}, {kPlus, 6}, {3, 7}, {kClose, 8}, {kTimes, 9}, {1, 10}, {kPlus, 11}, {0, 12}}},
        // 4 * 1 + 4 * 5, kept by the mend
        {{4, 1, 4, 5}, {{0, 4}, {kTimes, 5}, {1, 6}, {kPlus, 7}, {2, 8}, {kTimes, 9}, {3, 10}}},
        // 10 + 8 + 4 + 2: the ten is the single character T
        {{10, 8, 4, 2}, {{0, 4}, {kPlus, 5}, {1, 6}, {kPlus, 7}, {2, 8}, {kPlus, 9}, {3, 10}}},
    };
    for (const auto& c : cases) {
        Start({c.hand});
        // Before planning, the row holds + and one card. Planning restores them first, two moves
        // on top of the two drags, which gives Moves() of 4.
        ASSERT_TRUE(Drag(kPlus, kRow0 + 3)); // something to restore first
        ASSERT_TRUE(Drag(0, kRow0 + 0));
        recorder.Clear();
        const std::vector<CardMove> plan = table.PlanDemonstration().moves;
        EXPECT_EQ(plan, c.plan);
        EXPECT_EQ(recorder.sounds, Sounds{CardSound::Restore});
        EXPECT_EQ(table.Moves(), 4);
        // Playing the plan move by move keeps the problem unanswered until the last drop completes
        // 24.
        for (const CardMove& move : plan) {
            EXPECT_EQ(Current().status, 0);
            ASSERT_TRUE(table.PickUp(move.sourceSlot));
            ASSERT_TRUE(table.DropAt(move.targetSlot));
        }
        EXPECT_EQ(Current().status, 1);
        EXPECT_EQ(table.ResultText(), u"24");
        EXPECT_EQ(table.Moves(), 4 + static_cast<int>(plan.size()));
        EXPECT_EQ(recorder.solved, 1);
    }
}

// With no answer to show, planning a demonstration answers the problem right at once. It restores
// the row (one move for the card) and returns an empty plan.
TEST_F(CardTableTest, DemonstrationOfAnUnsolvableProblemAnswersIt)
{
    Start({{13, 13, 13, 13}});
    ASSERT_TRUE(Drag(1, kRow0 + 5));
    recorder.Clear();
    EXPECT_TRUE(table.PlanDemonstration().moves.empty());
    EXPECT_EQ(Current().status, 1);
    EXPECT_EQ(Current().answerCount, 0);
    EXPECT_EQ(table.Right(), 1);
    EXPECT_EQ(table.Moves(), 2);
    EXPECT_EQ(recorder.sounds, Sounds{CardSound::Restore});
    EXPECT_EQ(recorder.solved, 1);
}

// Each operation returns the set of display areas it changed. An empty set reads as false in the
// other tests' ASSERT_TRUE and EXPECT_FALSE calls.
TEST_F(CardTableTest, OperationsReportTheAreasTheyChanged)
{
    using C = CardTableChange;
    const CardTableChanges everything = C::Statistics | C::Cards | C::ProblemList | C::Row;
    const CardTableChanges problem = C::Cards | C::ProblemList | C::Row;
    const CardTableChanges judgement = C::Statistics | C::Cards | C::ProblemList;
    const CardTableChanges nothing;

    // A new game and a drop that moves a card report every area, Statistics included; dealing and
    // selecting leave Statistics out.
    EXPECT_EQ(table.NewCardGameFromDeck(DeckFor({{13, 13, 13, 13}, {6, 6, 6, 6}, {1, 1, 1, 1}})), everything);
    EXPECT_EQ(table.DealProblem(), problem);
    EXPECT_EQ(table.SelectProblem(0), problem);
    EXPECT_EQ(table.SelectProblem(0), nothing); // already current
    ASSERT_TRUE(table.PickUp(0));
    EXPECT_EQ(table.DealProblem(), nothing); // not mid-drag
    EXPECT_EQ(table.DropAt(kRow0), everything);
    EXPECT_EQ(table.DropAt(kRow0), nothing);
    EXPECT_EQ(table.QuickMove(kPlus), everything);
    EXPECT_EQ(table.QuickMove(kNoSlot), nothing);
    EXPECT_EQ(table.RestoreProblem(), everything);

    // A right claim on an empty row leaves the row as it was.
    EXPECT_EQ(table.ClaimNoSolution(), judgement);
    // The problem is already answered, so nothing changes.
    EXPECT_EQ(table.ClaimNoSolution(), nothing);
    // Planning on an answered problem changes nothing either.
    EXPECT_EQ(table.PlanDemonstration().changes, nothing);
    // A wrong claim leaves the row too.
    ASSERT_TRUE(table.SelectProblem(1));
    // Problem 1 (four 6s) is solvable, so this claim is wrong.
    ASSERT_TRUE(table.QuickMove(0));
    EXPECT_EQ(table.ClaimNoSolution(), judgement);
    EXPECT_NE(table.TokenAt(kRow0), kNoToken);
    // A right claim that empties the row changes the row as well.
    ASSERT_TRUE(table.DealProblem());
    ASSERT_TRUE(table.QuickMove(0));
    EXPECT_EQ(table.ClaimNoSolution(), judgement | C::Row);
    EXPECT_EQ(table.TokenAt(kRow0), kNoToken);

    // Preparing a demonstration restores the problem first.
    Start({{3, 3, 8, 8}});
    // Planning a solvable hand with an empty row reports the judgement areas without Row; with a
    // card in the row, the restore adds Row. The problem stays unanswered, so it can be planned
    // again.
    EXPECT_EQ(table.PlanDemonstration().changes, judgement);
    ASSERT_TRUE(table.QuickMove(0));
    EXPECT_EQ(table.PlanDemonstration().changes, judgement | C::Row);
}

TEST_F(CardTableTest, ScoreAndEndOfGame)
{
    // Four 13s and four 1s reach no 24, so the first two claims are right; four 6s do, so the
    // third is wrong.
    Start({{13, 13, 13, 13}, {1, 1, 1, 1}, {6, 6, 6, 6}, {2, 3, 4, 5}});
    ASSERT_TRUE(table.ClaimNoSolution()); // right
    ASSERT_TRUE(table.DealProblem());
    ASSERT_TRUE(table.ClaimNoSolution()); // right
    ASSERT_TRUE(table.DealProblem());
    ASSERT_TRUE(table.ClaimNoSolution()); // wrong
    ASSERT_TRUE(table.DealProblem());
    // Eleven of these fill the row. The other 26 find it full, move nothing and still count, for
    // 37 moves.
    for (int i = 0; i < 37; ++i)
        ASSERT_TRUE(table.QuickMove(kPlus));
    EXPECT_EQ(table.Right(), 2);
    EXPECT_EQ(table.Wrong(), 1);
    EXPECT_EQ(table.Moves(), 37);
    EXPECT_EQ(table.Score(), 63);

    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(table.TickClock());
    // Claim on each remaining problem. Once the deck is empty DealProblem fails, and the loop ends
    // when all 13 are answered.
    while (table.Right() + table.Wrong() < 13) {
        EXPECT_FALSE(table.IsGameFinished());
        ASSERT_TRUE(table.ClaimNoSolution());
        table.DealProblem();
    }
    EXPECT_TRUE(table.IsGameFinished());
    EXPECT_EQ(table.CardsLeft(), 0);
    EXPECT_FALSE(table.DealProblem());
    // The clock stays stopped once every problem is answered, however the last one was.
    EXPECT_FALSE(table.TickClock());
    EXPECT_EQ(table.Seconds(), 10);

    recorder.Clear();
    // With the game finished, a restart asks no question even when asked to confirm.
    ASSERT_TRUE(table.NewCardGame(true));
    EXPECT_EQ(recorder.questions, 0);
    EXPECT_EQ(table.Right() + table.Wrong() + table.Moves() + table.Seconds(), 0);
    EXPECT_EQ(table.CardsLeft(), 48);
    EXPECT_EQ(table.CurrentProblem(), 0);
    EXPECT_EQ(table.LastDealt(), 0);
    // A problem not yet checked has answerCount -1 and status 0.
    EXPECT_EQ(table.Problem(1).answerCount, -1);
    EXPECT_EQ(table.Problem(1).status, 0);
}

TEST_F(CardTableTest, RestartInProgressAsksFirst)
{
    Start({{1, 2, 3, 4}, {5, 6, 7, 8}});
    table.DealProblem();
    ASSERT_TRUE(Drag(0, kRow0));
    const auto deck = table.Deck();
    recorder.confirm = false;
    // Refused: the game, its moves and its deck stay as they were.
    EXPECT_FALSE(table.NewCardGame(true));
    EXPECT_EQ(recorder.questions, 1);
    EXPECT_EQ(recorder.question, u"游戏正在进行中，真的要重新开始吗？");
    EXPECT_EQ(recorder.caption, u"重新开始");
    EXPECT_EQ(table.CurrentProblem(), 1);
    EXPECT_EQ(table.Moves(), 1);
    EXPECT_EQ(table.Deck(), deck);

    recorder.confirm = true;
    ASSERT_TRUE(table.NewCardGame(true));
    EXPECT_EQ(recorder.questions, 2);
    EXPECT_EQ(table.Moves(), 0);
    EXPECT_EQ(table.CurrentProblem(), 0);
    // The restart reshuffles from the shared source and empties the rows of all problems, problem
    // 1's included.
    EXPECT_NE(table.Deck(), deck);
    EXPECT_TRUE(std::all_of(table.Problem(1).row.begin(), table.Problem(1).row.end(),
                            [](int t) { return t == kNoToken; }));

    // Without a listener there is no one to confirm, so even a game dealt a moment ago is not
    // restarted.
    CardTable silent(random);
    silent.NewCardGame(false);
    EXPECT_FALSE(silent.NewCardGame(true)); // no one to say yes
}

TEST_F(CardTableTest, ClockStopsForGoodAt5999Seconds)
{
    Start({{1, 2, 3, 4}});
    // Ticks return true for seconds 1 to kClockLimit - 1. The tick that reaches kClockLimit
    // returns false, and later ticks leave Seconds() there.
    for (int s = 1; s < kClockLimit; ++s)
        ASSERT_TRUE(table.TickClock()) << s;
    EXPECT_FALSE(table.TickClock());
    EXPECT_EQ(table.Seconds(), kClockLimit);
    EXPECT_FALSE(table.TickClock());
    EXPECT_EQ(table.Seconds(), kClockLimit);
}

// Thousands of random operations, in any order the screen could send them, never lose, copy or
// misplace a card, and keep the counters consistent with the problems.
TEST(CardTableRandomTest, InvariantsHoldUnderRandomOperations)
{
    // random drives the table's shuffles and dice picks the operations, so each run replays the
    // same 20000 steps.
    RandomSource random(7);
    RandomSource dice(99);
    CardTable table(random);
    table.NewCardGame(false);
    int lastMoves = 0;
    for (int step = 0; step < 20000; ++step) {
        // Slots range from -1 to kSlotCount, so one value below and one past the valid slots are
        // exercised too.
        const int slot = dice.NextRandom() % (kSlotCount + 2) - 1;
        // Cases 0 to 6 each take one fortieth of the steps; the other 33 fortieths go to PickUp,
        // DropAt or QuickMove.
        switch (dice.NextRandom() % 40) {
        case 0:
            table.DealProblem();
            break;
        case 1:
            // Indices -1 to 12 cover an invalid index and every problem, dealt or not.
            table.SelectProblem(dice.NextRandom() % 14 - 1);
            break;
        case 2:
            table.RestoreProblem();
            break;
        case 3:
            // Claims are rare, so most problems stay open long enough to be played.
            if (dice.NextRandom() % 8 == 0)
                table.ClaimNoSolution();
            break;
        case 4:
            // About one planned move in 20 is skipped, so partial demonstrations leave mixed rows
            // for later steps.
            if (dice.NextRandom() % 4 == 0) {
                for (const CardMove& move : table.PlanDemonstration().moves)
                    if (dice.NextRandom() % 20 != 0 && table.PickUp(move.sourceSlot))
                        table.DropAt(move.targetSlot);
            }
            break;
        case 5:
            // A new game resets Moves(), so the check that moves never decrease starts again from
            // 0.
            if (dice.NextRandom() % 50 == 0) {
                table.NewCardGame(false);
                lastMoves = 0;
            }
            break;
        case 6:
            table.TickClock();
            break;
        default:
            switch (dice.NextRandom() % 3) {
            case 0:
                table.PickUp(slot);
                break;
            case 1:
                table.DropAt(slot);
                break;
            default:
                table.QuickMove(slot);
                break;
            }
        }

        // Within a game, Moves() never decreases.
        ASSERT_GE(table.Moves(), lastMoves);
        lastMoves = table.Moves();
        int right = 0, wrong = 0;
        // For each dealt problem, the cards in its hand, its row and, for the current problem, the
        // drag must be exactly the four cards the deck dealt it. They are read back at the indices
        // DeckFor writes.
        for (int p = 0; p <= table.LastDealt(); ++p) {
            const CardProblem& problem = table.Problem(p);
            std::vector<int> cards;
            for (int token : problem.hand) {
                // Operators never reach the hand.
                ASSERT_FALSE(IsOperatorToken(token));
                if (token != kNoToken)
                    cards.push_back(token);
            }
            for (int token : problem.row)
                if (IsCardToken(token))
                    cards.push_back(token);
            // Only the current problem can have a drag open.
            if (p == table.CurrentProblem() && IsCardToken(table.DraggedToken()))
                cards.push_back(table.DraggedToken());
            std::vector<int> dealt;
            for (int i = 0; i < 4; ++i)
                dealt.push_back(table.Deck()[kDeckSize - 1 - 4 * p - i]);
            std::sort(cards.begin(), cards.end());
            std::sort(dealt.begin(), dealt.end());
            ASSERT_EQ(cards, dealt) << "problem " << p << " at step " << step;
            // An unanswered problem has no answer count yet, and an answered one always has one.
            ASSERT_EQ(problem.status == 0, problem.answerCount == -1);
            right += problem.status == 1;
            wrong += problem.status == -1;
        }
        // The counters must equal the statuses summed over the dealt problems.
        ASSERT_EQ(table.Right(), right);
        ASSERT_EQ(table.Wrong(), wrong);
        // Each dealt problem took four cards, so after problem 12 none are left.
        ASSERT_EQ(table.CardsLeft(), kDeckSize - 4 * (table.LastDealt() + 1));
        // A drag is open exactly when a token is held.
        ASSERT_EQ(table.IsDragging(), table.DraggedToken() != kNoToken);
    }
}

} // namespace
} // namespace tallix
