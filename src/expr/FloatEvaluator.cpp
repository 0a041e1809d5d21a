// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "expr/Expression.h"
#include "expr/ExpressionTree.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace tallix::expr {

using detail::ExpressionNode;
using detail::ExpressionTree;

namespace {

// Walks the tree's nodes from last to first, so each chain finds its terms' values already stored.
// Up to 64 nodes use the stack array; more use a heap vector indexed the same way.
double ValidatedFloatValue(const std::u16string& text)
{
    const ExpressionTree tree(text);
    const auto& nodes = tree.Nodes();
    double small[64] = {};
    std::vector<double> large;
    double* values = small;
    if (nodes.size() > std::size(small)) {
        large.resize(nodes.size());
        values = large.data();
    }
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const ExpressionNode& node = nodes[i];
        switch (node.kind) {
        // An empty node, such as the missing left half before a leading sign, or an empty text,
        // counts as zero.
        case ExpressionNode::Kind::Empty:
            values[i] = 0.0;
            break;
        case ExpressionNode::Kind::Number: {
            // A leading minus is a subtraction from an empty (zero) left half, so «-0» is +0.
            const std::u16string_view t = tree.Text(node);
            values[i] = t.front() == u'-' ? 0.0 - ReadNumber(t.substr(1)) : ReadNumber(t);
            break;
        }
        case ExpressionNode::Kind::Sum:
        case ExpressionNode::Kind::Product: {
            // Terms are combined from the left, so "8-3-2" gives (8-3)-2 = 3.
            double acc = values[tree.Term(node, 0)];
            for (int k = 1; k < node.termCount; ++k) {
                const double b = values[tree.Term(node, k)];
                switch (tree.Operator(node, k)) {
                case u'+':
                    acc = acc + b;
                    break;
                case u'-':
                    acc = acc - b;
                    break;
                case u'*':
                    acc = acc * b;
                    break;
                // Only "/" is left here, since a chain's operators are the four handled in this
                // switch.
                default:
                    if (b == 0.0)
                        throw ExpressionError(kDivideByZero);
                    acc = acc / b;
                    break;
                }
            }
            values[i] = acc;
            break;
        }
        }
    }
    // An overflowing literal or product has no value the callers could use.
    if (!std::isfinite(values[0]))
        throw ExpressionError(kBadExpression);
    return values[0];
}

} // namespace

// Takes the text as it is, while EvaluateFloat first drops spaces and maps × and ÷ on its own
// copy.
double FloatValue(const std::u16string& text)
{
    if (!ValidateExpression(text))
        throw ExpressionError(kBadExpression);
    return ValidatedFloatValue(text);
}

double EvaluateFloat(std::u16string text)
{
    NormalizeExpression(text);
    if (!ValidateExpression(text))
        throw ExpressionError(kBadExpression);
    return ValidatedFloatValue(text);
}

} // namespace tallix::expr
