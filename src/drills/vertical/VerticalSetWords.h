// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the learning records tell a vertical set: its settings in words, and the operation and
// operands that make an exercise again.

#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/VerticalSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallix::vertical {

// The enabled operations with their widths, "加法 4+4位 · 减法 3-3位 · 乘法 2×2位 · 除法 3÷2位 ·
// 连加 3个4位数"; in random mode the widths give way to a closing "随机位数".
std::string DescribeVerticalSettings(const VerticalSettings& settings);

struct ExerciseParts
{
    std::string operation; // "+", "-", "×", "÷", or "chain" for a chain addition
    std::string operands;  // the numbers, space-separated
};

// The parts of an exercise text as the generator writes it ("23 × 45 = ?"); empty parts for a
// text without an operator.
ExerciseParts SplitExercise(std::u16string_view text);

// The problem a record of a missed exercise makes again, from its operation and operands; none
// when they do not make a problem the drill lays out, or not the recorded text.
std::optional<VerticalProblem> ProblemOfRecord(const ExerciseParts& parts, std::u16string_view text);

} // namespace tallix::vertical
