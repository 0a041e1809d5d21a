// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The exercises of a worksheet, made by the drill's own generator with the drill's settings after
// seeding the random source, exactly as `tallix-tool mixed` and `tallix-tool vertical generate`
// make them for the same seed.

#include "drills/mixed/MixedDrillSettings.h"
#include "drills/vertical/VerticalSettings.h"
#include "worksheet/Worksheet.h"

#include <cstdint>
#include <vector>

namespace tallix::worksheet {

// `settings.exerciseCount` exercises.
std::vector<SheetExercise> MixedSheetExercises(const mixed::MixedDrillSettings& settings, std::uint32_t seed);
std::vector<SheetExercise> VerticalSheetExercises(vertical::VerticalSettings settings, std::uint32_t seed);

// The drill's worksheet: `count` exercises made with the drill's other settings for
// `request.seed`, laid out with their key as `request` asks. The tool and the drill screens both
// print through these, so a seed printed in a footer makes the same sheet again from either.
Sheet MixedDrillSheet(mixed::MixedDrillSettings settings, int count, const SheetRequest& request,
                      const TextMeasure& measure);
Sheet VerticalDrillSheet(vertical::VerticalSettings settings, int count, const SheetRequest& request,
                         const TextMeasure& measure);

} // namespace tallix::worksheet
