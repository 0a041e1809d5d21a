// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/BlockGameText.h"

#include <iterator>
#include <string>

namespace tallix::blocks {

namespace {

std::u16string Widen(const std::string& narrow)
{
    // Each narrow character becomes one UTF-16 unit; this is enough for the ASCII digits and minus
    // sign that std::to_string produces.
    return std::u16string(narrow.begin(), narrow.end());
}

std::u16string Number(int value)
{
    return Widen(std::to_string(value));
}

// "0%d" below 10, "%d" otherwise.
std::u16string TwoDigits(int value)
{
    // Pads to two characters for the clock: 7 gives "07" and 42 gives "42".
    return (value < 10 ? u"0" : u"") + Number(value);
}

// Three characters per count below 100: "%d " above 9, " %d " otherwise.
std::u16string CountCell(int count)
{
    // Keeps each cell three characters wide so counts line up under the three-character columns of
    // the count headers: 5 gives " 5 " and 12 gives "12 ".
    return (count > 9 ? u"" : u" ") + Number(count) + u" ";
}

// Indexed by the BlockHint value, so the nine texts must stay in enum order, from Block (0) to
// Rules (8).
constexpr std::u16string_view kHintTexts[] = {
    u"\r\n单击鼠标左键选中/取消方块：组成上侧表达式\r\n\r\n单击鼠标右键选中/取消方块：组成下侧表达式",
    u"\r\n在没有方块的地方双击鼠标左键或右键，\r\n\r\n取消对应的全部被选方块",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the scoring rules, one text in three pieces
    u"积分规则\r\n每消除1个方块，加10分。提示一次扣100分；\r\n附加分：（一次消除方块个数-"
    u"1）的平方；\r\n每点击1次方块，减 "
    u"1分；每增加1个方块，减10分",
    u"剩余数字方块数量统计\r\n\r\n我们的目标是：消除所有数字方块!",
    u"剩余符号方块数量统计\r\n\r\n数字方块全部被消除后，剩余的符号方块会自动消失！",
    u"\r\n\r\n上次被消除的方块组成的表达式。",
    u"上侧表达式\r\n\r\n单击鼠标左键组成的表达式。\r\n最大表达式长度：20，最大数字位数：5",
    u"下侧表达式\r\n\r\n单击鼠标右键组成的表达式。\r\n最大表达式长度：20，最大数字位数：5",
    u"消除条件\r\n上、下侧表达式计算结果相等。\r\n上下两侧不能是一样的表达式。\r\n计算结果不能等于0。",
};

} // namespace

std::u16string_view BlockHintText(BlockHint hint)
{
    const int id = static_cast<int>(hint);
    // BlockHint::None (-1) and any value past the table give an empty view.
    if (id < 0 || id >= static_cast<int>(std::size(kHintTexts)))
        return {};
    return kHintTexts[id];
}

std::u16string_view MismatchText(Mismatch mismatch)
{
    switch (mismatch) {
    case Mismatch::SameExpression:
        return u"两边是同一个算式";
    case Mismatch::Unequal:
        return u"两边不相等";
    case Mismatch::DivisionByZero:
        return u"除数不能为0";
    case Mismatch::NotLastBlock:
        return u"只能退回最后选的方块";
    case Mismatch::ZeroValue:
        return u"计算结果不能等于0";
    case Mismatch::None:
        break;
    }
    // Mismatch::None and any unlisted value give an empty view, so the hint area shows nothing.
    return {};
}

std::u16string BlockDisplayText(std::u16string_view text)
{
    std::u16string shown(text);
    for (char16_t& c : shown) {
        if (c == u'*')
            c = u'×';
        else if (c == u'/')
            c = u'÷';
    }
    return shown;
}

std::u16string TimeOperationsText(int seconds, int operations)
{
    // For example, 125 seconds and 3 operations give "     02:05" followed by sixteen spaces and
    // "3". At kClockLimitSeconds, 5999, the clock reads 99:59.
    return u"     " + TwoDigits(seconds / 60) + u":" + TwoDigits(seconds % 60) + u"                " +
           Number(operations);
}

std::u16string ScoreText(int score)
{
    return u"     " + Number(score);
}

std::u16string EliminatedText(int eliminated)
{
    return u"                          " + Number(eliminated);
}

std::u16string DigitCountsText(const BlockKindCounts& counts)
{
    std::u16string text;
    int total = 0;
    for (int kind = 0; kind < kBlockDigitKinds; ++kind) {
        text += CountCell(counts[kind]);
        total += counts[kind];
    }
    // The total covers digit blocks only and follows a space that places it under the header's
    // last column.
    return text + u" " + Number(total);
}

std::u16string SymbolCountsText(const BlockKindCounts& counts)
{
    std::u16string text;
    for (int kind = kBlockDigitKinds; kind < kBlockKindCount; ++kind)
        text += CountCell(counts[kind]);
    return text;
}

std::u16string LastEquationText(std::u16string_view lastEquation)
{
    std::u16string shown = BlockDisplayText(lastEquation);
    // Shorter equations stay on one line, unchanged apart from the × and ÷ substitution.
    if (shown.size() < 20)
        return shown;
    const std::size_t equals = shown.find(u'=');
    // Without an "=", only the leading line break below is added, giving two lines.
    if (equals != std::u16string::npos)
        shown.insert(equals + 1, u"\r\n");
    return u"\r\n" + shown;
}

} // namespace tallix::blocks
