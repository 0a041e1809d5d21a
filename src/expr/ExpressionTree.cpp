// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "expr/ExpressionTree.h"

#include <algorithm>

namespace tallix::expr::detail {

namespace {

// A point can open a number because validation accepts forms such as ".5".
bool IsNumberStart(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

} // namespace

// Texts of at most 128 characters keep every table in the in-object arena. The header declares
// m_arena and m_memory before the vectors, so each vector's initialiser already sees the chosen
// resource. The first pass fills m_match, m_lastSum and m_lastProd in one scan with a stack of
// nesting levels. The second pass expands the nodes breadth-first.
ExpressionTree::ExpressionTree(std::u16string_view text, bool productOnly)
    : m_memory(text.size() <= 128 ? static_cast<std::pmr::memory_resource*>(&m_arena)
                                  : std::pmr::new_delete_resource()),
      m_text(text)
{
    const int n = static_cast<int>(text.size());
    m_match.assign(n, -1);
    m_lastSum.assign(n, -1);
    m_lastProd.assign(n, -1);

    struct Level
    {
        int open;
        int lastSum;
        int lastProd;
    };
    // The bottom entry stands for the top level. A "(" stores the enclosing level's latest
    // operators at its own position, and a ")" does the same after popping, so a lookup at either
    // parenthesis skips the group: in "2*(3+4)" position 6 gives lastProd 1 and lastSum -1.
    std::pmr::vector<Level> levels{{{-1, -1, -1}}, m_memory};
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (c == u'(') {
            m_lastSum[i] = levels.back().lastSum;
            m_lastProd[i] = levels.back().lastProd;
            levels.push_back({i, -1, -1});
            continue;
        }
        // Validated text never closes more groups than it opened, so the top-level entry is never
        // popped.
        if (c == u')') {
            const int open = levels.back().open;
            levels.pop_back();
            m_match[i] = open;
            m_match[open] = i;
        } else if (c == u'+' || c == u'-') {
            levels.back().lastSum = i;
        } else if (c == u'*' || c == u'/') {
            levels.back().lastProd = i;
        }
        m_lastSum[i] = levels.back().lastSum;
        m_lastProd[i] = levels.back().lastProd;
    }

    m_nodes.reserve(static_cast<std::size_t>(n) / 2 + 1);
    m_terms.reserve(static_cast<std::size_t>(n) / 2 + 1);
    m_opPositions.reserve(static_cast<std::size_t>(n) / 2 + 1);
    // The root covers the whole text; Expand fills in its kind.
    m_nodes.push_back({ExpressionNode::Kind::Empty, 0, n, false, 0, 0});
    // Nodes are appended while the list is walked, so every node is expanded exactly once.
    for (std::size_t index = 0; index < m_nodes.size(); ++index)
        Expand(static_cast<int>(index), productOnly && index == 0);
}

// Turns node `index` into a chain of ops.size()+1 terms, each a new Empty node covering the text
// between consecutive operators. For "1-2+3" ops is {3,1}, which gives terms [0,1), [2,3) and
// [4,5) with operator positions -1, 1 and 3.
void ExpressionTree::AddChain(int index, ExpressionNode::Kind kind, const std::pmr::vector<int>& ops)
{
    // `ops` runs from the rightmost operator to the leftmost.
    const int b = m_nodes[index].begin;
    const int e = m_nodes[index].end;
    const int first = static_cast<int>(m_terms.size());
    const int count = static_cast<int>(ops.size()) + 1;
    m_nodes[index].kind = kind;
    m_nodes[index].firstTerm = first;
    m_nodes[index].termCount = count;
    int termBegin = b;
    for (int k = 0; k < count; ++k) {
        const int op = k < count - 1 ? ops[ops.size() - 1 - k] : e;
        m_terms.push_back(static_cast<int>(m_nodes.size()));
        m_opPositions.push_back(k == 0 ? -1 : ops[ops.size() - k]);
        m_nodes.push_back({ExpressionNode::Kind::Empty, termBegin, op, false, 0, 0});
        termBegin = op + 1;
    }
}

void ExpressionTree::Expand(int index, bool productOnly)
{
    // This reference is not used after AddChain, whose push_back can reallocate m_nodes.
    ExpressionNode& node = m_nodes[index];
    int b = node.begin;
    int e = node.end;
    if (!productOnly) {
        // Strips only when the opening parenthesis matches the last character, so "(1)+(2)" keeps
        // its outer ones.
        while (e > b && m_text[b] == u'(' && m_match[b] == e - 1) {
            ++b;
            --e;
            node.stripped = true;
        }
        node.begin = b;
        node.end = e;
        if (b == e) {
            node.kind = ExpressionNode::Kind::Empty;
            return;
        }
    }

    // Lookups at the last character give the latest operators on this node's own level; a value
    // below b lies in text before the node and counts as none.
    const int lastSum = m_lastSum[e - 1];
    const int lastProd = m_lastProd[e - 1];
    const bool noProduct = lastProd < b;
    if (!productOnly && noProduct) {
        // A plain number: digits and points, optionally after a leading minus sign.
        if ((lastSum < b && IsNumberStart(m_text[b])) ||
            (lastSum == b && m_text[b] == u'-' && e - b > 1 && IsNumberStart(m_text[b + 1]))) {
            node.kind = ExpressionNode::Kind::Number;
            return;
        }
    }

    std::pmr::vector<int>& ops = m_ops;
    ops.clear();
    if (!productOnly && lastSum >= b) {
        // Follows the chain from the rightmost operator leftwards. For "-3+4" it collects 2 and 0,
        // which leaves an empty first term before the sign.
        for (int p = lastSum; p >= b; p = p > b ? m_lastSum[p - 1] : -1)
            ops.push_back(p);
        AddChain(index, ExpressionNode::Kind::Sum, ops);
        return;
    }
    for (int p = lastProd; p >= b; p = p > b ? m_lastProd[p - 1] : -1)
        ops.push_back(p);
    if (ops.empty()) {
        // Only reachable for a product-only text without an operator; treat it as a number.
        node.kind = ExpressionNode::Kind::Number;
        return;
    }
    AddChain(index, ExpressionNode::Kind::Product, ops);
}

} // namespace tallix::expr::detail
