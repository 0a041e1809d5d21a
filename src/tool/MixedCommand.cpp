// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/DrillOptions.h"
#include "tool/OptionWords.h"
#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "drills/mixed/MixedDrillSettings.h"
#include "drills/mixed/MixedGenerator.h"
#include "expr/Expression.h"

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

} // namespace

// `args` starts after the command word, which is why Read starts at index 0.
int RunMixedCommand(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err)
{
    // Options that are not given keep the drill's defaults.
    MixedDrillSettings settings; // the drill's defaults
    std::optional<std::uint32_t> seed;

    OptionReader options("mixed", MixedUsage);
    options.Value("--seed",
                  [&](std::string_view v) { return (seed = ParseWhole<std::uint32_t>(v)).has_value(); });
    AddMixedOptions(options, settings);
    if (!options.Read(args, 0, err))
        return 2;
    // Checked after all options are read, because the seed may appear anywhere among them.
    if (!seed)
        return options.Fail("--seed is required", err);

    // The same seed and settings give the same exercise set.
    RandomSource random(*seed);
    for (const MixedExercise& exercise : GenerateMixedExerciseSet(settings, random))
        out << expr::ToUtf8(exercise.exercise) << '\t' << expr::ToUtf8(exercise.answer) << '\n';
    // Flushes before the check, so that a failed write gives status 1 instead of passing
    // unnoticed.
    out.flush();
    return out ? 0 : 1;
}

} // namespace tallix::tool
