#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/VerticalSettings.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "expr/Expression.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

using namespace tallix::vertical;

namespace tallix::tool {

namespace {

void VerticalUsage(std::ostream& err)
{
    err << "usage: tallix-tool vertical generate --seed N [--count C] [--ops asmdc] [--add A,B] [--sub A,B]\n"
        << "                                     [--mul A,B] [--div A,B] [--chain COUNT,DIGITS] [--random]\n"
        << "       tallix-tool vertical board \"EXERCISE\"\n"
        << "  generate prints \"exercise<TAB>expected answer\" per line, made as the vertical drill makes a\n"
        << "  drill after seeding the random source with N. ops: a addition, s subtraction, m "
           "multiplication,\n"
        << "  d division, c chain addition (all). Ranges as in the settings dialog: count 1..100 (10);\n"
        << "  add A<=B, 1..9 (4,4); sub A>=B, 1..9 (3,3); mul A 1..9, B 1..5, B<=A, A+B<=10 (2,2);\n"
        << "  div A>=B, 1..5 (3,2); chain COUNT 3..9, DIGITS 1..9 (3,4).\n"
        << "  board prints the working board the drill lays out for EXERCISE, one cell per line.\n";
}

template <typename T> std::optional<T> ParseWhole(std::string_view word)
{
    T value{};
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

bool ParseInRange(std::string_view word, DigitRange range, std::int32_t& out)
{
    const auto value = ParseWhole<std::int32_t>(word);
    if (!value || *value < range.low || *value > range.high)
        return false;
    out = *value;
    return true;
}

bool ParsePair(std::string_view word, DigitRange firstRange, std::int32_t& first, DigitRange secondRange,
               std::int32_t& second)
{
    const std::size_t comma = word.find(',');
    return comma != std::string_view::npos && ParseInRange(word.substr(0, comma), firstRange, first) &&
           ParseInRange(word.substr(comma + 1), secondRange, second);
}

bool ParseOperations(std::string_view word, VerticalSettings& s)
{
    if (word.empty())
        return false;
    s.enableAdd = s.enableSub = s.enableMul = s.enableDiv = s.enableChain = 0;
    for (const char c : word) {
        switch (c) {
        case 'a':
            s.enableAdd = 1;
            break;
        case 's':
            s.enableSub = 1;
            break;
        case 'm':
            s.enableMul = 1;
            break;
        case 'd':
            s.enableDiv = 1;
            break;
        case 'c':
            s.enableChain = 1;
            break;
        default:
            return false;
        }
    }
    return true;
}

// The widths that the dialog's couplings would not allow together.
const char* CouplingProblem(const VerticalSettings& s)
{
    if (s.augendDigits > s.addendDigits)
        return "--add: the first addend may not be wider than the second";
    if (s.subtrahendDigits > s.minuendDigits)
        return "--sub: the subtrahend may not be wider than the minuend";
    if (s.multiplierDigits > s.multiplicandDigits)
        return "--mul: the multiplier may not be wider than the multiplicand";
    if (s.multiplierDigits + s.multiplicandDigits > kMaxMultiplicationWidths)
        return "--mul: the two widths may add up to at most 10";
    if (s.divisorDigits > s.dividendDigits)
        return "--div: the divisor may not be wider than the dividend";
    return nullptr;
}

int Generate(const Args& args, std::ostream& out, std::ostream& err)
{
    VerticalSettings settings; // the drill's defaults
    std::optional<std::uint32_t> seed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--random") {
            settings.randomDigits = 1;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "tallix-tool vertical: " << option << " needs a value\n";
            VerticalUsage(err);
            return 2;
        }
        const std::string_view value = args[++i];
        bool ok = true;
        if (option == "--seed") {
            seed = ParseWhole<std::uint32_t>(value);
            ok = seed.has_value();
        } else if (option == "--count") {
            ok = ParseInRange(value, kExerciseCountRange, settings.exerciseCount);
        } else if (option == "--ops") {
            ok = ParseOperations(value, settings);
        } else if (option == "--add") {
            ok = ParsePair(value, kWideDigitsRange, settings.augendDigits, kWideDigitsRange,
                           settings.addendDigits);
        } else if (option == "--sub") {
            ok = ParsePair(value, kWideDigitsRange, settings.minuendDigits, kWideDigitsRange,
                           settings.subtrahendDigits);
        } else if (option == "--mul") {
            ok = ParsePair(value, kWideDigitsRange, settings.multiplicandDigits, kNarrowDigitsRange,
                           settings.multiplierDigits);
        } else if (option == "--div") {
            ok = ParsePair(value, kNarrowDigitsRange, settings.dividendDigits, kNarrowDigitsRange,
                           settings.divisorDigits);
        } else if (option == "--chain") {
            ok = ParsePair(value, kChainCountRange, settings.chainCount, kWideDigitsRange,
                           settings.chainDigits);
        } else {
            err << "tallix-tool vertical: unknown option " << option << '\n';
            VerticalUsage(err);
            return 2;
        }
        if (!ok) {
            err << "tallix-tool vertical: bad value for " << option << ": " << value << '\n';
            VerticalUsage(err);
            return 2;
        }
    }
    if (!seed) {
        err << "tallix-tool vertical: --seed is required\n";
        VerticalUsage(err);
        return 2;
    }
    if (const char* problem = CouplingProblem(settings)) {
        err << "tallix-tool vertical: " << problem << '\n';
        return 2;
    }

    RandomSource random(*seed);
    for (const std::u16string& text : GenerateVerticalExercises(settings, random))
        out << expr::ToUtf8(text) << '\t' << expr::ToUtf8(ComputeExpectedAnswer(text)) << '\n';
    out.flush();
    return out ? 0 : 1;
}

const char* KindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Input:
        return "input";
    case CellKind::Line:
        return "line";
    case CellKind::BracketLine:
        return "bracket";
    case CellKind::Fixed:
        break;
    }
    return "fixed";
}

int Board(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2) {
        VerticalUsage(err);
        return 2;
    }
    VerticalBoard board;
    board.Build(expr::FromUtf8(args[1]), EmptyBoardString());
    const auto& cells = board.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellRect rect = VerticalBoardLayout::RectOf(cells[i]);
        out << i << ' ' << KindName(cells[i].kind) << ' ' << static_cast<char>(cells[i].ch) << ' '
            << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << '\n';
    }
    out << "current " << board.Current() << '\n';
    out << "expected " << expr::ToUtf8(board.Expected()) << '\n';
    out.flush();
    return out ? 0 : 1;
}

} // namespace

int RunVerticalCommand(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err)
{
    if (!args.empty() && args[0] == "generate")
        return Generate(args, out, err);
    if (!args.empty() && args[0] == "board")
        return Board(args, out, err);
    VerticalUsage(err);
    return 2;
}

} // namespace tallix::tool
