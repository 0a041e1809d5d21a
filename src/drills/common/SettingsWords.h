// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Pieces of a drill's settings told in words, as the learning records list them: counts in
// Chinese numerals and the parts joined with " · ". Standard library only; texts are UTF-8.

#include <string>
#include <vector>

namespace tallix::drills {

// 0..999 in Chinese numerals: "一", "十二", "二十", "一百零五".
std::string ChineseNumber(int value);
// A count before a measure word: "两" for 2 ("两步", "两位数"), otherwise ChineseNumber.
std::string ChineseCount(int value);
// The parts in order, separated by " · ".
std::string JoinSettingsWords(const std::vector<std::string>& parts);

} // namespace tallix::drills
