// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalBoard.h"

#include "drills/vertical/VerticalGenerator.h"
#include "expr/Expression.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tallix::vertical {

namespace {

// True only for a non-empty run of ASCII digits 0–9, so "", "-3", "1.5" and " 7" all fail. Layout
// uses it for operands, for the evaluator's answers and for each product.
bool IsDigits(std::u16string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Strips spaces only, not tabs. A text of nothing but spaces gives an empty string.
std::u16string Trimmed(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(u' ');
    return std::u16string(text.substr(first, last - first + 1));
}

// Cuts at every occurrence of op and trims each piece, so "12 + 3 + 4" on '+' gives {"12", "3",
// "4"}. The result always holds at least one piece, and a doubled or leading sign gives an empty
// piece that IsDigits rejects later.
std::vector<std::u16string> Split(std::u16string_view text, char16_t op)
{
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(op, start);
        // When no sign remains, at is npos and substr takes the rest of the text as the last
        // piece.
        parts.push_back(Trimmed(text.substr(start, at == std::u16string_view::npos ? at : at - start)));
        if (at == std::u16string_view::npos)
            return parts;
        start = at + 1;
    }
}

// The product of a multi-digit operand and one digit, as the exact evaluator writes it.
std::u16string ProductText(const std::u16string& number, char16_t digit)
{
    // Any exception from the evaluator becomes an empty string. The callers' IsDigits check turns
    // that into a failed layout instead of a throw out of Build.
    try {
        // For "123" and u'4' this evaluates "123*4".
        return expr::EvaluateExact(number + u'*' + digit);
    } catch (...) {
        return {};
    }
}

int Length(const std::u16string& text)
{
    return static_cast<int>(text.size());
}

} // namespace

std::u16string EmptyBoardString()
{
    return std::u16string(kBoardStringLength, kNoDigit);
}

// Leaves m_current and m_tableFull as they are, so Build resets the flag itself and sets m_current
// afterwards.
void VerticalBoard::Clear()
{
    m_cells.clear();
    m_expected = EmptyBoardString();
}

// Refuses once kBoardCapacity cells exist and raises m_tableFull so Build can report TableFull. An
// input cell writes its digit into m_expected at the index the cell is about to take, so table
// index and string position stay equal. That index is always below kBoardCapacity, so the last
// character of m_expected stays kNoDigit.
bool VerticalBoard::Append(char16_t ch, CellKind kind, int column, int row)
{
    if (m_cells.size() >= kBoardCapacity) {
        m_tableFull = true;
        return false;
    }
    if (kind == CellKind::Input)
        m_expected[m_cells.size()] = ch;
    m_cells.push_back({ch, kind, column, row});
    return true;
}

// Right-aligns the digits on one row so the last lands in lastColumn: "345" with lastColumn 7
// fills columns 5, 6 and 7. It stops at the first refused Append and leaves the cells already
// added; Build clears the board on any failure.
bool VerticalBoard::AppendDigits(std::u16string_view digits, CellKind kind, int lastColumn, int row)
{
    const int first = lastColumn - static_cast<int>(digits.size()) + 1;
    for (std::size_t k = 0; k < digits.size(); ++k)
        if (!Append(digits[k], kind, first + static_cast<int>(k), row))
            return false;
    return true;
}

LayoutProblem VerticalBoard::Build(std::u16string_view exerciseText, std::u16string_view entries,
                                   VerticalSettings* settings)
{
    Clear();
    m_tableFull = false;
    // Only the part before " =" is laid out; with no " =" the whole text is used.
    const std::size_t cut = exerciseText.find(u" =");
    std::u16string text(exerciseText.substr(0, cut));
    // The answer is computed from the text with × and ÷ still in it. Only the operator search and
    // the split see the ASCII signs.
    const std::u16string answer = ComputeExpectedAnswer(text);
    std::replace(text.begin(), text.end(), u'×', u'*');
    std::replace(text.begin(), text.end(), u'÷', u'/');

    char16_t op = 0;
    // The first sign found in the order +, -, *, / wins. A mixed text such as "9-2+1" is split on
    // '+', and its piece "9-2" then fails as NotAnOperand.
    for (const char16_t candidate : {u'+', u'-', u'*', u'/'}) {
        if (text.find(candidate) != std::u16string::npos) {
            op = candidate;
            break;
        }
    }
    if (op == 0)
        return LayoutProblem::NoOperator;
    if (answer.empty())
        return LayoutProblem::NoAnswer;
    // Any answer that is not plain digits lands here, one with a leading minus sign among them.
    if (!IsDigits(answer))
        return LayoutProblem::NegativeAnswer;
    const std::vector<std::u16string> operands = Split(text, op);
    for (const std::u16string& operand : operands) {
        if (!IsDigits(operand))
            return LayoutProblem::NotAnOperand;
        if (operand.size() > kMaxOperandWidth)
            return LayoutProblem::OperandTooWide;
    }
    // Addition takes two or more operands; the other operations take exactly two.
    if ((op != u'+' && operands.size() != 2) || operands.size() < 2)
        return LayoutProblem::OperandCount;

    // Widths are stored only when settings is given and its randomDigits is nonzero. storeWidths
    // picks the pair of fields through member pointers, and addition stores none.
    const bool writeWidths = settings != nullptr && settings->randomDigits != 0;
    auto storeWidths = [&](std::int32_t VerticalSettings::*first, std::int32_t VerticalSettings::*second) {
        if (writeWidths) {
            settings->*first = Length(operands[0]);
            settings->*second = Length(operands[1]);
        }
    };

    // Table indices of the boxes the pupil may start in, left to right.
    std::vector<int> startCandidates;
    bool fits = false;
    switch (op) {
    case u'+':
        fits = LayoutColumns(operands, op, answer, startCandidates);
        break;
    case u'-':
        storeWidths(&VerticalSettings::minuendDigits, &VerticalSettings::subtrahendDigits);
        fits = LayoutColumns(operands, op, answer, startCandidates);
        break;
    case u'*':
        storeWidths(&VerticalSettings::multiplicandDigits, &VerticalSettings::multiplierDigits);
        fits = LayoutMultiplication(operands[0], operands[1], answer, startCandidates);
        break;
    default:
        storeWidths(&VerticalSettings::dividendDigits, &VerticalSettings::divisorDigits);
        fits = LayoutDivision(operands[0], operands[1], answer);
        startCandidates = {0};
        break;
    }
    // A refused Append means the table ran out. Any other failure means the layout itself failed.
    if (!fits) {
        const bool full = m_tableFull;
        Clear();
        return full ? LayoutProblem::TableFull : LayoutProblem::NoLayout;
    }

    // A division always starts at cell 0, the leftmost quotient digit, whatever the entries hold.
    if (op == u'/') {
        m_current = 0;
        return LayoutProblem::None;
    }
    // Start in the rightmost empty box of the row the pupil writes first.
    for (auto it = startCandidates.rbegin(); it != startCandidates.rend(); ++it) {
        // Walking the candidates from the back finds the rightmost empty box first. An index past
        // the end of entries counts as empty.
        const auto index = static_cast<std::size_t>(*it);
        if (index >= entries.size() || entries[index] == kNoDigit) {
            m_current = *it;
            return LayoutProblem::None;
        }
    }
    // Every start box is filled: stay where the pupil was if that is a box of this board too, and
    // otherwise begin where the rule begins.
    if (!IsInputCell(m_current) && !startCandidates.empty())
        m_current = startCandidates.back();
    return LayoutProblem::None;
}

bool VerticalBoard::LayoutColumns(const std::vector<std::u16string>& operands, char16_t sign,
                                  const std::u16string& answer, std::vector<int>& startCandidates)
{
    const int n = static_cast<int>(operands.size());
    int width = 0;
    for (const std::u16string& operand : operands)
        width = std::max(width, Length(operand));
    // For 245 + 318 = 563: width 3, c = 5, r0 = 6, lastColumn 7. "245" goes on row 6 in columns
    // 5–7, with '+' in column 4 and "318" on row 7. The rule covers columns 4–7 on row 8 and the
    // answer goes on row 9. A wider answer grows leftward: 999 + 1 = 1000 fills columns 4–7.
    const int c = (10 - width) / 2 + 2;
    const int r0 = (14 - n) / 2;
    const int lastColumn = c + width - 1;
    for (int i = 0; i < n - 1; ++i)
        if (!AppendDigits(operands[static_cast<std::size_t>(i)], CellKind::Fixed, lastColumn, r0 + i))
            return false;
    if (!Append(sign, CellKind::Fixed, c - 1, r0 + n - 1) ||
        !AppendDigits(operands.back(), CellKind::Fixed, lastColumn, r0 + n - 1))
        return false;
    for (int column = c - 1; column <= lastColumn; ++column)
        if (!Append(u'L', CellKind::Line, column, r0 + n))
            return false;
    const int firstAnswer = static_cast<int>(m_cells.size());
    if (!AppendDigits(answer, CellKind::Input, lastColumn, r0 + n + 1))
        return false;
    // Every answer digit may be a start box.
    for (int i = firstAnswer; i < static_cast<int>(m_cells.size()); ++i)
        startCandidates.push_back(i);
    return true;
}

bool VerticalBoard::LayoutMultiplication(const std::u16string& a, const std::u16string& b,
                                         const std::u16string& answer, std::vector<int>& startCandidates)
{
    const int aWidth = Length(a);
    const int bWidth = Length(b);
    const int p = Length(answer);
    // For 123 × 45 = 5535: p = 4, c = 5, lastColumn 8, z = 2, r = 4. "123" fills columns 6–8 on
    // row 4, with '*' in column 5 and "45" in 7–8 on row 5, and a rule on row 6. The partial 615
    // fills columns 6–8 on row 7 and 492 fills 5–7 on row 8. A second rule goes on row 9 and 5535
    // on row 10.
    const int c = (10 - p) / 2 + 2;
    // Each nonzero multiplier digit adds one partial-product row, and r uses their count to centre
    // the working vertically.
    const int z = static_cast<int>(std::count_if(b.begin(), b.end(), [](char16_t d) { return d != u'0'; }));
    const int r = (11 - z) / 2;
    const int lastColumn = c + p - 1;
    if (!AppendDigits(a, CellKind::Fixed, lastColumn, r) ||
        !Append(u'*', CellKind::Fixed, c + p - aWidth - 1, r + 1) ||
        !AppendDigits(b, CellKind::Fixed, lastColumn, r + 1))
        return false;
    // Either way the rule ends at lastColumn, spanning the sign with the multiplicand or the
    // product, whichever is wider.
    const int ruleStart = std::min(c + p - aWidth - 1, c);
    const int ruleLength = std::max(aWidth + 1, p);
    auto rule = [&](int row) {
        for (int k = 0; k < ruleLength; ++k)
            if (!Append(u'L', CellKind::Line, ruleStart + k, row))
                return false;
        return true;
    };
    if (!rule(r + 2))
        return false;
    int row = r + 3;
    bool firstPartial = true;
    // A one-digit multiplier gets no partial products and no second rule, so the product sits
    // right under the first rule.
    if (bWidth > 1) {
        for (int i = 0; i < bWidth; ++i) {
            // Digits are taken right to left, and i shifts each partial one column further left. A
            // skipped 0 still counts in that shift: for multiplier 405 the 4's partial ends at
            // lastColumn - 2.
            const char16_t digit = b[static_cast<std::size_t>(bWidth - 1 - i)];
            if (digit == u'0')
                continue;
            const std::u16string partial = ProductText(a, digit);
            if (!IsDigits(partial))
                return false;
            const int first = static_cast<int>(m_cells.size());
            if (!AppendDigits(partial, CellKind::Input, lastColumn - i, row++))
                return false;
            // Only the first partial written, for the rightmost nonzero multiplier digit, provides
            // start boxes.
            if (firstPartial) {
                for (int k = first; k < static_cast<int>(m_cells.size()); ++k)
                    startCandidates.push_back(k);
                firstPartial = false;
            }
        }
        if (!rule(row++))
            return false;
    }
    const int firstProduct = static_cast<int>(m_cells.size());
    if (!AppendDigits(answer, CellKind::Input, lastColumn, row))
        return false;
    // With no partial products, the start boxes are the product's digits.
    if (startCandidates.empty()) {
        for (int k = firstProduct; k < static_cast<int>(m_cells.size()); ++k)
            startCandidates.push_back(k);
    }
    return true;
}

bool VerticalBoard::LayoutDivision(const std::u16string& dividend, const std::u16string& divisor,
                                   const std::u16string& answer)
{
    const int d = Length(dividend);
    const int s = Length(divisor);
    const int q = Length(answer);
    // The divisor is plain digits no wider than kMaxOperandWidth, so this conversion fits in 64
    // bits.
    const std::int64_t v = std::stoll(std::string(divisor.begin(), divisor.end()));
    if (v == 0 || q > d)
        return false;
    const int z =
        static_cast<int>(std::count_if(answer.begin(), answer.end(), [](char16_t c) { return c != u'0'; }));
    const int c = (10 - s - d) / 2 + 1;
    // Each nonzero quotient digit takes three rows (product, rule, remainder), and r centres that
    // height.
    const int r = (14 - 3 * z) / 2;
    const int digitColumn = c + s; // the column of the dividend's first digit

    // The quotient is appended first, so its cells open the table. It is right-aligned over the
    // dividend's last digit, on the row above the bracket.
    if (!AppendDigits(answer, CellKind::Input, digitColumn + d - 1, r))
        return false;
    for (int k = 0; k < d; ++k)
        if (!Append(u'L', CellKind::BracketLine, digitColumn + k, r + 1))
            return false;
    if (!AppendDigits(divisor, CellKind::Fixed, c + s - 1, r + 1) ||
        !Append(u'/', CellKind::Fixed, c + s - 1, r + 1) ||
        !AppendDigits(dividend, CellKind::Fixed, digitColumn + d - 1, r + 1))
        return false;

    auto digitAt = [&dividend](int k) {
        return static_cast<std::int64_t>(dividend[static_cast<std::size_t>(k)] - u'0');
    };
    std::int64_t prefix = 0; // the number formed by the dividend's digits 0..k
    // k is the dividend column under the quotient's first digit, and prefix starts as the dividend
    // read up to it.
    int k = d - q;
    for (int i = 0; i <= k; ++i)
        prefix = prefix * 10 + digitAt(i);
    int row = r + 1;
    // For 936 ÷ 4 = 234, k starts at 0 with prefix 9. Step 1 writes product 8, remainder 1, and
    // brings down 3 to make 13. Step 2 uses quotient 3, product 12, remainder 93 % 4 = 1, and
    // brings down 6 to make 16. Step 3 uses quotient 4, product 16, and remainder 936 % 4 = 0 at
    // the last column, which ends the loop.
    for (bool last = false; !last;) {
        const char16_t quotientDigit = answer[static_cast<std::size_t>(k - (d - q))];
        const std::u16string product = ProductText(divisor, quotientDigit);
        if (!IsDigits(product) || !AppendDigits(product, CellKind::Input, digitColumn + k, ++row))
            return false;
        ++row;
        for (int column = 0; column < d; ++column)
            if (!Append(u'L', CellKind::Line, digitColumn + column, row))
                return false;
        // prefix % v is the running remainder, because prefix is the dividend read up to column k.
        std::int64_t remainder = prefix % v;
        if (k == d - 1) {
            last = true;
        } else {
            // Digits come down until the remainder reaches the divisor or the dividend runs out. A
            // quotient 0 made this way gets no step: 812 ÷ 4 = 203 brings 1 and 2 down together to
            // 12, and the next step uses the 3.
            while (remainder < v && k < d - 1) {
                ++k;
                remainder = remainder * 10 + digitAt(k);
                prefix = prefix * 10 + digitAt(k);
            }
            // The working ends when every digit is down and the remainder is still below the
            // divisor.
            last = k == d - 1 && remainder < v;
        }
        const std::string remainderText = std::to_string(remainder);
        if (!AppendDigits(std::u16string(remainderText.begin(), remainderText.end()), CellKind::Input,
                          digitColumn + k, ++row))
            return false;
    }
    return true;
}

bool VerticalBoard::IsInputCell(int index) const
{
    return index >= 0 && index < static_cast<int>(m_cells.size()) &&
           m_cells[static_cast<std::size_t>(index)].kind == CellKind::Input;
}

bool VerticalBoard::HasInputCells() const
{
    return std::any_of(m_cells.begin(), m_cells.end(),
                       [](const BoardCell& cell) { return cell.kind == CellKind::Input; });
}

bool VerticalBoard::SetCurrent(int index)
{
    if (!IsInputCell(index))
        return false;
    m_current = index;
    return true;
}

// Walks the table from the current cell, wrapping, to the nearest input cell in the move's
// direction. Up and Down also require the current cell's column, and from clamps m_current into
// the table.
std::optional<int> VerticalBoard::MoveTarget(BoardMove move) const
{
    const int count = static_cast<int>(m_cells.size());
    if (!HasInputCells())
        return std::nullopt;
    const bool forward = move == BoardMove::Right || move == BoardMove::Down;
    const bool sameColumn = move == BoardMove::Up || move == BoardMove::Down;
    const int from = std::clamp(m_current, 0, count - 1);
    const int column = m_cells[static_cast<std::size_t>(from)].column;
    for (int step = 1; step < count; ++step) {
        const int index = forward ? (from + step) % count : (from - step + count) % count;
        const BoardCell& cell = m_cells[static_cast<std::size_t>(index)];
        if (cell.kind == CellKind::Input && (!sameColumn || cell.column == column))
            return index;
    }
    return from;
}

std::vector<int> VerticalBoard::WritingOrder() const
{
    std::vector<int> inputs;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].kind == CellKind::Input)
            inputs.push_back(static_cast<int>(i));
    auto cell = [this](int index) -> const BoardCell& { return m_cells[static_cast<std::size_t>(index)]; };
    // Sums, differences and products: right to left along a row, then the next row down.
    std::stable_sort(inputs.begin(), inputs.end(), [&cell](int a, int b) {
        return cell(a).row != cell(b).row ? cell(a).row < cell(b).row : cell(a).column > cell(b).column;
    });
    // Only a division board has a bracket line; every other board keeps the sorted order.
    const auto bracket = std::find_if(m_cells.begin(), m_cells.end(),
                                      [](const BoardCell& c) { return c.kind == CellKind::BracketLine; });
    if (bracket == m_cells.end())
        return inputs;

    // A long division is worked one quotient digit at a time, left to right: the digit, the
    // product under it (right to left), then the difference (right to left) followed by the digits
    // brought down (left to right). A quotient digit without a product of its own (a 0 in the
    // middle) is followed directly by the next one.
    const int bracketRow = bracket->row;
    std::vector<int> quotient;
    // The sort keeps each row's inputs together, so a change of row starts a new group. The
    // quotient row is the only one above the bracket.
    std::vector<std::vector<int>> stepRows; // the rows below the bracket, top to bottom
    for (const int index : inputs) {
        if (cell(index).row < bracketRow) {
            quotient.push_back(index);
        } else {
            if (stepRows.empty() || cell(stepRows.back().front()).row != cell(index).row)
                stepRows.emplace_back();
            stepRows.back().push_back(index);
        }
    }
    // The quotient was sorted right to left, so reversing it works the digits left to right.
    std::reverse(quotient.begin(), quotient.end());
    std::vector<int> order;
    for (const int digit : quotient) {
        order.push_back(digit);
        const int column = cell(digit).column;
        // Groups pair up as product and remainder rows. A pair belongs to the quotient digit whose
        // column its product's rightmost cell shares, since both sit on the same dividend column.
        for (std::size_t step = 0; step + 1 < stepRows.size(); step += 2) {
            const std::vector<int>& product = stepRows[step];
            if (cell(product.front()).column != column)
                continue;
            order.insert(order.end(), product.begin(), product.end());
            std::vector<int> difference = stepRows[step + 1];
            // Remainder cells up to the digit's column stay right to left, and the brought-down
            // digits to its right are reversed. For 936 ÷ 4 the row 13 gives 1, then 3.
            const auto broughtDown =
                std::stable_partition(difference.begin(), difference.end(),
                                      [&cell, column](int index) { return cell(index).column <= column; });
            std::reverse(broughtDown, difference.end());
            order.insert(order.end(), difference.begin(), difference.end());
        }
    }
    // Whatever the steps do not account for keeps the plain order, so no cell is ever skipped.
    for (const int index : inputs)
        if (std::find(order.begin(), order.end(), index) == order.end())
            order.push_back(index);
    return order;
}

std::optional<int> VerticalBoard::NextInWritingOrder() const
{
    // The order is rebuilt on every call.
    if (!IsInputCell(m_current))
        return std::nullopt;
    const std::vector<int> order = WritingOrder();
    const auto at = std::find(order.begin(), order.end(), m_current);
    if (at == order.end() || std::next(at) == order.end())
        return std::nullopt;
    return *std::next(at);
}

} // namespace tallix::vertical
