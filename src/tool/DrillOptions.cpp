// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/DrillOptions.h"

#include <string_view>

namespace tallix::tool {

using namespace tallix::mixed;
using namespace tallix::vertical;

// Each callback writes straight into `settings` through a reference, so `settings` must outlive
// `options.Read`. A callback that returns false makes the reader report a bad value.
void AddMixedOptions(OptionReader& options, MixedDrillSettings& settings)
{
    options.Value("--count", [&](std::string_view v) {
        // Written out as mixed::kExerciseCountRange because vertical has a constant of the same
        // name, and both namespaces are brought in above.
        return ParseInRange(v, mixed::kExerciseCountRange, settings.exerciseCount);
    });
    options.Value("--steps",
                  [&](std::string_view v) { return ParseInRange(v, kStepCountRange, settings.stepCount); });
    options.Value("--digits",
                  [&](std::string_view v) { return ParseInRange(v, kMaxDigitsRange, settings.maxDigits); });
    options.Value("--decimals", [&](std::string_view v) {
        return ParseInRange(v, kMaxDecimalsRange, settings.maxDecimals);
    });
    options.Value("--depth", [&](std::string_view v) {
        return ParseInRange(v, kMaxBracketDepthRange, settings.maxBracketDepth);
    });
    options.Value("--ops", [&](std::string_view v) {
        // The letters given replace the whole selection. "+-" turns on add and subtract and turns
        // off multiply and divide.
        return ParseFlagLetters(v, {{'+', &settings.allowAdd},
                                    {'-', &settings.allowSubtract},
                                    {'*', &settings.allowMultiply},
                                    {'/', &settings.allowDivide}});
    });
    options.Value("--form", [&](std::string_view v) {
        if (v != "result" && v != "equation")
            return false;
        // 1 asks for the result and 0 for the equation. Any other word is rejected above.
        settings.askResult = v == "result" ? 1 : 0;
        return true;
    });
}

namespace {

// Splits "A,B" at the first comma, and each side must lie in its own range. For example, "3,2"
// sets first to 3 and second to 2, while a word without a comma fails.
bool ParsePair(std::string_view word, DigitRange firstRange, std::int32_t& first, DigitRange secondRange,
               std::int32_t& second)
{
    const std::size_t comma = word.find(',');
    return comma != std::string_view::npos && ParseInRange(word.substr(0, comma), firstRange, first) &&
           ParseInRange(word.substr(comma + 1), secondRange, second);
}

} // namespace

void AddVerticalOptions(OptionReader& options, VerticalSettings& settings)
{
    options.Value("--count", [&](std::string_view v) {
        // Qualified for the same reason as in AddMixedOptions.
        return ParseInRange(v, vertical::kExerciseCountRange, settings.exerciseCount);
    });
    options.Value("--ops", [&](std::string_view v) {
        // As with the mixed ops, the letters given replace all five flags.
        return ParseFlagLetters(v, {{'a', &settings.enableAdd},
                                    {'s', &settings.enableSub},
                                    {'m', &settings.enableMul},
                                    {'d', &settings.enableDiv},
                                    {'c', &settings.enableChain}});
    });
    options.Value("--add", [&](std::string_view v) {
        return ParsePair(v, kWideDigitsRange, settings.augendDigits, kWideDigitsRange, settings.addendDigits);
    });
    options.Value("--sub", [&](std::string_view v) {
        return ParsePair(v, kWideDigitsRange, settings.minuendDigits, kWideDigitsRange,
                         settings.subtrahendDigits);
    });
    options.Value("--mul", [&](std::string_view v) {
        return ParsePair(v, kWideDigitsRange, settings.multiplicandDigits, kNarrowDigitsRange,
                         settings.multiplierDigits);
    });
    options.Value("--div", [&](std::string_view v) {
        return ParsePair(v, kNarrowDigitsRange, settings.dividendDigits, kNarrowDigitsRange,
                         settings.divisorDigits);
    });
    options.Value("--chain", [&](std::string_view v) {
        return ParsePair(v, kChainCountRange, settings.chainCount, kWideDigitsRange, settings.chainDigits);
    });
    // A switch that takes no value. It can only turn random digits on.
    options.Switch("--random", [&] { settings.randomDigits = 1; });
}

// Each width is already in its own range, so only their combinations are checked here, in order,
// and the first clash is reported. For example, --mul 6,5 keeps the multiplier no wider than the
// multiplicand, but its sum of 11 is over the limit the message names.
const char* VerticalCouplingProblem(const VerticalSettings& s)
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

} // namespace tallix::tool
