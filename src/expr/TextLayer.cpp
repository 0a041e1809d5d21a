// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "expr/Expression.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tallix::expr {

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsOneOf(char16_t c, std::u16string_view set)
{
    return set.find(c) != std::u16string_view::npos;
}

// Both the ASCII operators and the signs U+00D7 and U+00F7 pass here; spaces do not.
bool InAlphabet(char16_t c)
{
    if (IsDigit(c))
        return true;
    switch (c) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'.':
    case u'(':
    case u')':
    case u'\u00D7':
    case u'\u00F7':
        return true;
    default:
        return false;
    }
}

// The characters that may not directly follow a binary operator.
bool IsBinaryOrClose(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u')';
}

} // namespace

const char* ExpressionError::what() const noexcept
{
    return IsDivideByZero() ? "Error: Divide by 0." : "Bad expression.";
}

// Compacts in place: each character read writes at most one, so out never passes the read
// position. For " 3 × 2" the text becomes "3*2".
void NormalizeExpression(std::u16string& text)
{
    std::size_t out = 0;
    for (char16_t c : text) {
        if (c == u' ')
            continue;
        if (c == u'\u00D7')
            c = u'*';
        else if (c == u'\u00F7')
            c = u'/';
        text[out++] = c;
    }
    text.resize(out);
}

// Checks the alphabet, then each character against its neighbours, then that every group closes.
// An empty text is valid.
bool ValidateExpression(std::u16string_view t)
{
    const std::size_t n = t.size();
    if (n == 0)
        return true;
    for (char16_t c : t) {
        if (!InAlphabet(c))
            return false;
    }
    int depth = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const char16_t c = t[j];
        const bool hasNext = j + 1 < n;
        const char16_t next = hasNext ? t[j + 1] : u'\0';
        const char16_t prev = j > 0 ? t[j - 1] : u'\0';
        switch (c) {
        // A sign may open the text or a group, as a unary minus, but must be followed by an
        // operand: "2*-3" fails at the "*", and "1+" fails at the "+".
        case u'+':
        case u'-':
            if (!hasNext || IsBinaryOrClose(next))
                return false;
            break;
        case u'*':
        case u'/':
            // A "*" or "/" needs a left operand, so it cannot come first.
            if (j == 0 || !hasNext || IsBinaryOrClose(next))
                return false;
            break;
        case u'(':
            ++depth;
            // There is no implicit multiplication: "2(3)" and "(1)(2)" fail here, and "()" fails
            // through the next check.
            if (j > 0 && (IsDigit(prev) || prev == u')' || prev == u'.'))
                return false;
            if (!hasNext || IsOneOf(next, u"*/)"))
                return false;
            break;
        case u')':
            if (depth < 1)
                return false;
            --depth;
            // A group cannot be followed directly by a digit, a group or a point.
            if (hasNext && (IsDigit(next) || next == u'(' || next == u'.'))
                return false;
            break;
        case u'.':
            // A point needs a digit on at least one side; a point at the text's start or end needs
            // that digit on its inner side.
            if (j == 0) {
                if (!hasNext || !IsDigit(next))
                    return false;
            } else if (!hasNext) {
                if (!IsDigit(prev))
                    return false;
            } else if (!IsDigit(prev) && !IsDigit(next)) {
                return false;
            }
            // Two points in one number: another "." reached across digits only. The scan
            // can stop at the first non-digit, which keeps validation linear.
            for (std::size_t k = j + 1; k < n; ++k) {
                if (t[k] == u'.')
                    return false;
                if (!IsDigit(t[k]))
                    break;
            }
            break;
        default:
            break;
        }
    }
    return depth == 0;
}

// Removes outer pairs while the first "(" closes at the last character. The depth scan stops
// before the last character; reaching zero earlier means the first group ends inside the text, as
// in "(1)+(2)".
void StripOuterParentheses(std::u16string& text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (e > b && text[b] == u'(' && text[e - 1] == u')') {
        int depth = 0;
        bool closesEarly = false;
        for (std::size_t i = b; i + 1 < e; ++i) {
            if (text[i] == u'(')
                ++depth;
            else if (text[i] == u')')
                --depth;
            if (depth == 0) {
                closesEarly = true;
                break;
            }
        }
        if (closesEarly)
            break;
        ++b;
        --e;
    }
    // Copies only when something was stripped.
    if (b > 0 || e < text.size())
        text = text.substr(b, e - b);
}

// Tries the given operators from the right and returns the first whose two halves both validate.
// An empty left half is valid, so a leading sign splits at 0. With "2*(3+4)" and "+-" the halves
// "2*(3" and "4)" fail, so the result is nullopt.
std::optional<std::size_t> SplitTopLevel(std::u16string_view t, std::u16string_view ops)
{
    for (std::size_t i = t.size(); i-- > 0;) {
        if (!IsOneOf(t[i], ops))
            continue;
        if (ValidateExpression(t.substr(0, i)) && ValidateExpression(t.substr(i + 1)))
            return i;
    }
    return std::nullopt;
}

// Reads an optional sign, digits, and an optional point with digits, stopping at the first other
// character; a text with no digit gives 0.
double ReadNumber(std::u16string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const std::size_t start = i;
    bool sawDigit = false;
    bool nonZeroBeforePoint = false;
    while (i < text.size() && IsDigit(text[i])) {
        sawDigit = true;
        nonZeroBeforePoint = nonZeroBeforePoint || text[i] != u'0';
        ++i;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            sawDigit = true;
            ++i;
        }
    }
    if (!sawDigit)
        return 0.0;
    // With at most 15 digits the int64 accumulation cannot overflow.
    if (i - start <= 15 && text.substr(start, i - start).find(u'.') == std::u16string_view::npos) {
        // Whole numbers below 10^15 are exact in a double: no decimal conversion needed.
        std::int64_t whole = 0;
        for (std::size_t k = start; k < i; ++k)
            whole = whole * 10 + (text[k] - u'0');
        const auto value = static_cast<double>(whole);
        return negative ? -value : value;
    }

    char small[64];
    std::string large;
    char* ascii = small;
    // Digits and the point are ASCII, so narrowing each char16_t keeps them. Texts over 64
    // characters use a string buffer.
    if (i - start > sizeof small) {
        large.resize(i - start);
        ascii = large.data();
    }
    for (std::size_t k = start; k < i; ++k)
        ascii[k - start] = static_cast<char>(text[k]);
    double value = 0.0;
    const auto result = std::from_chars(ascii, ascii + (i - start), value, std::chars_format::fixed);
    // An out-of-range result is taken as overflow when a non-zero digit precedes the point, and as
    // underflow otherwise, as in "0." followed by hundreds of zeros and a 1.
    if (result.ec == std::errc::result_out_of_range)
        value = nonZeroBeforePoint ? HUGE_VAL : 0.0; // as the C library's conversion answers
    return negative ? -value : value;
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i] and its code point, or 0 when the
// bytes there are not one: overlong forms, surrogates, values above U+10FFFF, stray or
// missing continuation bytes. Accepting any of them would let bytes such as C0 AA pass for
// an ASCII "*".
std::size_t DecodeOne(std::string_view text, std::size_t i, std::uint32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t len = 0;
    // E0 and F0 raise the second byte's minimum to exclude overlong forms. ED lowers its maximum
    // to exclude the surrogates D800–DFFF, and F4 lowers it to stay at or below U+10FFFF. C0, C1
    // and F5 upward are never lead bytes.
    unsigned char low = 0x80; // the allowed range of the second byte
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0Fu;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07u;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed.
    if (i + len > text.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF))
            return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    return len;
}

// Code points from U+10000 become a surrogate pair: U+1F600 gives 0xF600 after the subtraction,
// hence D83D and DE00.
void AppendUtf16(std::u16string& out, std::uint32_t cp)
{
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

} // namespace

// Rejects the whole text at the first malformed sequence.
std::optional<std::u16string> DecodeUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t len = DecodeOne(text, i, cp);
        if (len == 0)
            return std::nullopt;
        AppendUtf16(out, cp);
        i += len;
    }
    return out;
}

std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t len = DecodeOne(text, i, cp);
        // Each bad byte becomes one U+FFFD, and decoding resumes at the next byte.
        if (len == 0) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += len;
    }
    return out;
}

// Joins a high surrogate followed by a low one into one code point. Any other unit, a lone
// surrogate included, is written as it stands in one to three bytes.
std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace tallix::expr
