// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/GeneratedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tallix::mixed {

namespace {

constexpr int kSignificantDigits = 8;

// The eight significant digits of x as an integer 10000000..99999999 (rounded half up), and how
// many of them stand before the point; a value that rounds up to the next power of ten gets one
// more such digit.
struct SignificantDigits
{
    std::int64_t digits = 0;
    int wholeDigits = 0;
};

SignificantDigits RoundToSignificantDigits(double x)
{
    SignificantDigits result;
    for (double y = x; y >= 1.0; y /= 10.0)
        ++result.wholeDigits;
    const double mantissa = x / PowerOfTen(result.wholeDigits);
    result.digits = static_cast<std::int64_t>((mantissa + 0.000000005) * 100000000.0);
    if (result.digits >= 100000000) {
        ++result.wholeDigits;
        result.digits = 10000000;
    }
    return result;
}

// The digits with the point after the first wholeDigits of them (a leading "0." when there are
// none), followed by the zeros of a value of more than eight whole digits.
std::u16string PlaceDecimalPoint(const SignificantDigits& rounded)
{
    char16_t digits[kSignificantDigits];
    std::int64_t rest = rounded.digits;
    for (int pos = kSignificantDigits - 1; pos >= 0; --pos) {
        digits[pos] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    }
    char16_t buffer[24];
    std::size_t length = 0;
    if (rounded.wholeDigits == 0) {
        buffer[length++] = u'0';
        buffer[length++] = u'.';
    }
    for (int pos = 0; pos < kSignificantDigits; ++pos) {
        if (pos == rounded.wholeDigits && pos > 0)
            buffer[length++] = u'.';
        buffer[length++] = digits[pos];
    }
    std::u16string text(buffer, length);
    if (rounded.wholeDigits > kSignificantDigits)
        text.append(static_cast<std::size_t>(rounded.wholeDigits - kSignificantDigits), u'0');
    return text;
}

void DropTrailingZerosAndPoint(std::u16string& text)
{
    while (text.back() == u'0')
        text.pop_back();
    if (text.back() == u'.')
        text.pop_back();
}

} // namespace

std::u16string FormatGeneratedNumber(double x)
{
    // Only non-negative finite values are meaningful; anything else reads as zero rather than
    // producing a malformed number.
    if (!(x > 0.0) || !std::isfinite(x))
        return u"0";
    const SignificantDigits rounded = RoundToSignificantDigits(x);
    std::u16string text = PlaceDecimalPoint(rounded);
    if (rounded.wholeDigits < kSignificantDigits)
        DropTrailingZerosAndPoint(text);
    return text;
}

std::int32_t DigitInteger(double x)
{
    std::int64_t value = 0;
    for (char16_t c : FormatGeneratedNumber(x)) {
        if (c != u'.')
            value = value * 10 + (c - u'0');
    }
    return static_cast<std::int32_t>(value);
}

double PowerOfTen(int k)
{
    double p = 1.0;
    for (int i = 0; i < k; ++i)
        p *= 10.0;
    return p;
}

std::int64_t IntegerPowerOfTen(int k)
{
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

double ReadNumberText(std::u16string_view text)
{
    char ascii[64];
    const std::size_t length = std::min(text.size(), sizeof ascii);
    for (std::size_t i = 0; i < length; ++i)
        ascii[i] = static_cast<char>(text[i]);
    double value = 0.0;
    std::from_chars(ascii, ascii + length, value);
    return value;
}

} // namespace tallix::mixed
