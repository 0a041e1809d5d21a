// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/SettingsWords.h"

#include <array>

namespace tallix::drills {

namespace {
constexpr std::array<const char*, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
} // namespace

std::string ChineseNumber(int value)
{
    // Only 0 to 999 is spelled in Chinese numerals; anything else falls back to Arabic digits.
    if (value < 0 || value > 999)
        return std::to_string(value);
    if (value < 10)
        return kDigits[static_cast<std::size_t>(value)];
    const int hundreds = value / 100;
    const int tens = value / 10 % 10;
    const int units = value % 10;
    std::string text;
    // For 305 (hundreds 3, tens 0, units 5) the early return gives 三百零五; for 310 the tens digit is
    // appended and 十 follows, giving 三百一十.
    if (hundreds > 0) {
        text = std::string(kDigits[static_cast<std::size_t>(hundreds)]) + "百";
        // Round hundreds such as 200 stop here with no tens or units.
        if (tens == 0 && units == 0)
            return text;
        if (tens == 0)
            return text + "零" + kDigits[static_cast<std::size_t>(units)];
        text += kDigits[static_cast<std::size_t>(tens)];
    } else if (tens > 1) {
        text = kDigits[static_cast<std::size_t>(tens)];
    }
    // "十二" rather than "一十二" below a hundred.
    text += "十";
    if (units > 0)
        text += kDigits[static_cast<std::size_t>(units)];
    return text;
}

std::string ChineseCount(int value)
{
    // Two as a count takes 两 instead of 二; every other value reads as ChineseNumber spells it.
    return value == 2 ? std::string("两") : ChineseNumber(value);
}

std::string JoinSettingsWords(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes only between parts, so an empty list gives an empty string and a
        // single part stands alone.
        if (!text.empty())
            text += " · ";
        text += part;
    }
    return text;
}

} // namespace tallix::drills
