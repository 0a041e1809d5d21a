// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The expression engine: the text layer shared by both evaluators, the exact evaluator
// (canonical integer or reduced-fraction text) and the floating evaluator (a double).
// Texts are UTF-16. Failures are raised as ExpressionError carrying one of two messages.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tallix::expr {

inline constexpr std::u16string_view kBadExpression = u"Bad expression.";
inline constexpr std::u16string_view kDivideByZero = u"Error: Divide by 0.";

// The engine's only exception. Callers compare Message() with the two texts above.
class ExpressionError : public std::exception
{
public:
    explicit ExpressionError(std::u16string_view message) : m_message(message) {}
    const std::u16string& Message() const { return m_message; }
    bool IsDivideByZero() const { return m_message == kDivideByZero; }
    const char* what() const noexcept override;

private:
    std::u16string m_message;
};

// ---- text layer ----

// Removes U+0020 spaces (other white space stays and fails validation later),
// then turns "×" into "*" and "÷" into "/".
void NormalizeExpression(std::u16string& text);

// Pure test of the grammar's character and neighbour rules; the empty text is valid.
bool ValidateExpression(std::u16string_view text);

// Removes parentheses that enclose the whole text, repeatedly: «((3))» -> «3».
void StripOuterParentheses(std::u16string& text);

// The rightmost position of an operator from `ops` at which the text splits into two
// valid halves (an empty left half is valid), or nothing.
std::optional<std::size_t> SplitTopLevel(std::u16string_view text, std::u16string_view ops);

// ---- exact evaluation ----

// Normalises, validates ("Bad expression.") and returns the canonical value text: an integer
// («24», «-3») or a reduced fraction with the sign on its numerator («-5/2»). Decimal numbers
// are read as the fractions they denote and every step is exact. May raise "Error: Divide by
// 0.". A value whose numerator or denominator would need more than 10,000 digits at any step
// raises "Bad expression.", which bounds the work on hostile texts.
std::u16string EvaluateExact(std::u16string text);

// The exact core for a text that has passed validation.
std::u16string ExactValueText(const std::u16string& text);

// Reads the longest leading "sign digits [. digits]" part as a double; 0 when none.
double ReadNumber(std::u16string_view text);

// ---- floating evaluation ----

// Normalises, validates ("Bad expression.") and returns the value; raises
// "Error: Divide by 0." when a divisor is exactly zero, and "Bad expression." when the
// result is not a finite number.
double EvaluateFloat(std::u16string text);

// The floating core for a text that has passed validation.
double FloatValue(const std::u16string& text);

// UTF-8 <-> UTF-16 helpers for the command-line tool and tests. Decoding is strict:
// DecodeUtf8 answers nothing for a text that is not well-formed UTF-8 (overlong forms,
// surrogates, code points above U+10FFFF, broken sequences); FromUtf8 puts U+FFFD, which no
// expression accepts, in place of each byte that does not begin a well-formed sequence.
std::optional<std::u16string> DecodeUtf8(std::string_view text);
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

} // namespace tallix::expr
