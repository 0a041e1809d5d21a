// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/EquationSearch.h"
#include "games/blocks/BlockGame.h"

#include "RecordingListener.h"
#include "common/RandomSource.h"
#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace tallix::blocks;
using namespace tallix::expr;

namespace tallix {
namespace {

using test::Columns;
using test::ConsistencyFault;
using test::RecordingListener;
using Events = std::vector<std::string>;

std::string Narrow(std::u16string_view text)
{
    return ToUtf8(text);
}

BlockKindCounts CountsOf(std::u16string_view blocks)
{
    BlockKindCounts counts{};
    for (char16_t c : blocks)
        ++counts[BlockKindIndex(c)];
    return counts;
}

int ToInt(std::u16string_view digits)
{
    int n = 0;
    for (char16_t c : digits)
        n = n * 10 + (c - u'0');
    return n;
}

bool IsDecimal(std::u16string_view text)
{
    if (text.empty() || (text.size() > 1 && text[0] == u'0'))
        return false;
    for (char16_t c : text)
        if (!IsDigitBlock(c))
            return false;
    return true;
}

// Checks everything a found pair must satisfy for the counts it was searched on; returns a
// description of the first fault or an empty text.
std::string PairFault(const EquationPair& pair, const BlockKindCounts& counts)
{
    const std::u16string& u = pair.upper;
    if (u.size() != 3 || u[0] < u'1' || u[0] > u'9' || u[2] < u'1' || u[2] > u'9' ||
        (u[1] != u'+' && u[1] != u'-' && u[1] != u'*'))
        return "upper form " + Narrow(u);
    if (u[1] == u'-' && u[0] <= u[2])
        return "difference not larger minus smaller: " + Narrow(u);
    const int n = ToInt(EvaluateExact(u));

    const std::u16string& l = pair.lower;
    const std::size_t sign = l.find_first_of(u"+-");
    if (sign == std::u16string::npos) {
        if (!IsDecimal(l) || ToInt(l) != n)
            return "single-number lower " + Narrow(l);
    } else {
        const std::u16string_view a = std::u16string_view(l).substr(0, sign);
        const std::u16string_view b = std::u16string_view(l).substr(sign + 1);
        if (!IsDecimal(a) || !IsDecimal(b))
            return "lower numbers " + Narrow(l);
        if (l[sign] == u'+' && !(ToInt(a) >= 1 && ToInt(a) < n && ToInt(a) + ToInt(b) == n))
            return "sum lower " + Narrow(l);
        if (l[sign] == u'-' && !(ToInt(b) >= 1 && ToInt(b) <= 9 && ToInt(a) - ToInt(b) == n))
            return "difference lower " + Narrow(l);
        // A difference is only offered when no '+' block is left after the upper expression.
        const int plusLeft = counts[10] - (u[1] == u'+' ? 1 : 0);
        if (l[sign] == u'-' && plusLeft > 0)
            return "difference although a '+' was left: " + Narrow(l);
    }
    if (l == u)
        return "same text " + Narrow(l);
    const BlockKindCounts needed = CountsOf(u + l);
    for (int kind = 0; kind < kBlockKindCount; ++kind)
        if (needed[kind] > counts[kind])
            return "needs more " + std::string(1, static_cast<char>(BlockKindChar(kind))) +
                   " than the board has";
    return {};
}

TEST(FindEquation, FoundPairsAreBuildableAndEqual)
{
    const BlockKindCounts boards[] = {
        CountsOf(u"0123456789234567892345678923456789++--**//()"),
        CountsOf(u"1234567890123456789--"), // only differences
        CountsOf(u"2222333344445555++"),    // only sums
        CountsOf(u"123456789*-"),           // a product, then a difference
        CountsOf(u"99999999991*+"),
    };
    int found = 0;
    for (const BlockKindCounts& counts : boards) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const BlockKindCounts before = counts;
            const std::optional<EquationPair> pair = FindEquation(counts, random);
            EXPECT_EQ(counts, before);
            if (!pair)
                continue;
            ++found;
            EXPECT_EQ(PairFault(*pair, counts), "") << "seed " << seed;
            EXPECT_EQ(EvaluateExact(pair->upper), EvaluateExact(pair->lower));
        }
    }
    EXPECT_GT(found, 1000);
}

TEST(FindEquation, LowerCandidateForms)
{
    // PairFault checks each lower text against its form: (n + k) - k with k 1..9 when no '+' is
    // left, otherwise n alone or r + (n - r). Each board shows which forms must turn up.
    struct Case
    {
        std::u16string_view blocks;
        bool differences, sums, singles;
    };
    const Case cases[] = {
        {u"123456789123456789123456789---", true, false, false},
        {u"123456789123456789123456789++", false, true, true},
        {u"123456789123456789123456789+-", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.blocks));
        const BlockKindCounts counts = CountsOf(c.blocks);
        bool differences = false, sums = false, singles = false;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            RandomSource random(seed);
            const std::optional<EquationPair> pair = FindEquation(counts, random);
            ASSERT_TRUE(pair) << "seed " << seed;
            EXPECT_EQ(PairFault(*pair, counts), "") << "seed " << seed;
            differences = differences || pair->lower.find(u'-') != std::u16string::npos;
            sums = sums || pair->lower.find(u'+') != std::u16string::npos;
            singles = singles || pair->lower.find_first_of(u"+-") == std::u16string::npos;
        }
        EXPECT_EQ(differences, c.differences);
        EXPECT_EQ(sums, c.sums);
        EXPECT_EQ(singles, c.singles);
    }
}

TEST(FindEquation, LowerCandidatesForSevenMinusThree)
{
    // Few digits, so every pair can be listed by hand. With only '-' left, 7-3 = 4 finds 5-1
    // (13-9 would need a 9); with a '+' left it finds 4, 1+3 or 3+1.
    struct Case
    {
        std::u16string_view blocks;
        std::set<std::u16string> allowed; // every pair found is one of these
        std::set<std::u16string> seen;    // and these turn up for some seed
    };
    const Case cases[] = {
        {u"73150000000--",
         {u"7-3=5-1", u"7-5=3-1", u"5-1=7-3", u"3-1=7-5"},
         {u"7-3=5-1", u"7-5=3-1", u"5-1=7-3", u"3-1=7-5"}},
        {u"7314300000-+", {}, {u"7-3=4", u"7-3=1+3", u"7-3=3+1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.blocks));
        const BlockKindCounts counts = CountsOf(c.blocks);
        std::set<std::u16string> seen;
        for (std::uint32_t seed = 1; seed <= 600; ++seed) {
            RandomSource random(seed);
            const std::optional<EquationPair> pair = FindEquation(counts, random);
            if (!pair)
                continue;
            EXPECT_EQ(PairFault(*pair, counts), "");
            const std::u16string found = pair->upper + u"=" + pair->lower;
            if (!c.allowed.empty()) {
                EXPECT_TRUE(c.allowed.count(found)) << Narrow(found);
            }
            if (pair->upper == u"7-3") {
                EXPECT_TRUE(c.seen.count(found)) << Narrow(found);
            }
            seen.insert(found);
        }
        for (const std::u16string& expected : c.seen)
            EXPECT_TRUE(seen.count(expected)) << Narrow(expected) << " never found";
    }
}

TEST(FindEquation, SameTextIsNeverTheLower)
{
    // Two 3s, two 4s and two '+': only 3+4 = 4+3 and 4+3 = 3+4 can be built.
    const BlockKindCounts counts = CountsOf(u"3344++");
    std::map<std::u16string, int> seen;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        if (const std::optional<EquationPair> pair = FindEquation(counts, random))
            ++seen[pair->upper + u"=" + pair->lower];
    }
    ASSERT_FALSE(seen.empty());
    for (const auto& [found, times] : seen)
        EXPECT_TRUE(found == u"3+4=4+3" || found == u"4+3=3+4") << Narrow(found);
}

TEST(FindEquation, CandidateNeedingABlockTwice)
{
    // Upper 7-3 leaves 1 (or 1, 1), 7 and 0: the only fitting lower is 11-7, which needs a 1
    // twice. With a second 1, upper 7-1 also admits 13-7; upper 3-1 never admits anything.
    const BlockKindCounts oneOne = CountsOf(u"13770--");
    const BlockKindCounts twoOnes = CountsOf(u"113770--");
    std::set<std::u16string> withTwo;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RandomSource a(seed);
        const std::optional<EquationPair> refused = FindEquation(oneOne, a);
        EXPECT_FALSE(refused) << Narrow(refused->upper + u"=" + refused->lower);
        RandomSource b(seed);
        if (const std::optional<EquationPair> pair = FindEquation(twoOnes, b))
            withTwo.insert(pair->upper + u"=" + pair->lower);
    }
    EXPECT_EQ(withTwo, (std::set<std::u16string>{u"7-3=11-7", u"7-1=13-7"}));
}

TEST(FindEquation, FailsWithoutUsableBlocks)
{
    const std::u16string_view boards[] = {
        u"5000000000+",     // one non-zero digit: no second digit
        u"000000000000+-*", // no digit 1..9 at all
        u"123456789",       // no operator
        u"12345678//()",    // only operators the search never uses
        u"12*",             // 1*2 or 2*1: no '+' or '-' left for the lower expression
        u"11-",             // 1-1 is refused and nothing else exists
    };
    for (std::u16string_view blocks : boards) {
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            RandomSource random(seed);
            EXPECT_FALSE(FindEquation(CountsOf(blocks), random)) << Narrow(blocks) << " seed " << seed;
        }
    }
}

TEST(FindEquation, GivesUpAfterAThousandAndOneCandidates)
{
    // 9+9 = 18 uses both 9s; one '+' is left but no digit, so every candidate is refused. The
    // search draws 9 (mod 9 + 1), then '+' (mod 3 = 0), then 9 again, then its candidates: the
    // 1001st is drawn and, the counter having passed 1000, thrown away.
    const BlockKindCounts counts = CountsOf(u"99++");
    for (std::uint32_t seed : {1u, 5u, 99u}) {
        RandomSource random(seed);
        EXPECT_FALSE(FindEquation(counts, random));
        RandomSource replay(seed);
        while (replay.NextRandom() % 9 + 1 != 9) {
        }
        while (replay.NextRandom() % 3 != 0) {
        }
        while (replay.NextRandom() % 9 + 1 != 9) {
        }
        for (int candidate = 0; candidate < kEquationMaxCandidates + 1; ++candidate)
            replay.NextRandom();
        EXPECT_EQ(random.State(), replay.State()) << "seed " << seed;
    }
}

class HintTest : public ::testing::Test
{
protected:
    void Load(const std::u16string& board)
    {
        game.LoadBoard(board);
        listener.Take();
    }
    RandomSource random{1};
    RecordingListener listener;
    BlockGame game{random, &listener};
};

TEST_F(HintTest, NineDigitBlocksFailWithoutTouchingTheSelections)
{
    Load(Columns({u"123456789", u"+-*"}));
    game.SelectUpper(0);
    game.SelectLower(10);
    listener.Take();
    const int score = game.Score();

    EXPECT_EQ(game.StartHint().status, HintStatus::Failed);
    EXPECT_EQ(listener.Take(), Events{"message"});
    EXPECT_EQ(listener.messageText,
              u"自动搜索能力有限，无法寻找等式，看你的了！\n\r你可以适当增加方块以便继续游戏。");
    EXPECT_EQ(listener.messageText.find(u"\r\n"), std::u16string::npos);
    EXPECT_EQ(listener.messageCaption, u"提示");
    EXPECT_EQ(game.Score(), score);
    EXPECT_EQ(game.UpperText(), u"1");
    EXPECT_EQ(game.LowerText(), u"+");
    EXPECT_TRUE(game.MarkerDisplay()) << "the markers stay on until a hint is played to its end";
}

TEST_F(HintTest, NoOperatorBlockFails)
{
    Load(Columns({u"1234567890", u"//()"}));
    EXPECT_EQ(game.StartHint().status, HintStatus::Failed);
    EXPECT_EQ(listener.Take(), Events{"message"});
}

TEST_F(HintTest, SearchFailureLeavesTheSelectionsDropped)
{
    // Ten digit blocks but only one 5 that is not 0.
    Load(Columns({u"5000000000", u"+"}));
    game.SelectUpper(0);
    game.SelectUpper(10);
    game.SelectLower(1);
    listener.Take();
    const int score = game.Score();

    EXPECT_EQ(game.StartHint().status, HintStatus::Failed);
    EXPECT_EQ(listener.Take(),
              (Events{"sound:return", "changed:board,statistics,upper,lower", "pause:300", "message"}));
    EXPECT_EQ(game.Score(), score - 3);
    EXPECT_EQ(game.UpperText(), u"");
    EXPECT_EQ(game.LowerText(), u"");
    EXPECT_EQ(ConsistencyFault(game), "");
}

TEST_F(HintTest, SuccessfulHintCostsAHundredAndItsClicks)
{
    // One 3 and 4 for the upper expression, another 3 and 4 for the lower, zeros to reach ten
    // digits; some seeds draw 3+3 or 4+4 and fail, the first that finds 3+4 or 4+3 is played.
    const std::u16string board = Columns({u"000000", u"3434", u"++", u"9"});
    HintOutcome outcome;
    for (std::uint32_t seed = 1; seed <= 50 && outcome.status != HintStatus::Ready; ++seed) {
        random.Seed(seed);
        Load(board);
        outcome = game.StartHint();
    }
    ASSERT_EQ(outcome.status, HintStatus::Ready);
    EXPECT_EQ(game.Score(), -100);
    EXPECT_EQ(listener.Take(), Events{}) << "nothing selected: no clearing step";
    ASSERT_EQ(outcome.plan.size(), 6u);
    // Each character takes the first free block showing it, in place order.
    const std::u16string expectedUpperPlaces =
        outcome.equation.upper == u"3+4" ? u"\x0a\x14\x0b" : u"\x0b\x14\x0a";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(outcome.plan[i].lower);
        EXPECT_EQ(outcome.plan[i].place, static_cast<int>(expectedUpperPlaces[i]));
        EXPECT_TRUE(outcome.plan[i + 3].lower);
        EXPECT_EQ(game.Block(outcome.plan[i + 3].place), outcome.equation.lower[i]);
    }
    EXPECT_EQ(outcome.plan[4].place, 21);
    // BlockScreenTest plays this plan through the screen's hint button.
}

TEST_F(HintTest, ClearingStepBeforeASuccessfulSearch)
{
    // A single selected block is enough to make the clearing step sound, redraw and pause.
    const std::u16string board = Columns({u"123456789", u"123456789", u"+-*"});
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower);
        Load(board);
        lower ? game.SelectLower(20) : game.SelectUpper(20);
        listener.Take();
        const HintOutcome outcome = game.StartHint();
        ASSERT_EQ(outcome.status, HintStatus::Ready);
        EXPECT_EQ(listener.Take(),
                  (Events{"sound:return", "changed:board,statistics,upper,lower", "pause:300"}));
        EXPECT_EQ(game.Score(), -1 - 1 - 100);
        EXPECT_EQ(game.Operations(), 2);
        EXPECT_EQ(game.Place(20).selection, kNotSelected);
        EXPECT_EQ(ConsistencyFault(game), "");
    }
}

} // namespace
} // namespace tallix
