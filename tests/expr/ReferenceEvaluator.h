// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A word-for-word reading of the evaluators' recursive definition: every candidate split
// re-validates both halves. It is far too slow for long texts, but on short texts it is a
// yardstick for the engine.
//
// Its exact evaluation is the double-based fraction procedure: every intermediate value is
// written in a 14-significant-digit form and reduced with Euclid's algorithm on doubles. It
// is exact only while values stay inside that form, and the engine must give the same text
// wherever it is.

#include <string>
#include <string_view>

namespace tallix::reference {

std::u16string ExactValueText(std::u16string t);
double FloatValue(std::u16string t);

// The procedure's helpers.
void ReduceFraction(std::u16string& numerator, std::u16string& denominator);
double RoundedRemainder(double x, double y);
std::u16string FractionSumText(std::u16string_view left, std::u16string_view right, char16_t op);
std::u16string FractionProductText(std::u16string_view left, std::u16string_view right, char16_t op);
// The "%.14g" text of v, negative zero written «0»; "Bad expression." when it needs an exponent.
std::u16string FourteenDigitText(double v);

} // namespace tallix::reference
