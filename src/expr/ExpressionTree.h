// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The grammar of a validated expression laid out once, so that both evaluators work in
// linear time and without recursion however long or deeply nested the text is.
//
// Splitting a text at its rightmost operator whose halves are both valid is the same as
// splitting at its rightmost operator outside all parentheses: such a split always has
// valid halves, and any other cuts through a group. The tree therefore records, for each
// node, the chain of top-level "+"/"-" (or, failing those, "*"/"/") operators; evaluating
// the chain from the left reproduces the right-to-left splitting step for step.

#include <cstddef>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace tallix::expr::detail {

struct ExpressionNode
{
    enum class Kind
    {
        Empty,
        Number,
        Sum,
        Product
    };
    Kind kind = Kind::Empty;
    int begin = 0; // the node's text after its outer parentheses are stripped
    int end = 0;
    bool stripped = false; // parentheses were removed around the text
    int firstTerm = 0;     // Sum/Product: terms are nodes firstTerm .. firstTerm+termCount-1 in m_terms
    int termCount = 0;
};

// Children always come after their parent in Nodes(), so evaluating the nodes from the
// last to the first visits every term before the chain that uses it.
class ExpressionTree
{
public:
    // `text` must have passed validation. With `productOnly` the whole text is taken as a
    // product chain without stripping, as the exact evaluator's product pass does.
    ExpressionTree(std::u16string_view text, bool productOnly = false);

    ExpressionTree(const ExpressionTree&) = delete;
    ExpressionTree& operator=(const ExpressionTree&) = delete;

    const std::pmr::vector<ExpressionNode>& Nodes() const { return m_nodes; }
    // The node index of term k of a chain node.
    int Term(const ExpressionNode& node, int k) const { return m_terms[node.firstTerm + k]; }
    // The operator in front of term k (k >= 1) of a chain node.
    char16_t Operator(const ExpressionNode& node, int k) const
    {
        return m_text[m_opPositions[node.firstTerm + k]];
    }
    std::u16string_view Text(const ExpressionNode& node) const
    {
        return m_text.substr(node.begin, node.end - node.begin);
    }

private:
    void Expand(int index, bool productOnly);
    void AddChain(int index, ExpressionNode::Kind kind, const std::pmr::vector<int>& ops);

    // Card and block expressions are evaluated thousands of times a second: their tables
    // live in this in-object buffer. Long texts use the heap, where a growing table can give
    // back the space it leaves (the buffer resource never does).
    static constexpr std::size_t kBufferBytes = 3072;
    alignas(std::max_align_t) std::byte m_buffer[kBufferBytes];
    std::pmr::monotonic_buffer_resource m_arena{m_buffer, sizeof m_buffer};
    std::pmr::memory_resource* m_memory;

    std::u16string_view m_text;
    std::pmr::vector<int> m_match{m_memory}; // position of the matching parenthesis
    std::pmr::vector<int> m_lastSum{
        m_memory}; // latest "+"/"-" at or before i on the same nesting level, or -1
    std::pmr::vector<int> m_lastProd{m_memory}; // the same for "*"/"/"
    std::pmr::vector<ExpressionNode> m_nodes{m_memory};
    std::pmr::vector<int> m_terms{m_memory};
    std::pmr::vector<int> m_opPositions{m_memory}; // parallel to m_terms; the operator before that term
    std::pmr::vector<int> m_ops{m_memory};         // scratch list of one chain's operators
};

} // namespace tallix::expr::detail
