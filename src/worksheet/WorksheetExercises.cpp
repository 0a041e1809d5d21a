// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "worksheet/WorksheetExercises.h"

#include "common/RandomSource.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/vertical/VerticalGenerator.h"

namespace tallix::worksheet {

std::vector<SheetExercise> MixedSheetExercises(const mixed::MixedDrillSettings& settings, std::uint32_t seed)
{
    // A fresh source seeded here is what lets the same seed give the same exercises each time.
    RandomSource random(seed);
    std::vector<SheetExercise> exercises;
    // The generator's vector lives until the loop ends, so its strings can be moved out rather
    // than copied.
    for (mixed::MixedExercise& exercise : mixed::GenerateMixedExerciseSet(settings, random))
        exercises.push_back({std::move(exercise.exercise), std::move(exercise.answer)});
    return exercises;
}

std::vector<SheetExercise> VerticalSheetExercises(vertical::VerticalSettings settings, std::uint32_t seed)
{
    RandomSource random(seed);
    std::vector<SheetExercise> exercises;
    for (std::u16string& text : vertical::GenerateVerticalExercises(settings, random)) {
        // The answer is worked out before the text is moved into the entry, because the other
        // order would read a moved-from string.
        std::u16string answer = vertical::ComputeExpectedAnswer(text);
        exercises.push_back({std::move(text), std::move(answer)});
    }
    return exercises;
}

Sheet MixedDrillSheet(mixed::MixedDrillSettings settings, int count, const SheetRequest& request,
                      const TextMeasure& measure)
{
    // `settings` is a copy, so `count` replaces its exercise count without touching the caller's
    // settings.
    settings.exerciseCount = count;
    return LayOutMixedSheet(request, MixedSheetExercises(settings, request.seed), measure);
}

Sheet VerticalDrillSheet(vertical::VerticalSettings settings, int count, const SheetRequest& request,
                         const TextMeasure& measure)
{
    settings.exerciseCount = count;
    return LayOutVerticalSheet(request, VerticalSheetExercises(settings, request.seed), measure);
}

} // namespace tallix::worksheet
