// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/MixedSetWords.h"

#include "drills/common/SettingsWords.h"
#include "expr/Expression.h"

#include <vector>

namespace tallix::mixed {

using drills::ChineseCount;

// The parts are, in order: steps, digits, either decimal places or "whole numbers", the allowed
// operations run together as one part, and an "equation" word only in equation form.
std::string DescribeMixedSettings(const MixedDrillSettings& settings)
{
    std::vector<std::string> parts;
    parts.push_back(ChineseCount(settings.stepCount) + "步");
    parts.push_back(ChineseCount(settings.maxDigits) + "位数");
    parts.push_back(settings.maxDecimals > 0 ? ChineseCount(settings.maxDecimals) + "位小数"
                                             : std::string("整数"));
    std::string operations;
    if (settings.allowAdd)
        operations += "加";
    if (settings.allowSubtract)
        operations += "减";
    if (settings.allowMultiply)
        operations += "乘";
    if (settings.allowDivide)
        operations += "除";
    parts.push_back(operations);
    if (!settings.askResult)
        parts.emplace_back("方程");
    return drills::JoinSettingsWords(parts);
}

// These are the only two form words MixedExerciseOfRecord accepts.
std::string MixedFormWord(const MixedDrillSettings& settings)
{
    return settings.askResult ? "result" : "equation";
}

// Fails on an empty text or answer, or on any form word other than "result" or "equation". The
// texts are converted but not otherwise checked, and checked keeps its default of true.
std::optional<MixedExercise> MixedExerciseOfRecord(std::string_view text, std::string_view expected,
                                                   std::string_view form)
{
    if (text.empty() || expected.empty())
        return std::nullopt;
    MixedExercise exercise;
    if (form == "equation")
        exercise.form = MixedForm::Equation;
    else if (form != "result")
        return std::nullopt;
    exercise.exercise = expr::FromUtf8(text);
    exercise.answer = expr::FromUtf8(expected);
    return exercise;
}

} // namespace tallix::mixed
