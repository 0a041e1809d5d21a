#include "expr/Expression.h"
#include "expr/ExpressionTree.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace tallix {

namespace {

using detail::ExpressionNode;
using detail::ExpressionTree;

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Euclid on doubles can only wander when the values have left the exact range; the cap
// turns that into the range error instead of a long loop.
constexpr int kEuclidStepLimit = 5000;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A text with no "+", "*", "/", parenthesis, and "-" only as its first character.
bool IsPlainNumber(std::u16string_view t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        if (c == u'+' || c == u'*' || c == u'/' || c == u'(' || c == u')' || (c == u'-' && i > 0))
            return false;
    }
    return true;
}

int DigitsAfterPoint(std::u16string_view t)
{
    const auto point = t.find(u'.');
    if (point == std::u16string_view::npos)
        return 0;
    int count = 0;
    for (std::size_t i = point + 1; i < t.size() && IsDigit(t[i]); ++i)
        ++count;
    return count;
}

double GreatestCommonDivisor(double x, double y)
{
    double r = RoundedRemainder(x, y);
    for (int steps = 0; r != 0; ++steps) {
        if (steps == kEuclidStepLimit)
            throw ExpressionError(kBadExpression);
        x = y;
        y = r;
        r = RoundedRemainder(x, y);
    }
    return y;
}

std::u16string PairText(const std::u16string& n, const std::u16string& d)
{
    if (d == u"1")
        return n;
    std::u16string out;
    out.reserve(n.size() + d.size() + 1);
    out += n;
    out += u'/';
    out += d;
    return out;
}

std::u16string ReducedText(std::u16string n, std::u16string d)
{
    ReduceFraction(n, d);
    return PairText(n, d);
}

void SplitFraction(std::u16string_view side, std::u16string_view& numerator, std::u16string_view& denominator)
{
    const auto slash = side.find(u'/');
    if (slash == std::u16string_view::npos) {
        numerator = side;
        denominator = u"1";
    } else {
        numerator = side.substr(0, slash);
        denominator = side.substr(slash + 1);
    }
}

std::u16string ProductPass(std::u16string_view text);

std::u16string CombineSum(const std::u16string& left, char16_t op, const std::u16string& right)
{
    if (IsPlainNumber(left) && IsPlainNumber(right)) {
        const double a = ReadNumber(left);
        const double b = ReadNumber(right);
        return ReducedText(FourteenDigitText(op == u'+' ? a + b : a - b), u"1");
    }
    return ProductPass(FractionSumText(left, right, op));
}

std::u16string CombineProduct(const std::u16string& left, char16_t op, const std::u16string& right)
{
    if (IsPlainNumber(left) && IsPlainNumber(right)) {
        if (op == u'*')
            return ReducedText(FourteenDigitText(ReadNumber(left) * ReadNumber(right)), u"1");
        return ReducedText(left, right);
    }
    return ProductPass(FractionProductText(left, right, op));
}

// Evaluates every node of the tree. A plain-number node keeps its own text, as an operand
// that is already a plain number is used as written; every other node gets its value text.
std::u16string EvaluateNodes(const ExpressionTree& tree)
{
    const auto& nodes = tree.Nodes();
    alignas(std::max_align_t) std::byte buffer[1024];
    std::pmr::monotonic_buffer_resource arena(buffer, sizeof buffer);
    std::pmr::vector<std::u16string> values(nodes.size(), &arena);
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const ExpressionNode& node = nodes[i];
        switch (node.kind) {
        case ExpressionNode::Kind::Empty:
            values[i] = u"0";
            break;
        case ExpressionNode::Kind::Number:
            values[i] = std::u16string(tree.Text(node));
            break;
        case ExpressionNode::Kind::Sum: {
            std::u16string acc = std::move(values[tree.Term(node, 0)]);
            for (int k = 1; k < node.termCount; ++k) {
                const char16_t op = tree.Operator(node, k);
                std::u16string& right = values[tree.Term(node, k)];
                if (k == 2) {
                    // The left operand of the second operator is the text before it. That is a
                    // plain number only as «-5»: a leading minus over an unbracketed number.
                    const ExpressionNode& first = nodes[tree.Term(node, 0)];
                    const ExpressionNode& second = nodes[tree.Term(node, 1)];
                    if (first.kind == ExpressionNode::Kind::Empty && tree.Operator(node, 1) == u'-' &&
                        second.kind == ExpressionNode::Kind::Number && !second.stripped)
                        acc = u"-" + std::u16string(tree.Text(second));
                }
                acc = CombineSum(acc, op, right);
                right.clear();
            }
            values[i] = std::move(acc);
            break;
        }
        case ExpressionNode::Kind::Product: {
            std::u16string acc = std::move(values[tree.Term(node, 0)]);
            for (int k = 1; k < node.termCount; ++k) {
                std::u16string& right = values[tree.Term(node, k)];
                acc = CombineProduct(acc, tree.Operator(node, k), right);
                right.clear();
            }
            values[i] = std::move(acc);
            break;
        }
        }
    }
    return std::move(values[0]);
}

// The product pass over a text built from fraction parts: its last top-level operator is
// always "/", and it is evaluated without looking for a sum first.
std::u16string ProductPass(std::u16string_view text)
{
    if (!ValidateExpression(text))
        throw ExpressionError(kBadExpression);
    const ExpressionTree tree(text, true);
    return EvaluateNodes(tree);
}

} // namespace

double RoundedRemainder(double x, double y)
{
    if (y == 0)
        throw ExpressionError(kDivideByZero);
    const double c = std::fabs(x) / std::fabs(y);
    return std::floor((c - std::floor(c)) * y + 0.5);
}

void ReduceFraction(std::u16string& numerator, std::u16string& denominator)
{
    numerator = FourteenDigitText(ReadNumber(numerator));
    denominator = FourteenDigitText(ReadNumber(denominator));
    const int k = std::max(DigitsAfterPoint(numerator), DigitsAfterPoint(denominator));
    const double scale = kPowersOfTen[std::min(k, 22)];
    const double n = ReadNumber(numerator) * scale;
    const double d = ReadNumber(denominator) * scale;
    const double g = GreatestCommonDivisor(n, d);
    numerator = FourteenDigitText(n / g);
    denominator = FourteenDigitText(d / g);
}

std::u16string FractionSumText(std::u16string_view left, std::u16string_view right, char16_t op)
{
    std::u16string_view nl, dl, nr, dr;
    SplitFraction(left, nl, dl);
    SplitFraction(right, nr, dr);
    const double a = ReadNumber(dl);
    const double b = ReadNumber(dr);
    const double g = GreatestCommonDivisor(a, b);
    const double l = a * b / g;
    std::u16string out;
    out.reserve(nl.size() + nr.size() + 40);
    out += u'(';
    out += nl;
    out += u'*';
    out += FourteenDigitText(l / a);
    out += op;
    out += u'(';
    out += nr;
    out += u'*';
    out += FourteenDigitText(l / b);
    out += u"))/";
    out += FourteenDigitText(l);
    return out;
}

std::u16string FractionProductText(std::u16string_view left, std::u16string_view right, char16_t op)
{
    std::u16string_view nl, dl, nr, dr;
    SplitFraction(left, nl, dl);
    SplitFraction(right, nr, dr);
    const bool times = op == u'*';
    std::u16string out;
    out.reserve(left.size() + right.size() + 8);
    out += nl;
    out += u"*(";
    out += times ? nr : dr;
    out += u")/(";
    out += times ? dl : nr;
    out += u'*';
    out += times ? dr : dl;
    out += u')';
    return out;
}

namespace {

std::u16string ValidatedExactValueText(const std::u16string& text)
{
    const ExpressionTree tree(text);
    const ExpressionNode& root = tree.Nodes().front();
    if (root.kind == ExpressionNode::Kind::Empty)
        return u"0";
    if (root.kind == ExpressionNode::Kind::Number)
        return ReducedText(std::u16string(tree.Text(root)), u"1");
    return EvaluateNodes(tree);
}

} // namespace

std::u16string ExactValueText(std::u16string text)
{
    if (!ValidateExpression(text))
        throw ExpressionError(kBadExpression);
    return ValidatedExactValueText(text);
}

std::u16string EvaluateExact(std::u16string text)
{
    NormalizeExpression(text);
    if (!ValidateExpression(text))
        throw ExpressionError(kBadExpression);
    return ValidatedExactValueText(text);
}

} // namespace tallix
