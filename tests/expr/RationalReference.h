// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// An exact evaluator written apart from the engine: a recursive-descent parser over the
// normalised alphabet (a sign only at the start of a group, "*" and "/" before "+" and "-",
// left association) and GMP rationals. It shares no code with the engine, so agreement
// between the two means something. Meant for short texts: the recursion follows the nesting.

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace tallix::reference {

struct RationalResult
{
    enum class Outcome
    {
        Value,
        DivideByZero,
        NotParsed, // the text is not in the grammar as this parser reads it
    };
    Outcome outcome = Outcome::NotParsed;
    mpq_class value;
};

RationalResult EvaluateRational(std::u16string_view text);

// The canonical text of a value: «24», «-5/2».
std::u16string RationalText(const mpq_class& value);

} // namespace tallix::reference
