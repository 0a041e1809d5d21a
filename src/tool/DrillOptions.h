// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The drills' settings as command-line options, shared by the generators' commands and the
// worksheet command so that the same words make the same exercises.

#include "drills/mixed/MixedDrillSettings.h"
#include "drills/vertical/VerticalSettings.h"
#include "tool/OptionWords.h"

namespace tallix::tool {

// --count --steps --digits --decimals --depth --ops +-*/ --form result|equation
void AddMixedOptions(OptionReader& options, mixed::MixedDrillSettings& settings);

// --count --ops asmdc --add A,B --sub A,B --mul A,B --div A,B --chain COUNT,DIGITS --random
void AddVerticalOptions(OptionReader& options, vertical::VerticalSettings& settings);

// The widths that the settings dialog's couplings would not allow together, in words; null when
// they are all allowed.
const char* VerticalCouplingProblem(const vertical::VerticalSettings& settings);

} // namespace tallix::tool
