#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "drills/mixed/MixedDrillSettings.h"
#include "drills/mixed/MixedGenerator.h"
#include "expr/Expression.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

using namespace tallix::expr;
using namespace tallix::mixed;

namespace tallix::tool {

namespace {

void MixedUsage(std::ostream& err)
{
    err << "usage: tallix-tool mixed --seed N [--count C] [--steps S] [--digits D] [--decimals E]\n"
        << "                         [--depth B] [--ops +-*/] [--form result|equation]\n"
        << "  prints one exercise per line as \"exercise<TAB>answer\", made as the mixed drill makes\n"
        << "  a set after seeding the random source with N (0..4294967295).\n"
        << "  ranges: count 1..100 (10), steps 1..100 (3), digits 1..8 (1), decimals 0..8 (0),\n"
        << "  depth 0..5 (1), ops any non-empty selection of + - * / (all), form result (result)\n";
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

bool ParseInRange(std::string_view word, IntRange range, std::int32_t& out)
{
    const auto value = ParseWhole<std::int32_t>(word);
    if (!value || *value < range.low || *value > range.high)
        return false;
    out = *value;
    return true;
}

bool ParseOperations(std::string_view word, MixedDrillSettings& s)
{
    if (word.empty())
        return false;
    s.allowAdd = s.allowSubtract = s.allowMultiply = s.allowDivide = 0;
    for (char c : word) {
        switch (c) {
        case '+':
            s.allowAdd = 1;
            break;
        case '-':
            s.allowSubtract = 1;
            break;
        case '*':
            s.allowMultiply = 1;
            break;
        case '/':
            s.allowDivide = 1;
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

int RunMixedCommand(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err)
{
    MixedDrillSettings settings; // the drill's defaults
    std::optional<std::uint32_t> seed;

    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        if (i + 1 >= args.size()) {
            err << "tallix-tool mixed: " << option << " needs a value\n";
            MixedUsage(err);
            return 2;
        }
        const std::string_view value = args[i + 1];
        bool ok = true;
        if (option == "--seed") {
            seed = ParseWhole<std::uint32_t>(value);
            ok = seed.has_value();
        } else if (option == "--count") {
            ok = ParseInRange(value, kExerciseCountRange, settings.exerciseCount);
        } else if (option == "--steps") {
            ok = ParseInRange(value, kStepCountRange, settings.stepCount);
        } else if (option == "--digits") {
            ok = ParseInRange(value, kMaxDigitsRange, settings.maxDigits);
        } else if (option == "--decimals") {
            ok = ParseInRange(value, kMaxDecimalsRange, settings.maxDecimals);
        } else if (option == "--depth") {
            ok = ParseInRange(value, kMaxBracketDepthRange, settings.maxBracketDepth);
        } else if (option == "--ops") {
            ok = ParseOperations(value, settings);
        } else if (option == "--form") {
            if (value == "result")
                settings.askResult = 1;
            else if (value == "equation")
                settings.askResult = 0;
            else
                ok = false;
        } else {
            err << "tallix-tool mixed: unknown option " << option << '\n';
            MixedUsage(err);
            return 2;
        }
        if (!ok) {
            err << "tallix-tool mixed: bad value for " << option << ": " << value << '\n';
            MixedUsage(err);
            return 2;
        }
    }
    if (!seed) {
        err << "tallix-tool mixed: --seed is required\n";
        MixedUsage(err);
        return 2;
    }

    RandomSource random(*seed);
    for (const MixedExercise& exercise : GenerateMixedExerciseSet(settings, random))
        out << expr::ToUtf8(exercise.exercise) << '\t' << expr::ToUtf8(exercise.answer) << '\n';
    out.flush();
    return out ? 0 : 1;
}

} // namespace tallix::tool
