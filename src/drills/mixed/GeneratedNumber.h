// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The number texts of the mixed drill's generator: how a value is written, read back and
// measured. Every number of an exercise is a non-negative decimal written by
// FormatGeneratedNumber, so these are the only number forms the generator meets.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix::mixed {

// The number text of a non-negative value: 8 significant digits from 1 upwards, 8 decimal
// places below 1, rounded half up, no trailing zeros or point; zero is "0".
std::u16string FormatGeneratedNumber(double x);

// FormatGeneratedNumber(x) with its point removed, read as an integer: 3.25 -> 325, 0.05 -> 5.
// Meant for the generator's numbers, whose digit integers stay below 10^8.
std::int32_t DigitInteger(double x);

// 10^k by repeated multiplication, so every power used for scaling is the same double
// wherever it is computed.
double PowerOfTen(int k);

std::int64_t IntegerPowerOfTen(int k);

inline bool IsNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// The value of a number text; only its first 64 characters are read.
double ReadNumberText(std::u16string_view text);

// Whether FormatGeneratedNumber(value) is "0" (wholeNumber 0) or "1" (wholeNumber 1). Values far
// from it are settled without formatting, which matters because most attempts of a crowded text
// are rejected.
inline bool IsWrittenAs(double value, int wholeNumber)
{
    const double target = wholeNumber;
    if (value == target) // 0 and 1 are written "0" and "1"
        return true;
    if (value - target > 0.000001 || target - value > 0.000001)
        return false;
    return FormatGeneratedNumber(value) == (wholeNumber == 0 ? u"0" : u"1");
}

} // namespace tallix::mixed
