// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the learning records tell a mixed set: its settings in words and the form of its exercises.

#include "drills/mixed/MixedDrillSettings.h"
#include "drills/mixed/MixedGenerator.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallix::mixed {

// "两步 · 两位数 · 一位小数 · 加减乘除": steps, digits, decimal places ("整数" without), the allowed
// operations, and " · 方程" for the equation form.
std::string DescribeMixedSettings(const MixedDrillSettings& settings);

// The records' word for the exercises' form: "result" or "equation".
std::string MixedFormWord(const MixedDrillSettings& settings);

// The exercise a record of a missed one makes again: its text and answer as they were listed, in
// its form. None for an empty text or answer, or a form word the records do not write.
std::optional<MixedExercise> MixedExerciseOfRecord(std::string_view text, std::string_view expected,
                                                   std::string_view form);

} // namespace tallix::mixed
