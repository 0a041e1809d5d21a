// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Feeds arbitrary texts to both evaluators. Every text must end in a value or one of the
// two messages. Valid texts must give the exact value that an independent rational evaluator
// gives; short ones must also match the literal recursive definition (its double-based exact
// procedure wherever that procedure is exact).

#include "RationalReference.h"
#include "ReferenceEvaluator.h"
#include "expr/Expression.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace tallix::expr;
using tallix::reference::RationalResult;

namespace {

std::u16string Decode(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    // The first byte picks the form of the rest: a dense alphabet, so most inputs reach the
    // evaluators; raw UTF-16; or raw UTF-8 as the command-line tool reads it.
    std::u16string text;
    switch (data[0] % 3) {
    case 0: {
        static constexpr char16_t kAlphabet[] = u"0123456789+-*/.()  \u00D7\u00F7x";
        for (std::size_t i = 1; i < size; ++i)
            text += kAlphabet[data[i] % (std::size(kAlphabet) - 1)];
        break;
    }
    case 1:
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        break;
    default: {
        const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
        text = FromUtf8(bytes);
        // A strict decoder accepts exactly the texts it would write again byte for byte, and
        // what it refuses can never reach the evaluators as expression characters.
        const auto strict = DecodeUtf8(bytes);
        if (strict ? (*strict != text || ToUtf8(*strict) != bytes)
                   : text.find(u'\uFFFD') == std::u16string::npos)
            std::abort();
        break;
    }
    }
    return text;
}

template <typename F> bool Run(F&& f, std::u16string& error)
{
    try {
        f();
        return true;
    } catch (const tallix::expr::ExpressionError& e) {
        error = e.Message();
        if (error != tallix::expr::kBadExpression && error != tallix::expr::kDivideByZero)
            std::abort();
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = Decode(data, size);

    std::u16string exact, exactError;
    double value = 0;
    std::u16string floatError;
    Run([&] { exact = tallix::expr::EvaluateExact(text); }, exactError);
    Run([&] { value = tallix::expr::EvaluateFloat(text); }, floatError);
    if (floatError.empty() && !std::isfinite(value))
        std::abort();

    std::u16string normalized = text;
    tallix::expr::NormalizeExpression(normalized);
    if (!tallix::expr::ValidateExpression(normalized)) {
        if (exactError != kBadExpression || floatError != kBadExpression)
            std::abort();
        return 0;
    }
    if (normalized.size() > 300)
        return 0;

    // Short valid texts stay far below the size limit, so the value must be the true one.
    const RationalResult rational = tallix::reference::EvaluateRational(normalized);
    std::u16string truth;
    switch (rational.outcome) {
    case RationalResult::Outcome::Value:
        truth = tallix::reference::RationalText(rational.value);
        if (truth != exact)
            std::abort();
        break;
    case RationalResult::Outcome::DivideByZero:
        truth = kDivideByZero;
        if (exactError != kDivideByZero)
            std::abort();
        break;
    default:
        std::abort(); // the engine validated a text the grammar does not describe
    }

    if (normalized.size() > 40)
        return 0;
    std::u16string procedure, procedureError;
    Run([&] { procedure = tallix::reference::ExactValueText(normalized); }, procedureError);
    if ((procedureError.empty() ? procedure : procedureError) == truth &&
        (procedure != exact || procedureError != exactError))
        std::abort();

    double refValue = 0;
    std::u16string refFloatError;
    Run([&] { refValue = tallix::reference::FloatValue(normalized); }, refFloatError);
    if (refFloatError.empty() && !std::isfinite(refValue))
        refFloatError = kBadExpression;
    if (refFloatError != floatError)
        std::abort();
    if (floatError.empty() && std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(refValue))
        std::abort();
    return 0;
}
