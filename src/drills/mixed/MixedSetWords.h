// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the learning records tell a mixed set: its settings in words and the form of its exercises.

#include "drills/mixed/MixedDrillSettings.h"

#include <string>

namespace tallix::mixed {

// "两步 · 两位数 · 一位小数 · 加减乘除": steps, digits, decimal places ("整数" without), the allowed
// operations, and " · 方程" for the equation form.
std::string DescribeMixedSettings(const MixedDrillSettings& settings);

// The records' word for the exercises' form: "result" or "equation".
std::string MixedFormWord(const MixedDrillSettings& settings);

} // namespace tallix::mixed
