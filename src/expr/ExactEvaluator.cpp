// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "expr/Expression.h"
#include "expr/ExpressionTree.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tallix::expr {

namespace {

using detail::ExpressionNode;
using detail::ExpressionTree;

// A value may need at most this many decimal digits in its numerator or denominator. The
// games never come near it; it only keeps hostile texts (huge literals, long chains of
// products) from running for minutes or exhausting memory.
constexpr int kMaxValueDigits = 10000;

// A literal is refused before it is converted when its digits alone prove that the reduced
// value needs more than kMaxValueDigits digits: a significand of more than 50,000 digits leaves
// either the numerator or the denominator above the limit, whatever power of 2 or 5 the
// denominator 10^k cancels, and with at most 50,000 significant digits a denominator 10^k
// with k above 60,000 keeps more than 10,000 digits after any cancellation.
constexpr std::size_t kMaxLiteralSignificantDigits = 50000;
constexpr std::size_t kMaxLiteralDecimals = 60000;

const mpz_class& ValueLimit()
{
    // The smallest integer with kMaxValueDigits + 1 digits.
    static const mpz_class limit = [] {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, kMaxValueDigits);
        return p;
    }();
    return limit;
}

void CheckSize(const mpq_class& v)
{
    if (mpz_cmpabs(v.get_num_mpz_t(), ValueLimit().get_mpz_t()) >= 0 || cmp(v.get_den(), ValueLimit()) >= 0)
        throw ExpressionError(kBadExpression);
}

// The exact value of a validated number text («12», «0.5», «5.», «.5», optionally after one
// leading "-").
mpq_class LiteralValue(std::u16string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == u'-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(u'.');
    std::u16string_view whole = text.substr(0, point);
    std::u16string_view fraction =
        point == std::u16string_view::npos ? std::u16string_view() : text.substr(point + 1);
    // Trailing zeros after the point and leading zeros before it do not change the value.
    while (!fraction.empty() && fraction.back() == u'0')
        fraction.remove_suffix(1);
    while (!whole.empty() && whole.front() == u'0')
        whole.remove_prefix(1);

    std::string digits;
    if (whole.size() + fraction.size() > kMaxLiteralSignificantDigits + kMaxLiteralDecimals)
        throw ExpressionError(kBadExpression);
    digits.reserve(whole.size() + fraction.size());
    for (char16_t c : whole)
        digits.push_back(static_cast<char>(c));
    for (char16_t c : fraction)
        digits.push_back(static_cast<char>(c));
    const std::size_t leadingZeros = digits.find_first_not_of('0');
    if (leadingZeros == std::string::npos)
        return 0;
    if (digits.size() - leadingZeros > kMaxLiteralSignificantDigits || fraction.size() > kMaxLiteralDecimals)
        throw ExpressionError(kBadExpression);

    mpq_class value;
    value.get_num().set_str(digits.c_str() + leadingZeros, 10);
    mpz_ui_pow_ui(value.get_den_mpz_t(), 10, static_cast<unsigned long>(fraction.size()));
    value.canonicalize();
    if (negative)
        value = -value;
    CheckSize(value);
    return value;
}

void Combine(mpq_class& acc, char16_t op, const mpq_class& b)
{
    switch (op) {
    case u'+':
        acc += b;
        break;
    case u'-':
        acc -= b;
        break;
    case u'*':
        acc *= b;
        break;
    default:
        if (sgn(b) == 0)
            throw ExpressionError(kDivideByZero);
        acc /= b;
        break;
    }
    CheckSize(acc);
}

std::u16string ValueText(const mpq_class& v)
{
    std::string ascii = v.get_num().get_str();
    if (v.get_den() != 1) {
        ascii += '/';
        ascii += v.get_den().get_str();
    }
    return std::u16string(ascii.begin(), ascii.end());
}

// Evaluates the tree depth first with an explicit stack, combining each chain's terms from
// the left as soon as each term is known: the same order of work, and so the same first
// error, as splitting at the rightmost operator and evaluating the left half first.
mpq_class EvaluateNodes(const ExpressionTree& tree)
{
    const auto& nodes = tree.Nodes();
    auto leafValue = [&](const ExpressionNode& node) {
        return node.kind == ExpressionNode::Kind::Empty ? mpq_class(0) : LiteralValue(tree.Text(node));
    };
    const ExpressionNode& root = nodes[0];
    if (root.kind == ExpressionNode::Kind::Empty || root.kind == ExpressionNode::Kind::Number)
        return leafValue(root);

    struct Frame
    {
        int node;
        int nextTerm;
        mpq_class acc;
    };
    std::vector<Frame> stack;
    stack.push_back({0, 0, {}});
    mpq_class value; // the value of the node that has just been finished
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

        Frame& parent = stack.back();
        const int k = parent.nextTerm++;
        if (k == 0)
            parent.acc = std::move(value);
        else
            Combine(parent.acc, tree.Operator(nodes[parent.node], k), value);
    }
}

std::u16string ValidatedExactValueText(const std::u16string& text)
{
    const ExpressionTree tree(text);
    return ValueText(EvaluateNodes(tree));
}

} // namespace

std::u16string ExactValueText(const std::u16string& text)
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
