#include "drills/mixed/MixedGenerator.h"

#include "expr/Expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace tallix::mixed {

namespace {

// 10^k by repeated multiplication, so every power used for scaling is the same double
// wherever it is computed.
double PowerOfTen(int k)
{
    double p = 1.0;
    for (int i = 0; i < k; ++i)
        p *= 10.0;
    return p;
}

std::int64_t IntegerPowerOfTen(int k)
{
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

bool IsNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

double ReadToken(std::u16string_view token)
{
    char ascii[64];
    const std::size_t n = std::min(token.size(), sizeof ascii);
    for (std::size_t i = 0; i < n; ++i)
        ascii[i] = static_cast<char>(token[i]);
    double value = 0.0;
    std::from_chars(ascii, ascii + n, value);
    return value;
}

// The largest divisor of d (d >= 1) that is not above t, found from d's prime factors so that
// a large prime costs one trial division run, not a walk down from t.
std::int64_t LargestDivisorAtMost(std::int64_t d, std::int64_t t)
{
    if (t >= d)
        return d;
    std::vector<std::pair<std::int64_t, int>> factors;
    std::int64_t rest = d;
    for (std::int64_t p = 2; p * p <= rest; p += (p == 2 ? 1 : 2)) {
        int count = 0;
        while (rest % p == 0) {
            rest /= p;
            ++count;
        }
        if (count > 0)
            factors.emplace_back(p, count);
    }
    if (rest > 1)
        factors.emplace_back(rest, 1);

    std::vector<std::int64_t> divisors{1};
    for (const auto& [p, count] : factors) {
        const std::size_t existing = divisors.size();
        std::int64_t power = 1;
        for (int i = 0; i < count; ++i) {
            power *= p;
            for (std::size_t j = 0; j < existing; ++j)
                divisors.push_back(divisors[j] * power);
        }
    }
    std::int64_t best = 1;
    for (std::int64_t divisor : divisors) {
        if (divisor <= t && divisor > best)
            best = divisor;
    }
    return best;
}

// Collapses every run of spaces into one space.
void CollapseSpaces(std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u' ' && !out.empty() && out.back() == u' ')
            continue;
        out.push_back(c);
    }
    text.swap(out);
}

// Whether FormatGeneratedNumber(x) is "0" (target 0) or "1" (target 1); values far from the
// target are settled without formatting, which matters because most attempts of a crowded text
// are rejected.
inline bool ShowsAs(double x, int target)
{
    const double t = target;
    if (x == t) // 0 and 1 are written "0" and "1"
        return true;
    if (x - t > 0.000001 || t - x > 0.000001)
        return false;
    return FormatGeneratedNumber(x) == (target == 0 ? u"0" : u"1");
}

bool InRange(int value, IntRange range)
{
    return value >= range.low && value <= range.high;
}

bool LimitsUsable(const MixedExpansionLimits& limits)
{
    return InRange(limits.maxDigits, kMaxDigitsRange) && InRange(limits.maxDecimals, kMaxDecimalsRange) &&
           InRange(limits.maxBracketDepth, kMaxBracketDepthRange) &&
           (limits.allowAdd || limits.allowSubtract || limits.allowMultiply || limits.allowDivide);
}

// How an attempt with one operation on one token ends, worked out ahead for a whole-number set
// (no decimals): there every operand is an exact whole number, so whether the operands are trivial
// comes down to whether the operand draw is a multiple of one number, and an attempt that is
// rejected whatever its draws can be stepped through without forming its operands.
struct QuickAttempt
{
    bool rejected = false;       // rejected whatever the draws: the quick path may take it
    bool operandDraw = false;    // draws once for its operands
    std::uint32_t trivialIf = 0; // trivial when the operand draw is a multiple of this (without a
                                 // draw: 1 always, 0 never); trivial operands draw once more
};

// What an attempt needs to know about one number token of the text. The text changes only
// when an attempt is accepted, and most attempts of a crowded text are rejected, so this is
// worked out once per accepted step instead of once per attempt.
struct TokenFacts
{
    std::size_t first = 0;
    std::size_t last = 0;
    double x = 0.0;     // the token's value
    std::int64_t D = 0; // its digit integer
    bool hasPoint = false;
    int depth = 0;     // its nesting level
    char16_t L = u'+'; // neighbouring operators; a bracket or the text's end acts like '+'
    char16_t R = u'+';
    double ratio = 1.0; // D / x, and k its decimal exponent, for a token that is not widened
    int k = 0;
    std::array<QuickAttempt, 4> quick{}; // by operation; all "not rejected" outside whole-number sets
};

// The tokens of `text` and, for every character position, the token that PickNumberToken
// chooses when its draw lands there.
struct TokenTable
{
    std::vector<TokenFacts> tokens;
    std::vector<int> chosenAt;
    // The value facts of every number text met so far.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const
        {
            return std::hash<std::u16string_view>{}(text);
        }
    };
    std::unordered_map<std::u16string, TokenFacts, TextHash, std::equal_to<>> numbers;

    void Build(std::u16string_view text)
    {
        tokens.clear();
        const std::size_t n = text.size();
        int depth = 0;
        for (std::size_t i = 0; i < n;) {
            if (!IsNumberChar(text[i])) {
                if (text[i] == u'(')
                    ++depth;
                else if (text[i] == u')')
                    --depth;
                ++i;
                continue;
            }
            TokenFacts t;
            t.first = i;
            while (i + 1 < n && IsNumberChar(text[i + 1]))
                ++i;
            t.last = i;
            ++i;
            const std::u16string_view token = text.substr(t.first, t.last - t.first + 1);
            // The text is rebuilt after every accepted step, but its numbers mostly stay.
            auto known = numbers.find(token);
            if (known == numbers.end()) {
                TokenFacts n;
                n.x = ReadToken(token);
                n.D = DigitInteger(n.x);
                n.hasPoint = token.find(u'.') != std::u16string_view::npos;
                if (n.x != 0.0) {
                    n.ratio = static_cast<double>(n.D) / n.x;
                    n.k = static_cast<int>(std::lround(std::log10(n.ratio)));
                }
                known = numbers.emplace(std::u16string(token), n).first;
            }
            t.x = known->second.x;
            t.D = known->second.D;
            t.hasPoint = known->second.hasPoint;
            t.ratio = known->second.ratio;
            t.k = known->second.k;
            t.depth = depth;
            for (std::size_t j = t.first; j-- > 0;) {
                const char16_t c = text[j];
                if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'(') {
                    t.L = c == u'(' ? u'+' : c;
                    break;
                }
            }
            for (std::size_t j = t.last + 1; j < n; ++j) {
                const char16_t c = text[j];
                if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u')') {
                    t.R = c == u')' ? u'+' : c;
                    break;
                }
            }
            tokens.push_back(t);
        }

        // A number character belongs to its token; any other character to the nearest token on
        // its left, or, before the first token, to the first one.
        chosenAt.assign(n, tokens.empty() ? -1 : 0);
        int current = -1;
        std::size_t next = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (next < tokens.size() && i == tokens[next].first)
                current = static_cast<int>(next++);
            chosenAt[i] = current >= 0 ? current : (tokens.empty() ? -1 : 0);
        }
    }
};

enum Operation
{
    kAdd = 0,
    kSubtract = 1,
    kMultiply = 2,
    kDivide = 3,
};

bool Allowed(const MixedExpansionLimits& limits, int op)
{
    switch (op) {
    case kAdd:
        return limits.allowAdd;
    case kSubtract:
        return limits.allowSubtract;
    case kMultiply:
        return limits.allowMultiply;
    default:
        return limits.allowDivide;
    }
}

bool NeedsBrackets(int op, char16_t L, char16_t R)
{
    if (op == kAdd || op == kSubtract)
        return L == u'*' || L == u'/' || L == u'-' || R == u'*' || R == u'/';
    return L == u'/';
}

// Fills in the quick outcomes of a whole-number set (no decimals), where the number texts are
// whole numbers, a token's digit integer is its value and no operand scale is drawn.
void FillQuickAttempts(std::vector<TokenFacts>& tokens, std::int64_t M, int maxBracketDepth)
{
    for (TokenFacts& t : tokens) {
        if (t.hasPoint)
            continue;
        const bool zero = t.x == 0.0;
        for (int op = 0; op < 4; ++op) {
            QuickAttempt q;
            switch (op) {
            case kAdd:
                q.operandDraw = !zero && t.D > 1;
                q.trivialIf = q.operandDraw ? 0 : 1; // 0 + 0, or 1 split as 0 + 1
                break;
            case kSubtract:
                q.operandDraw = true;
                q.trivialIf = static_cast<std::uint32_t>(zero ? M : M - t.D);
                break;
            case kMultiply:
                if (!zero)
                    continue;      // its operands need the divisor search: the full attempt
                q.rejected = true; // a zero is never multiplied
                break;
            default:
                q.operandDraw = true;
                q.trivialIf = static_cast<std::uint32_t>(zero ? M : (M - 1) / t.D);
                q.rejected = zero; // nor divided
                break;
            }
            if (t.depth + (NeedsBrackets(op, t.L, t.R) ? 1 : 0) > maxBracketDepth)
                q.rejected = true;
            t.quick[static_cast<std::size_t>(op)] = q;
        }
    }
}

// Draws r mod 4 until it names an allowed operation, as the rules say, but in one step. r mod 4
// is bits 16 and 17 of the source's state, and the state's low 18 bits run through their own
// cycle, so the number of draws the loop takes depends only on those 18 bits: a table per set of
// allowed operations holds it, and the state jumps that many steps ahead at once. With one
// operation of four allowed, a crowded text would otherwise spend most of its time in this
// loop's mispredicted branches.
class OperationDraw
{
public:
    explicit OperationDraw(const MixedExpansionLimits& limits)
    {
        for (int op = 0; op < 4; ++op) {
            if (Allowed(limits, op))
                m_mask |= 1u << op;
        }
        if (m_mask != 0xFu)
            m_steps = &StepsFor(m_mask);
    }

    int Draw(RandomSource& random) const
    {
        if (m_steps == nullptr)
            return random.NextRandom() % 4;
        const std::uint32_t state = random.State();
        const std::uint8_t steps = (*m_steps)[state & kLowMask];
        const std::uint32_t next = Jumps()[steps].multiplier * state + Jumps()[steps].increment;
        random.Seed(next);
        return static_cast<int>((next >> 16) & 3u);
    }

private:
    static constexpr std::uint32_t kLowMask = (1u << 18) - 1;
    static constexpr std::uint32_t kMultiplier = 214013u;
    static constexpr std::uint32_t kIncrement = 2531011u;
    using StepTable = std::vector<std::uint8_t>;

    struct Jump
    {
        std::uint32_t multiplier;
        std::uint32_t increment;
    };

    // Jumps()[n] advances a state by n draws.
    static const std::array<Jump, 256>& Jumps()
    {
        static const std::array<Jump, 256> jumps = [] {
            std::array<Jump, 256> j{};
            j[0] = {1u, 0u};
            for (std::size_t n = 1; n < j.size(); ++n)
                j[n] = {j[n - 1].multiplier * kMultiplier, j[n - 1].increment * kMultiplier + kIncrement};
            return j;
        }();
        return jumps;
    }

    static const StepTable& StepsFor(std::uint32_t mask)
    {
        static std::mutex lock;
        static std::array<std::unique_ptr<StepTable>, 16> tables;
        const std::lock_guard<std::mutex> guard(lock);
        std::unique_ptr<StepTable>& table = tables[mask];
        if (!table) {
            table = std::make_unique<StepTable>(kLowMask + 1);
            // Walk the 18-bit cycle backwards from a state whose next draw is allowed: each state's
            // count is one more than its successor's, or 1 when its own next draw is allowed.
            std::vector<std::uint32_t> next(kLowMask + 1);
            for (std::uint32_t low = 0; low <= kLowMask; ++low)
                next[low] = (low * kMultiplier + kIncrement) & kLowMask;
            auto allowedAfter = [&](std::uint32_t low) { return (mask >> ((next[low] >> 16) & 3u)) & 1u; };
            std::vector<std::uint32_t> order; // the cycle in draw order, starting just after an allowed draw
            order.reserve(kLowMask + 1);
            std::uint32_t start = 0;
            while (!allowedAfter(start))
                start = next[start];
            for (std::uint32_t low = next[start], n = 0; n <= kLowMask; ++n, low = next[low])
                order.push_back(low);
            std::uint32_t count = 0;
            for (std::size_t i = order.size(); i-- > 0;) {
                const std::uint32_t low = order[i];
                count = allowedAfter(low) ? 1 : count + 1;
                if (count > 255)
                    throw std::logic_error("operation draw needs more than 255 steps");
                (*table)[low] = static_cast<std::uint8_t>(count);
            }
        }
        return *table;
    }

    std::uint32_t m_mask = 0;
    const StepTable* m_steps = nullptr;
};

} // namespace

MixedExpansionLimits MixedExpansionLimits::FromSettings(const MixedDrillSettings& settings)
{
    MixedExpansionLimits limits;
    limits.maxDigits = settings.maxDigits;
    limits.maxDecimals = settings.maxDecimals;
    limits.maxBracketDepth = settings.maxBracketDepth;
    limits.allowAdd = settings.allowAdd != 0;
    limits.allowSubtract = settings.allowSubtract != 0;
    limits.allowMultiply = settings.allowMultiply != 0;
    limits.allowDivide = settings.allowDivide != 0;
    return limits;
}

std::u16string FormatGeneratedNumber(double x)
{
    // Only non-negative finite values are meaningful; anything else reads as zero rather than
    // producing a malformed number.
    if (!(x > 0.0) || !std::isfinite(x))
        return u"0";

    int i = 0;
    for (double y = x; y >= 1.0; y /= 10.0)
        ++i;
    const double m = x / PowerOfTen(i);
    auto digits = static_cast<std::int64_t>((m + 0.000000005) * 100000000.0);
    if (digits >= 100000000) {
        // Rounded up to 1: the value is the next power of ten.
        ++i;
        digits = 10000000;
    }

    // d1..d8, with the point placed after the i-th digit (none from i = 8 on).
    char16_t buffer[24];
    std::size_t length = 0;
    char16_t d[8];
    for (int pos = 7; pos >= 0; --pos) {
        d[pos] = static_cast<char16_t>(u'0' + digits % 10);
        digits /= 10;
    }
    if (i == 0) {
        buffer[length++] = u'0';
        buffer[length++] = u'.';
        for (char16_t c : d)
            buffer[length++] = c;
    } else {
        for (int pos = 0; pos < 8; ++pos) {
            if (pos == i)
                buffer[length++] = u'.';
            buffer[length++] = d[pos];
        }
    }
    std::u16string text(buffer, length);
    if (i > 8)
        text.append(static_cast<std::size_t>(i - 8), u'0');

    if (i < 8) {
        while (text.back() == u'0')
            text.pop_back();
        if (text.back() == u'.')
            text.pop_back();
    }
    return text;
}

std::int32_t DigitInteger(double x)
{
    std::int64_t value = 0;
    for (char16_t c : FormatGeneratedNumber(x)) {
        if (c != u'.')
            value = value * 10 + (c - u'0');
    }
    return static_cast<std::int32_t>(value);
}

bool PickNumberToken(std::u16string_view text, RandomSource& random, std::size_t& first, std::size_t& last)
{
    if (text.empty())
        return false;
    const std::size_t n = text.size();
    const auto i = static_cast<std::size_t>(random.NextRandom()) % n;

    auto runStart = [&](std::size_t j) {
        while (j > 0 && IsNumberChar(text[j - 1]))
            --j;
        return j;
    };
    auto runEnd = [&](std::size_t j) {
        while (j + 1 < n && IsNumberChar(text[j + 1]))
            ++j;
        return j;
    };

    if (IsNumberChar(text[i])) {
        first = runStart(i);
        last = runEnd(i);
        return true;
    }
    for (std::size_t j = i; j-- > 0;) {
        if (IsNumberChar(text[j])) {
            first = runStart(j);
            last = j;
            return true;
        }
    }
    for (std::size_t j = i + 1; j < n; ++j) {
        if (IsNumberChar(text[j])) {
            first = j;
            last = runEnd(j);
            return true;
        }
    }
    first = last = 0;
    return true;
}

std::u16string ExpandExpression(std::u16string_view source, int steps, const MixedExpansionLimits& limits,
                                RandomSource& shared, MixedExpansionStats* stats)
{
    // Draws come from a local copy, whose state the compiler can keep in a register (a crowded
    // text makes tens of millions of draws per set); the shared source takes its state back
    // on every way out.
    RandomSource random = shared;
    struct WriteBack
    {
        RandomSource& to;
        const RandomSource& from;
        ~WriteBack() { to = from; }
    } writeBack{shared, random};

    std::u16string text(source);
    // Outside the dialog's ranges, or with no operation at all, no attempt could be accepted
    // (or the operand draws would divide by zero): leave the text as it is.
    if (steps <= 0 || !LimitsUsable(limits))
        return text;
    if (std::none_of(text.begin(), text.end(), IsNumberChar))
        return text;

    // Every number must be a number text as the generator writes it and fit the limits: a
    // digit integer of M or more, or a value that reads as 0 digits, would make the operand
    // draws divide by zero.
    const std::int64_t M = IntegerPowerOfTen(limits.maxDigits);
    for (std::size_t i = 0; i < text.size();) {
        if (!IsNumberChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && IsNumberChar(text[j]))
            ++j;
        const std::u16string_view run = std::u16string_view(text).substr(i, j - i);
        if (run.size() > 17)
            return text;
        const double value = ReadToken(run);
        if (FormatGeneratedNumber(value) != run || DigitInteger(value) >= M)
            return text;
        i = j;
    }
    const int maxDecimals = limits.maxDecimals;
    // r mod n for a fresh draw r. Every n here is positive and below 2^32, where a 32-bit
    // remainder gives the same value as a 64-bit one at a fraction of the cost; a crowded text
    // makes millions of attempts per set.
    auto drawMod = [&random](std::int64_t n) -> std::int64_t {
        const int r = random.NextRandom();
        if (n > 0 && n <= 0xFFFFFFFF)
            return static_cast<std::uint32_t>(r) % static_cast<std::uint32_t>(n);
        return r % n;
    };
    TokenTable table;
    const bool wholeNumbers = maxDecimals == 0;
    auto rebuild = [&] {
        table.Build(text);
        if (wholeNumbers)
            FillQuickAttempts(table.tokens, M, limits.maxBracketDepth);
    };
    rebuild();
    const OperationDraw operations(limits);

    // Steps through attempts that are rejected whatever their operands, drawing exactly what the
    // full attempt below would draw; stops, with the source as it was, before any other attempt.
    // A crowded text makes millions of such attempts per set.
    auto skipRejectedAttempts = [&] {
        for (;;) {
            const RandomSource before = random;
            const auto drawn = static_cast<std::size_t>(random.NextRandom()) % text.size();
            const TokenFacts& facts = table.tokens[static_cast<std::size_t>(table.chosenAt[drawn])];
            const QuickAttempt& quick = facts.quick[static_cast<std::size_t>(operations.Draw(random))];
            if (!quick.rejected) {
                random = before;
                return;
            }
            bool trivial = quick.trivialIf == 1;
            if (quick.operandDraw) {
                const auto r = static_cast<std::uint32_t>(random.NextRandom());
                trivial = quick.trivialIf != 0 && r % quick.trivialIf == 0;
            }
            if (trivial)
                random.NextRandom(); // the one-in-ten draw
            if (stats) {
                ++stats->attempts;
                ++stats->rejected;
            }
        }
    };

    while (steps > 0) {
        if (wholeNumbers)
            skipRejectedAttempts();
        if (stats)
            ++stats->attempts;

        // 1. The token and its value, chosen with one draw as PickNumberToken chooses it.
        const auto drawn = static_cast<std::size_t>(random.NextRandom()) % text.size();
        const TokenFacts& facts = table.tokens[static_cast<std::size_t>(table.chosenAt[drawn])];
        const std::size_t first = facts.first;
        const std::size_t last = facts.last;
        const double x = facts.x;
        std::int64_t D = facts.D;

        // 2. Nesting level of the token and 3. its neighbouring operators.
        int depth = facts.depth;
        const char16_t L = facts.L;
        const char16_t R = facts.R;

        // 4. A whole number may be split into operands with decimals; its value stays.
        if (D > 0 && maxDecimals > 0 && !facts.hasPoint) {
            const int s = static_cast<int>(std::log10(static_cast<double>(D)) + 0.5);
            if (limits.maxDigits > s + 1) {
                int w = 1;
                if (maxDecimals != 1)
                    w = 1 + static_cast<int>(drawMod(std::min(limits.maxDigits - s - 1, maxDecimals - 1)));
                D = static_cast<std::int64_t>(static_cast<double>(D) * PowerOfTen(w));
            }
        }

        // 5. Operation, drawn until an allowed one comes up.
        const int op = operations.Draw(random);

        // 6. Operands of equal combined value.
        double A = 0.0;
        double B = 0.0;
        const bool zero = x == 0.0;
        int k = facts.k;
        double ratio = facts.ratio;
        if (!zero && D != facts.D) {
            ratio = static_cast<double>(D) / x;
            k = static_cast<int>(std::lround(std::log10(ratio)));
        }
        switch (op) {
        case kAdd:
            if (!zero) {
                const std::int64_t a = D > 1 ? 1 + drawMod(D - 1) : 0;
                A = static_cast<double>(a) / ratio;
                B = x - A;
            } else if (maxDecimals > 0) {
                // 0 + 0 needs no scale, but the draw is part of the sequence every later
                // number of the set depends on.
                random.NextRandom();
            }
            break;
        case kSubtract:
            if (!zero) {
                const std::int64_t a = D + drawMod(M - D);
                A = static_cast<double>(a) / ratio;
                B = A - x;
            } else {
                const std::int64_t a = drawMod(M);
                const int e = maxDecimals > 0 ? 1 + static_cast<int>(drawMod(maxDecimals)) : 0;
                A = static_cast<double>(a) / PowerOfTen(e);
                B = A;
            }
            break;
        case kMultiply:
            if (!zero) {
                const std::int64_t t = 1 + drawMod(D);
                const std::int64_t n = LargestDivisorAtMost(D, t);
                const std::int64_t q = D / n;
                const int e1 = k > 0 ? 1 + static_cast<int>(drawMod(k)) : 0;
                A = static_cast<double>(n) / PowerOfTen(e1);
                B = static_cast<double>(q) / PowerOfTen(k - e1);
            }
            break;
        default:
            if (!zero) {
                const std::int64_t n = 1 + drawMod((M - 1) / D);
                const int g = maxDecimals != k ? 1 + static_cast<int>(drawMod(maxDecimals - k)) : 0;
                B = static_cast<double>(n) / PowerOfTen(g);
                A = x * B;
            } else {
                const std::int64_t n = 1 + drawMod(M);
                const int g = maxDecimals > 0 ? 1 + static_cast<int>(drawMod(maxDecimals)) : 0;
                B = static_cast<double>(n) / PowerOfTen(g);
                A = 0.0;
            }
            break;
        }

        // 7. Brackets only where precedence needs them.
        const bool additive = op == kAdd || op == kSubtract;
        const bool bracketed = NeedsBrackets(op, L, R);
        if (bracketed)
            ++depth;

        // 8. Trivial operands are kept only one time in ten; a zero is never multiplied or
        // divided. Operands are judged by the numbers that will stand in the text, so that
        // rounding noise in A or B cannot dodge the rule.
        int c = 0;
        if (additive) {
            if (ShowsAs(A, 0) || ShowsAs(B, 0))
                c = static_cast<int>(drawMod(10));
        } else {
            if (ShowsAs(A, 1) || ShowsAs(B, 1))
                c = static_cast<int>(drawMod(10));
            if (zero)
                c = -1;
        }

        // 9. Reject, or 10. accept: the token gives way to the sub-expression.
        if (depth > limits.maxBracketDepth || c != 0) {
            if (stats)
                ++stats->rejected;
            continue;
        }
        static constexpr char16_t kSigns[] = {u'+', u'-', u'*', u'/'};
        std::u16string sub;
        if (bracketed)
            sub += u"( ";
        sub += FormatGeneratedNumber(A);
        sub += u' ';
        sub += kSigns[op];
        sub += u' ';
        sub += FormatGeneratedNumber(B);
        sub += bracketed ? u" ) " : u" ";
        text.replace(first, last - first + 1, sub);
        CollapseSpaces(text);
        rebuild();
        --steps;
    }
    return text;
}

MixedExercise GenerateMixedExercise(const MixedDrillSettings& settings, RandomSource& random,
                                    MixedExpansionStats* stats)
{
    MixedDrillSettings s = settings;
    ClampMixedDrillSettings(s);
    const MixedExpansionLimits limits = MixedExpansionLimits::FromSettings(s);

    // 1. Steps of each side.
    int left = s.stepCount;
    int right = 0;
    if (!s.askResult) {
        left = random.NextRandom() % (s.stepCount + 1);
        right = s.stepCount - left;
    }

    // 2. Start number; a product or quotient never starts from 0.
    const std::int64_t M = IntegerPowerOfTen(s.maxDigits);
    const std::int64_t m =
        (s.allowAdd || s.allowSubtract) ? random.NextRandom() % M : 1 + random.NextRandom() % (M - 1);
    const int e = s.maxDecimals > 0 ? 1 + random.NextRandom() % s.maxDecimals : 0;
    const std::u16string start = FormatGeneratedNumber(static_cast<double>(m) / PowerOfTen(e)) + u" ";

    // 3. Both sides from the same start.
    std::u16string leftText = ExpandExpression(start, left, limits, random, stats);
    std::u16string rightText = ExpandExpression(start, right, limits, random, stats);

    // 4. Both sides must be well-formed expressions.
    MixedExercise result;
    try {
        expr::EvaluateFloat(leftText);
        expr::EvaluateFloat(rightText);
    } catch (const expr::ExpressionError&) {
        result.checked = false;
    }

    if (s.askResult) {
        // 5. Result form: "expression = ? ".
        result.exercise = leftText + u"= ? ";
        for (char16_t ch : rightText) {
            if (ch != u' ')
                result.answer.push_back(ch);
        }
    } else {
        // 6. Equation form: one number of either side becomes the blank.
        std::u16string& side = random.NextRandom() % 2 == 0 ? leftText : rightText;
        std::size_t first = 0;
        std::size_t last = 0;
        PickNumberToken(side, random, first, last);
        result.answer = side.substr(first, last - first + 1);
        side.replace(first, last - first + 1, u"?");
        result.exercise = leftText + u"= " + rightText;
    }

    // 7. Display signs.
    for (char16_t& ch : result.exercise) {
        if (ch == u'*')
            ch = u'\u00D7';
        else if (ch == u'/')
            ch = u'\u00F7';
    }
    return result;
}

std::vector<MixedExercise> GenerateMixedExerciseSet(const MixedDrillSettings& settings, RandomSource& random)
{
    MixedDrillSettings s = settings;
    ClampMixedDrillSettings(s);
    std::vector<MixedExercise> set;
    set.reserve(static_cast<std::size_t>(s.exerciseCount));
    for (int i = 0; i < s.exerciseCount; ++i)
        set.push_back(GenerateMixedExercise(s, random));
    return set;
}

} // namespace tallix::mixed
