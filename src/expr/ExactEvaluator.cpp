#include "expr/Expression.h"
#include "expr/ExpressionTree.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace tallix::expr {

namespace {

using detail::ExpressionNode;
using detail::ExpressionTree;

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Euclid on doubles can only wander when the values have left the exact range; the cap
// turns that into the range error instead of a long loop.
constexpr int kEuclidStepLimit = 5000;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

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

// Evaluates the tree depth first with an explicit stack, combining each chain's terms from
// the left as soon as each term is known: the same order of work, and so the same first
// error, as splitting at the rightmost operator and evaluating the left half first.
// A plain-number operand is used as written; every other operand is its value text.
std::u16string EvaluateNodes(const ExpressionTree& tree)
{
    const auto& nodes = tree.Nodes();
    struct Frame
    {
        int node;
        int nextTerm;
        std::u16string acc;
    };
    alignas(std::max_align_t) std::byte buffer[1024];
    std::pmr::monotonic_buffer_resource arena(buffer, sizeof buffer);
    std::pmr::vector<Frame> stack(&arena);
    stack.push_back({0, 0, {}});
    std::u16string value; // the value of the node that has just been finished

    auto leafValue = [&](const ExpressionNode& node) {
        return node.kind == ExpressionNode::Kind::Empty ? std::u16string(u"0")
                                                        : std::u16string(tree.Text(node));
    };

    const ExpressionNode& root = nodes[0];
    if (root.kind == ExpressionNode::Kind::Empty || root.kind == ExpressionNode::Kind::Number)
        return leafValue(root);

    while (true) {
        Frame& frame = stack.back();
        const ExpressionNode& node = nodes[frame.node];
        if (frame.nextTerm < node.termCount) {
            const int child = tree.Term(node, frame.nextTerm);
            const ExpressionNode& childNode = nodes[child];
            if (childNode.kind == ExpressionNode::Kind::Sum ||
                childNode.kind == ExpressionNode::Kind::Product) {
                stack.push_back({child, 0, {}});
                continue;
            }
            value = leafValue(childNode);
        } else {
            value = std::move(frame.acc);
            stack.pop_back();
            if (stack.empty())
                return value;
        }

        // Hand `value` to the chain on top of the stack as its next term.
        Frame& parent = stack.back();
        const ExpressionNode& chain = nodes[parent.node];
        const int k = parent.nextTerm++;
        if (k == 0) {
            parent.acc = std::move(value);
            continue;
        }
        const char16_t op = tree.Operator(chain, k);
        if (chain.kind == ExpressionNode::Kind::Product) {
            parent.acc = CombineProduct(parent.acc, op, value);
            continue;
        }
        if (k == 1 && nodes[tree.Term(chain, 0)].kind == ExpressionNode::Kind::Empty && op == u'-') {
            // «-5» before a further operator is itself a plain number, used as written and
            // never computed as 0 - 5 (which could leave the exact range, as «-.00002-1» would).
            const ExpressionNode& second = nodes[tree.Term(chain, 1)];
            if (second.kind == ExpressionNode::Kind::Number && !second.stripped) {
                parent.acc.assign(1, u'-');
                parent.acc += tree.Text(second);
                continue;
            }
        }
        parent.acc = CombineSum(parent.acc, op, value);
    }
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

} // namespace tallix::expr
