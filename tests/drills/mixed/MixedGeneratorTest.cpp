// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/MixedGenerator.h"

#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace tallix::expr;
using namespace tallix::mixed;

using tallix::RandomSource;
using tallix::mixed::MixedDrillSettings;
using tallix::mixed::MixedExpansionLimits;

namespace {

std::string U8(std::u16string_view text)
{
    return tallix::expr::ToUtf8(text);
}

// A source whose next draw is `value`: the state after one draw must be value << 16, so the
// source starts one draw before it (a jump of 2^32 - 1 draws, the cycle being 2^32 long).
RandomSource SourceWithFirstDraw(int value)
{
    RandomSource random(static_cast<std::uint32_t>(value) << 16);
    random.Skip((std::uint64_t{1} << 32) - 1);
    return random;
}

MixedExpansionLimits Limits(int digits, int decimals, int depth, std::string_view ops)
{
    MixedExpansionLimits limits;
    limits.maxDigits = digits;
    limits.maxDecimals = decimals;
    limits.maxBracketDepth = depth;
    limits.allowAdd = ops.find('+') != std::string_view::npos;
    limits.allowSubtract = ops.find('-') != std::string_view::npos;
    limits.allowMultiply = ops.find('*') != std::string_view::npos;
    limits.allowDivide = ops.find('/') != std::string_view::npos;
    return limits;
}

MixedDrillSettings Settings(int steps, int digits, int decimals, int depth, std::string_view ops, bool result)
{
    MixedDrillSettings s;
    s.stepCount = steps;
    s.maxDigits = digits;
    s.maxDecimals = decimals;
    s.maxBracketDepth = depth;
    const MixedExpansionLimits limits = Limits(digits, decimals, depth, ops);
    s.allowAdd = limits.allowAdd;
    s.allowSubtract = limits.allowSubtract;
    s.allowMultiply = limits.allowMultiply;
    s.allowDivide = limits.allowDivide;
    s.askResult = result ? 1 : 0;
    return s;
}

TEST(MixedNumbers, FormatGeneratedNumber)
{
    const std::pair<double, const char16_t*> cases[] = {
        {0.0, u"0"},
        {0.5, u"0.5"},
        {325.0, u"325"},
        {2.50, u"2.5"},
        {1234.567891, u"1234.5679"},
        {0.1999999996, u"0.2"},
        {4.99999999999, u"5"},
        {9.99999999999, u"10"},
        {0.999999999, u"1"},
        {0.05, u"0.05"},
        {40.0, u"40"},
        {100.0, u"100"},
        {1.0, u"1"},
        {0.1 + 0.2, u"0.3"},
        {0.12345678, u"0.12345678"},
        {0.000000004, u"0"},
        {12345678.0, u"12345678"},
        {99999999.6, u"100000000"},
        {7.0 / 10.0 * 3.0, u"2.1"},
        {1e-300, u"0"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(U8(tallix::mixed::FormatGeneratedNumber(x)), U8(text)) << x;
}

TEST(MixedNumbers, DigitInteger)
{
    const std::pair<double, int> cases[] = {
        {3.25, 325}, {0.05, 5}, {40.0, 40}, {0.0, 0}, {12.5, 125}, {0.00000001, 1}, {99999999.0, 99999999},
    };
    for (const auto& [x, digits] : cases)
        EXPECT_EQ(tallix::mixed::DigitInteger(x), digits) << x;
}

TEST(MixedTokens, PickNumberTokenGivesEachTokenTheCharactersUpToTheNext)
{
    const std::u16string text = u"12 + ( 3.5 - 1.2 ) * 4 "; // 23 characters
    struct Case
    {
        int draw; // index = draw mod 23
        std::size_t first, last;
    };
    const Case cases[] = {
        {0, 0, 1},    {1, 0, 1},    {2, 0, 1},      {5, 0, 1},       {6, 0, 1}, // "12" and what follows it
        {7, 7, 9},    {8, 7, 9},    {11, 7, 9},     {12, 7, 9},                 // "3.5"
        {13, 13, 15}, {17, 13, 15}, {20, 13, 15},                               // "1.2" ... "* "
        {21, 21, 21}, {22, 21, 21}, {23 + 5, 0, 1}, {32767, 13, 15},            // "4 ", and wrapping by mod
    };
    for (const auto& c : cases) {
        RandomSource random = SourceWithFirstDraw(c.draw);
        std::size_t first = 99;
        std::size_t last = 99;
        ASSERT_TRUE(tallix::mixed::PickNumberToken(text, random, first, last)) << c.draw;
        EXPECT_EQ(first, c.first) << c.draw;
        EXPECT_EQ(last, c.last) << c.draw;
    }
}

TEST(MixedTokens, PickNumberTokenEdges)
{
    std::size_t first = 99;
    std::size_t last = 99;
    RandomSource random(5);
    const std::uint32_t before = random.State();
    EXPECT_FALSE(tallix::mixed::PickNumberToken(u"", random, first, last));
    EXPECT_EQ(random.State(), before); // nothing drawn for an empty text

    RandomSource atBracket = SourceWithFirstDraw(0); // "(" first: the token to the right
    ASSERT_TRUE(tallix::mixed::PickNumberToken(u"( 3 + 4 ) ", atBracket, first, last));
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(last, 2u);

    RandomSource none = SourceWithFirstDraw(3);
    ASSERT_TRUE(tallix::mixed::PickNumberToken(u"( ) ", none, first, last));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 0u);
}

// Expansions traced draw by draw from seed 1 (draws 41, 18467, 6334, 26500, 19169, 15724, ...).
TEST(MixedExpansion, TracedAttempts)
{
    struct Case
    {
        const char16_t* start;
        MixedExpansionLimits limits;
        const char16_t* expected;
    };
    const Case cases[] = {
        // "12": 41%3=2 picks it; widening s=1, w=1+18467%1=1, D=120; ops 6334%4=2 (not allowed),
        // 26500%4=0 add; a=1+19169%119=11 -> 1.1 + 10.9.
        {u"12 ", Limits(3, 2, 1, "+"), u"1.1 + 10.9 "},
        // "0": ops 3, 2, 0 are refused, 19169%4=1 subtract; a=15724%100=24, e=1+11478%1=1 -> 2.4 - 2.4.
        {u"0 ", Limits(2, 1, 1, "-"), u"2.4 - 2.4 "},
        // "0.6": 41%4=1 is the point; 18467%4=3 divide; k=1; n=1+6334%(99/6)=15; g=1+26500%1=1;
        // B=1.5, A=0.6*1.5=0.9.
        {u"0.6 ", Limits(2, 2, 1, "/"), u"0.9 / 1.5 "},
        // "6 / 2": 41%6=5 is the space after "2" (L='/'); 18467%4=3 divide needs a bracket, which
        // depth 0 forbids; the attempt is rejected after n=1+6334%4=3 and B=3: no c drawn.
        // Next 26500%6=4 picks "2" again: 19169%4=1 subtract refused, 15724%4=0 add refused,
        // 11478%4=2 multiply (L='/' brackets it too), t=1+29358%2=1, n=1, q=2, A=1: c=26962%10=2.
        // Next 24464%6=2 picks "6" (R='/'): 5705%4=1, 28145%4=1, 23281%4=1, 16827%4=3 divide,
        // n=1+9961%1=1, B=1: c=491%10=1, rejected. Next 2995%6=1 picks "6": 11942%4=2 multiply,
        // t=1+4827%6=4, n=3, q=2: 3 * 2, no bracket needed after no '/' -> accepted.
        {u"6 / 2 ", Limits(1, 0, 0, "*/"), u"3 * 2 / 2 "},
    };
    for (const auto& c : cases) {
        RandomSource random(1);
        EXPECT_EQ(U8(tallix::mixed::ExpandExpression(c.start, 1, c.limits, random)), U8(c.expected))
            << U8(c.start);
    }
}

// A worked example: 12 becomes 60 / 5, then 6 * 10 / 5, then 6 * ( 3 + 7 ) / 5. Seed
// 812280 draws 31163 (31163%3=2: "12"), 17339%4=3 divide, n=1+11458%83=5 -> "60 / 5";
// 6150%7=4 ("60"), 12514%4=2 multiply, t=1+11587%60=8, n=6, q=10 -> "6 * 10 / 5";
// 7795%11=7 ("10", L='*'), 9824%4=0 add, a=1+4304%9=3 -> bracketed "( 3 + 7 )".
TEST(MixedExpansion, AWorkedExampleStepByStep)
{
    const char* expected[] = {"60 / 5 ", "6 * 10 / 5 ", "6 * ( 3 + 7 ) / 5 "};
    for (int steps = 1; steps <= 3; ++steps) {
        RandomSource random(812280);
        tallix::mixed::MixedExpansionStats stats;
        EXPECT_EQ(U8(tallix::mixed::ExpandExpression(u"12 ", steps, Limits(3, 0, 1, "+-*/"), random, &stats)),
                  expected[steps - 1]);
        EXPECT_EQ(stats.attempts, steps); // no rejection on this path
    }
}

// Whole exercises traced from seed 1.
TEST(MixedExercise, TracedExercises)
{
    struct Case
    {
        MixedDrillSettings settings;
        const char* exercise;
        const char* answer;
    };
    const Case cases[] = {
        // Defaults. Start 41%10=1. "1": multiply 1*1 rejected (c=9), again (c=2); subtract
        // a=1+28145%9=3 -> "3 - 2". "3" (R='-'): divide n=1+9961%3=2 -> "6 / 2 - 2". "6": divide
        // by 1 rejected (c=7); "2" after '/': divide by 1 bracketed, rejected (c=2); "6" (R='/'):
        // add a=1+12382%5=3, bracketed -> "( 3 + 3 ) / 2 - 2".
        {MixedDrillSettings{}, "( 3 + 3 ) ÷ 2 - 2 = ? ", "1"},
        // Equation form, 2 steps, 2 digits, 1 decimal: left=41%3=2; start 67/10 = 6.7;
        // subtract a=67+15724%33=83 -> "8.3 - 1.6"; "1.6" multiply t=1+26962%16=3, n=2, q=8,
        // e1=1 -> "8.3 - 0.2 * 8"; right side "6.7"; 5705 odd -> the right side's 6.7 is the blank.
        {Settings(2, 2, 1, 0, "+-*/", false), "8.3 - 0.2 × 8 = ? ", "6.7"},
    };
    for (const auto& c : cases) {
        RandomSource random(1);
        const tallix::mixed::MixedExercise e = tallix::mixed::GenerateMixedExercise(c.settings, random);
        EXPECT_EQ(U8(e.exercise), c.exercise);
        EXPECT_EQ(U8(e.answer), c.answer);
        EXPECT_TRUE(e.checked);
    }
}

TEST(MixedExpansion, SevenWithOnlyAdditionSplitsIntoTwoSummands)
{
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        const std::string text = U8(tallix::mixed::ExpandExpression(u"7 ", 1, Limits(1, 0, 1, "+"), random));
        ASSERT_EQ(text.size(), 6u) << text;
        const int a = text[0] - '0';
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 6);
        EXPECT_EQ(text.substr(1), std::string(" + ") + char('0' + 7 - a) + " ");
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(MixedExpansion, TrivialOperandsAndZeroTokens)
{
    struct Case
    {
        const char16_t* start;
        MixedExpansionLimits limits;
        std::set<std::string> possible;
    };
    const Case cases[] = {
        {u"7 ", Limits(1, 0, 1, "*"), {"1 * 7 ", "7 * 1 "}}, // a prime: only the trivial products
        {u"0 ", Limits(3, 0, 1, "+*/"), {"0 + 0 "}},         // a zero is never multiplied or divided
        {u"9 ", Limits(1, 0, 1, "-"), {"9 - 0 "}},           // 10 - 1 would need two digits
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            RandomSource random(seed);
            tallix::mixed::MixedExpansionStats stats;
            seen.insert(U8(tallix::mixed::ExpandExpression(c.start, 1, c.limits, random, &stats)));
            EXPECT_EQ(stats.attempts - stats.rejected, 1);
        }
        EXPECT_EQ(seen, c.possible) << U8(c.start);
    }
}

// A zero token under add draws its scale exponent too, though 0 + 0 does not use it: the
// draws after it (here the trivial-operand draw) must come from the right place.
TEST(MixedExpansion, ZeroTokenUnderAddDrawsItsScale)
{
    auto stateAfter = [](std::uint32_t seed, int draws) {
        RandomSource source(seed);
        for (int i = 0; i < draws; ++i)
            source.NextRandom();
        return source.State();
    };
    // Seed 51 draws 205, 31600, 14807, 17250, 10610, 15452, 3260: 205%2=1 picks "0";
    // 31600%4=0 add; 14807 is the scale 1+14807%1; c=17250%10=0 keeps 0 + 0. Taking c from
    // 14807 instead would reject it (7).
    RandomSource random(51);
    EXPECT_EQ(U8(tallix::mixed::ExpandExpression(u"0 ", 1, Limits(1, 1, 1, "+"), random)), "0 + 0 ");
    EXPECT_EQ(random.State(), stateAfter(51, 4));

    // Without decimals there is no scale: c=14807%10=7 rejects the first attempt; 17250 picks
    // "0", 10610%4=2 is refused, 15452%4=0 add, c=3260%10=0 keeps it.
    RandomSource whole(51);
    EXPECT_EQ(U8(tallix::mixed::ExpandExpression(u"0 ", 1, Limits(1, 0, 1, "+"), whole)), "0 + 0 ");
    EXPECT_EQ(whole.State(), stateAfter(51, 7));
}

// Crowded whole-number sets (100 exercises of 100 steps, 1 digit, no brackets) make millions of
// rejected attempts each; the random source's state after the set, pinned for seed 20261213,
// shows that the shortcuts for rejected attempts draw exactly what drawing them one by one draws.
TEST(MixedExpansion, CrowdedWholeNumberSetsKeepTheirPinnedDraws)
{
    struct Case
    {
        std::string_view ops;
        bool result;
        std::uint32_t stateAfter;
    };
    const Case cases[] = {
        {"-/", false, 3693568308u}, {"-/", true, 2632500533u},    {"+-", false, 3468239515u},
        {"+-", true, 2781528948u},  {"+-*/", false, 1810296114u}, {"+-*/", true, 117999430u},
        {"+", false, 2807896257u},  {"+", true, 3194812672u},
    };
    for (const Case& c : cases) {
        MixedDrillSettings settings = Settings(100, 1, 0, 0, c.ops, c.result);
        settings.exerciseCount = 100;
        RandomSource random(20261213);
        const auto set = tallix::mixed::GenerateMixedExerciseSet(settings, random);
        ASSERT_EQ(set.size(), 100u);
        EXPECT_EQ(random.State(), c.stateAfter) << c.ops << (c.result ? " result" : " equation");
    }
}

TEST(MixedExpansion, NoStepsOrNoUsableLimitsLeaveTheTextUnchanged)
{
    const std::u16string text = u"3 + 4 ";
    const MixedExpansionLimits unusable[] = {
        Limits(1, 0, 1, ""),   Limits(0, 0, 1, "+"), Limits(9, 0, 1, "+"),
        Limits(1, -1, 1, "+"), Limits(1, 0, 6, "+"),
    };
    RandomSource random(1);
    EXPECT_EQ(tallix::mixed::ExpandExpression(text, 0, Limits(1, 0, 1, "+"), random), text);
    for (const auto& limits : unusable)
        EXPECT_EQ(tallix::mixed::ExpandExpression(text, 5, limits, random), text);
    // Numbers too long for the limits.
    EXPECT_EQ(tallix::mixed::ExpandExpression(u"10 - 3 ", 2, Limits(1, 0, 1, "-"), random), u"10 - 3 ");
    EXPECT_EQ(tallix::mixed::ExpandExpression(u"123456789 ", 2, Limits(8, 8, 1, "+"), random), u"123456789 ");
    // Numbers not written as the generator writes them (a value of no digits, a trailing zero).
    EXPECT_EQ(tallix::mixed::ExpandExpression(u"0.000000001 ", 2, Limits(8, 8, 1, "*"), random),
              u"0.000000001 ");
    EXPECT_EQ(tallix::mixed::ExpandExpression(u"2.50 ", 2, Limits(3, 2, 1, "+"), random), u"2.50 ");
    EXPECT_EQ(random.State(), 1u); // nothing drawn
}

// ---- properties over many seeds and settings ----

// A small exact evaluator for the generator's texts (numbers, + - * /, brackets, no signs),
// over reduced fractions of 128-bit integers; nothing when a value leaves that range.
__extension__ typedef __int128 Wide;

struct Fraction
{
    Wide num = 0;
    Wide den = 1;
};

struct OutOfRange
{
};

int g_outOfRange = 0;

Wide Gcd(Wide a, Wide b)
{
    a = a < 0 ? -a : a;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t < 0 ? -t : t;
    }
    return a;
}

Wide Mul(Wide a, Wide b)
{
    Wide r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw OutOfRange{};
    return r;
}

Fraction Make(Wide num, Wide den)
{
    if (den == 0)
        throw OutOfRange{};
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide g = Gcd(num, den);
    return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}

class ExactParser
{
public:
    explicit ExactParser(const std::string& text) : m_text(text) {}

    Fraction Whole()
    {
        const Fraction f = Sum();
        if (m_pos != m_text.size())
            throw OutOfRange{};
        return f;
    }

private:
    Fraction Sum()
    {
        Fraction f = Product();
        while (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) {
            const int sign = m_text[m_pos++] == '+' ? 1 : -1;
            const Fraction g = Product();
            Wide n = 0;
            if (__builtin_add_overflow(Mul(f.num, g.den), sign * Mul(g.num, f.den), &n))
                throw OutOfRange{};
            f = Make(n, Mul(f.den, g.den));
        }
        return f;
    }
    Fraction Product()
    {
        Fraction f = Factor();
        while (m_pos < m_text.size() && (m_text[m_pos] == '*' || m_text[m_pos] == '/')) {
            const bool times = m_text[m_pos++] == '*';
            const Fraction g = Factor();
            f = times ? Make(Mul(f.num, g.num), Mul(f.den, g.den))
                      : Make(Mul(f.num, g.den), Mul(f.den, g.num));
        }
        return f;
    }
    Fraction Factor()
    {
        if (m_pos < m_text.size() && m_text[m_pos] == '(') {
            ++m_pos;
            const Fraction f = Sum();
            if (m_pos >= m_text.size() || m_text[m_pos] != ')')
                throw OutOfRange{};
            ++m_pos;
            return f;
        }
        Wide num = 0;
        Wide den = 1;
        bool point = false;
        const std::size_t start = m_pos;
        for (; m_pos < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.');
             ++m_pos) {
            if (m_text[m_pos] == '.') {
                point = true;
                continue;
            }
            num = num * 10 + (m_text[m_pos] - '0');
            if (point)
                den *= 10;
        }
        if (m_pos == start)
            throw OutOfRange{};
        return Make(num, den);
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

std::optional<Fraction> ExactValue(const std::string& text)
{
    try {
        return ExactParser(text).Whole();
    } catch (const OutOfRange&) {
        return std::nullopt;
    }
}

struct Token
{
    std::string text;
    bool number = false;
};

std::vector<Token> Tokens(const std::string& exercise)
{
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (pos < exercise.size()) {
        const std::size_t space = exercise.find(' ', pos);
        if (space == std::string::npos)
            break;
        Token t{exercise.substr(pos, space - pos)};
        t.number = !t.text.empty() && (std::isdigit(static_cast<unsigned char>(t.text[0])) != 0);
        tokens.push_back(t);
        pos = space + 1;
    }
    return tokens;
}

// Unsigned decimal without trailing zeros after a point and without superfluous leading zeros.
bool WellFormedNumber(const std::string& n, int digits, int decimals)
{
    if (n.empty() || n.front() == '.' || n.back() == '.')
        return false;
    const std::size_t point = n.find('.');
    const std::string whole = n.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : n.substr(point + 1);
    if (whole.size() > 1 && whole[0] == '0')
        return false;
    if (!fraction.empty() && fraction.back() == '0')
        return false;
    for (char c : whole + fraction) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    if (static_cast<int>(fraction.size()) > decimals)
        return false;
    const long long digitInteger = std::stoll(whole + fraction);
    return digitInteger < static_cast<long long>(std::pow(10, digits));
}

TEST(MixedExercise, TheTestsExactEvaluatorIsSound)
{
    const std::tuple<const char*, long long, long long> cases[] = {
        {"0.1+0.2", 3, 10},        {"6*(3+7)/5", 12, 1},   {"8-3-2", 3, 1}, {"8/4/2", 1, 1},
        {"0.9/1.5-(2-1.4)", 0, 1}, {"54.97-54.89", 2, 25}, {"1/3*3", 1, 1},
    };
    for (const auto& [text, num, den] : cases) {
        const auto value = ExactValue(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_TRUE(value->num == num && value->den == den) << text;
    }
    EXPECT_FALSE(ExactValue("99999999*99999999*99999999*99999999*99999999").has_value());
}

void CheckExercise(const MixedDrillSettings& s, const tallix::mixed::MixedExercise& e, bool exact)
{
    const std::string text = U8(e.exercise);
    const std::string answer = U8(e.answer);
    SCOPED_TRACE(text + " | " + answer);
    ASSERT_TRUE(e.checked);
    ASSERT_FALSE(text.empty());
    ASSERT_NE(text.front(), ' ');
    ASSERT_EQ(text.back(), ' ');
    ASSERT_EQ(text.find("  "), std::string::npos);
    ASSERT_TRUE(WellFormedNumber(answer, s.maxDigits, s.maxDecimals));

    const std::string allowed = std::string(s.allowAdd ? "+" : "") + (s.allowSubtract ? "-" : "") +
                                (s.allowMultiply ? "×" : "") + (s.allowDivide ? "÷" : "");
    int operators = 0;
    int depth = 0;
    int deepest = 0;
    int equals = 0;
    int blanks = 0;
    std::string left;
    std::string right;
    for (const Token& t : Tokens(text)) {
        std::string& side = equals == 0 ? left : right;
        if (t.number) {
            EXPECT_TRUE(WellFormedNumber(t.text, s.maxDigits, s.maxDecimals)) << t.text;
            side += t.text;
        } else if (t.text == "+" || t.text == "-" || t.text == "×" || t.text == "÷") {
            ++operators;
            EXPECT_NE(allowed.find(t.text), std::string::npos) << t.text;
            side += t.text == "×" ? "*" : t.text == "÷" ? "/" : t.text;
        } else if (t.text == "(") {
            deepest = std::max(deepest, ++depth);
            side += t.text;
        } else if (t.text == ")") {
            EXPECT_GT(depth--, 0);
            side += t.text;
        } else if (t.text == "=") {
            ++equals;
        } else if (t.text == "?") {
            ++blanks;
            side += answer;
        } else {
            ADD_FAILURE() << "unexpected token " << t.text;
        }
    }
    EXPECT_EQ(operators, s.stepCount);
    EXPECT_EQ(depth, 0);
    EXPECT_LE(deepest, s.maxBracketDepth);
    EXPECT_EQ(equals, 1);
    EXPECT_EQ(blanks, 1);
    if (s.askResult) {
        ASSERT_GE(text.size(), 4u);
        EXPECT_EQ(text.substr(text.size() - 4), "= ? ");
    }

    // Both sides are compared as exact rationals; the engine's exact evaluator works through
    // doubles and refuses values such as 54.97 - 54.89, so it judges only whole-number shapes.
    const auto l = ExactValue(left);
    const auto r = ExactValue(right);
    if (l && r) {
        EXPECT_TRUE(l->num == r->num && l->den == r->den) << left << " = " << right;
    } else {
        ++g_outOfRange;
        const double a = tallix::expr::EvaluateFloat(tallix::expr::FromUtf8(left));
        const double b = tallix::expr::EvaluateFloat(tallix::expr::FromUtf8(right));
        EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(b)));
    }
    if (exact) {
        EXPECT_EQ(U8(tallix::expr::EvaluateExact(tallix::expr::FromUtf8(left))),
                  U8(tallix::expr::EvaluateExact(tallix::expr::FromUtf8(right))));
    }
}

TEST(MixedExercise, EveryExerciseHasItsShapeAndEvaluatesToItsAnswer)
{
    struct Shape
    {
        int steps, digits, decimals, depth;
        const char* ops;
        bool exact; // whole numbers: the engine's exact evaluator can judge them too
        int seeds;
    };
    const Shape shapes[] = {
        {3, 1, 0, 1, "+-*/", true, 60},   {1, 1, 0, 0, "+", true, 30},      {1, 1, 0, 1, "*", true, 30},
        {12, 5, 0, 3, "-/", true, 10},    {9, 3, 0, 2, "+-*/", true, 30},   {5, 3, 2, 1, "+-*/", false, 40},
        {10, 2, 1, 0, "*/", false, 30},   {8, 4, 3, 2, "+-", false, 30},    {6, 1, 8, 1, "*", false, 20},
        {7, 2, 2, 5, "+-*/", false, 30},  {15, 6, 4, 0, "+-*/", false, 10}, {40, 8, 8, 5, "+-*/", false, 5},
        {100, 8, 8, 5, "+-*/", false, 2}, {100, 1, 0, 0, "+-*/", false, 2},
    };
    g_outOfRange = 0;
    int total = 0;
    for (const auto& shape : shapes) {
        for (bool result : {true, false}) {
            const MixedDrillSettings s =
                Settings(shape.steps, shape.digits, shape.decimals, shape.depth, shape.ops, result);
            for (int seed = 1; seed <= shape.seeds; ++seed) {
                RandomSource random(static_cast<std::uint32_t>(seed * 7919));
                CheckExercise(s, tallix::mixed::GenerateMixedExercise(s, random), shape.exact);
                ++total;
            }
        }
    }
    // Nearly every exercise is checked exactly; only the longest products leave 128 bits.
    EXPECT_LT(g_outOfRange * 20, total) << g_outOfRange << " of " << total;
}

// Settings drawn across the dialog's whole range, one exercise each.
TEST(MixedExercise, SweepOverTheDialogsRanges)
{
    RandomSource picker(2026);
    for (int i = 0; i < 400; ++i) {
        MixedDrillSettings s;
        s.stepCount = 1 + picker.NextRandom() % 100;
        s.maxDigits = 1 + picker.NextRandom() % 8;
        s.maxDecimals = picker.NextRandom() % 9;
        s.maxBracketDepth = picker.NextRandom() % 6;
        const int ops = 1 + picker.NextRandom() % 15; // never the empty set
        s.allowAdd = ops & 1;
        s.allowSubtract = (ops >> 1) & 1;
        s.allowMultiply = (ops >> 2) & 1;
        s.allowDivide = (ops >> 3) & 1;
        s.askResult = picker.NextRandom() % 2;
        RandomSource random(static_cast<std::uint32_t>(i) * 104729u + 1u);
        CheckExercise(s, tallix::mixed::GenerateMixedExercise(s, random), false);
    }
}

TEST(MixedExercise, EquationFormCanPutTheBlankFirstAndKeepsTheTokensText)
{
    const MixedDrillSettings s = Settings(1, 2, 2, 1, "+-*/", false);
    bool blankFirst = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const tallix::mixed::MixedExercise e = tallix::mixed::GenerateMixedExercise(s, random);
        const std::string text = U8(e.exercise);
        if (text.rfind("? = ", 0) == 0) {
            blankFirst = true;
            // The left side was the bare start number, which is the value of the right side.
            EXPECT_EQ(U8(tallix::expr::EvaluateExact(tallix::expr::FromUtf8(text.substr(4)))),
                      U8(tallix::expr::EvaluateExact(e.answer)));
        }
        // The answer is the token exactly as it stood: a number text, never reformatted.
        EXPECT_EQ(U8(tallix::mixed::FormatGeneratedNumber(std::stod(U8(e.answer)))), U8(e.answer));
    }
    EXPECT_TRUE(blankFirst);
}

TEST(MixedExercise, SetIsTheExercisesInRowOrder)
{
    MixedDrillSettings s = Settings(4, 2, 1, 1, "+-*/", true);
    s.exerciseCount = 7;
    RandomSource a(99);
    RandomSource b(99);
    const auto set = tallix::mixed::GenerateMixedExerciseSet(s, a);
    ASSERT_EQ(set.size(), 7u);
    for (const auto& e : set) {
        const auto single = tallix::mixed::GenerateMixedExercise(s, b);
        EXPECT_EQ(e.exercise, single.exercise);
        EXPECT_EQ(e.answer, single.answer);
    }
    EXPECT_EQ(a.State(), b.State());
}

// The hardest settings the dialog allows (one operation, no brackets, single digits) leave
// few expandable numbers; generation must still end. Damaged values are clamped first.
TEST(MixedExercise, ExtremeAndDamagedSettingsStillFinish)
{
    MixedDrillSettings damaged;
    damaged.stepCount = 1000;
    damaged.maxDigits = 0;
    damaged.maxDecimals = -4;
    damaged.maxBracketDepth = 40;
    damaged.allowAdd = damaged.allowSubtract = damaged.allowMultiply = damaged.allowDivide = 0;
    damaged.askResult = 9;
    MixedDrillSettings repaired = damaged;
    tallix::mixed::ClampMixedDrillSettings(repaired);

    const std::pair<MixedDrillSettings, MixedDrillSettings> cases[] = {
        {Settings(100, 1, 0, 0, "/", true), Settings(100, 1, 0, 0, "/", true)},
        {Settings(100, 1, 0, 0, "-", false), Settings(100, 1, 0, 0, "-", false)},
        {Settings(100, 1, 0, 0, "-/", true), Settings(100, 1, 0, 0, "-/", true)},
        {Settings(100, 2, 0, 0, "/", true), Settings(100, 2, 0, 0, "/", true)},
        {Settings(100, 8, 8, 0, "*", true), Settings(100, 8, 8, 0, "*", true)},
        {Settings(100, 1, 8, 0, "+", false), Settings(100, 1, 8, 0, "+", false)},
        {damaged, repaired},
    };
    for (const auto& [given, effective] : cases) {
        for (std::uint32_t seed : {3u, 1234567u}) {
            RandomSource random(seed);
            CheckExercise(effective, tallix::mixed::GenerateMixedExercise(given, random), false);
        }
    }
}

} // namespace
