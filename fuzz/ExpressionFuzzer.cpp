// Feeds arbitrary texts to both evaluators. Every text must end in a value or one of the
// two messages; short texts must also give exactly what the literal recursive definition gives.

#include "ReferenceEvaluator.h"
#include "expr/Expression.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace tallix::expr;

namespace {

std::u16string Decode(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    // Odd first byte: a dense alphabet, so most inputs reach the evaluators; even: raw UTF-16.
    std::u16string text;
    if (data[0] & 1) {
        static constexpr char16_t kAlphabet[] = u"0123456789+-*/.()  \u00D7\u00F7x";
        for (std::size_t i = 1; i < size; ++i)
            text += kAlphabet[data[i] % (std::size(kAlphabet) - 1)];
    } else {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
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

    std::u16string normalized = text;
    tallix::expr::NormalizeExpression(normalized);
    if (normalized.size() > 40 || !tallix::expr::ValidateExpression(normalized))
        return 0;

    std::u16string refExact, refExactError;
    Run([&] { refExact = tallix::reference::ExactValueText(normalized); }, refExactError);
    if (refExact != exact || refExactError != exactError)
        std::abort();

    double refValue = 0;
    std::u16string refFloatError;
    Run([&] { refValue = tallix::reference::FloatValue(normalized); }, refFloatError);
    if (refFloatError != floatError)
        std::abort();
    if (floatError.empty() && !(std::isnan(value) && std::isnan(refValue)) &&
        std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(refValue))
        std::abort();
    return 0;
}
