// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardTokens.h"

#include <string>

namespace tallix::cards {

namespace {

// Widens each byte to one UTF-16 unit, which keeps ASCII text unchanged; here it only receives the
// output of std::to_string.
std::u16string Ascii(const char* text)
{
    std::u16string out;
    for (; *text; ++text)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return out;
}

std::u16string Number(int value)
{
    return Ascii(std::to_string(value).c_str());
}

// The statistics values line up under the labels with four ideographic spaces and two spaces.
constexpr std::u16string_view kValueIndent = u"\u3000\u3000\u3000\u3000  ";

} // namespace

std::u16string TokenExpressionText(int token)
{
    if (IsCardToken(token))
        return Number(CardValue(token));
    // The six operator tokens 60..65 index the characters in token order. Example: 63 gives "/".
    if (token >= kPlusToken && token <= kCloseToken)
        return std::u16string(1, u"+-*/()"[token - kPlusToken]);
    return {};
}

std::u16string TokenCaption(int token)
{
    // Same order as the expression text, but the captions use the multiplication and division
    // signs.
    if (token >= kPlusToken && token <= kCloseToken)
        return std::u16string(1, u"+-\u00D7\u00F7()"[token - kPlusToken]);
    return TokenExpressionText(token);
}

std::u16string AnswerForDisplay(std::u16string_view answer, int target)
{
    std::u16string out;
    for (char16_t c : answer)
        out.push_back(c == u'*' ? u'\u00D7' : c == u'/' ? u'\u00F7' : c);
    return out + u" = " + Number(target);
}

std::u16string ProblemListText(const std::array<int, 4>& values)
{
    std::u16string out;
    // Values below 10 get two leading spaces so the columns line up. Example: {3, 12, 1, 10} gives
    // "  3,12,  1,10".
    for (int v : values)
        out += (v < 10 ? u"  " : u"") + Number(v) + u",";
    // Removes the comma that follows the last value.
    out.pop_back();
    return out;
}

std::u16string StatisticsLabelsText()
{
    return u"\u3000时\u3000间:\r\n\r\n\u3000得\u3000分:\r\n\r\n\u3000答对数:\r\n\r\n\u3000答错数:\r\n\r\n"
           u"\u3000移动数:";
}

std::u16string StatisticsClockText(int seconds)
{
    const int minutes = seconds / 60;
    const int s = seconds % 60;
    std::u16string out(kValueIndent);
    // Both fields are zero-padded to two digits only below 10. Example: 125 seconds gives "02:05"
    // after the indent.
    out += (minutes < 10 ? u"0" : u"") + Number(minutes) + u":" + (s < 10 ? u"0" : u"") + Number(s);
    return out;
}

std::u16string StatisticsValuesText(int score, int right, int wrong, int moves)
{
    std::u16string out;
    // The two line breaks before each value match the blank line after each label, so every value
    // stands beside its label.
    for (int v : {score, right, wrong, moves})
        out += u"\r\n\r\n" + std::u16string(kValueIndent) + Number(v);
    return out;
}

} // namespace tallix::cards
