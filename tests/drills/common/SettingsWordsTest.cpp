// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Counts in Chinese numerals and the settings' words of both drills, as the records list them.

#include "drills/common/SettingsWords.h"
#include "drills/mixed/MixedSetWords.h"
#include "drills/vertical/VerticalSetWords.h"

#include <gtest/gtest.h>

namespace tallix::drills {
namespace {

// Only 2 tells the two forms apart here, where a count uses 两. A zero inside a number is spoken
// (105 is 一百零五). The numbers 10 to 19 drop the leading 一, but 110 keeps it (一百一十).
TEST(SettingsWords, ChineseNumbers)
{
    const struct
    {
        int value;
        const char* number;
        const char* count;
    } cases[] = {
        {0, "零", "零"},
        {1, "一", "一"},
        {2, "二", "两"},
        {9, "九", "九"},
        {10, "十", "十"},
        {12, "十二", "十二"},
        {20, "二十", "二十"},
        {22, "二十二", "二十二"},
        {100, "一百", "一百"},
        {105, "一百零五", "一百零五"},
        {110, "一百一十", "一百一十"},
        {999, "九百九十九", "九百九十九"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChineseNumber(c.value), c.number) << c.value;
        EXPECT_EQ(ChineseCount(c.value), c.count) << c.value;
    }
}

TEST(SettingsWords, MixedSettings)
{
    // operations is a bit mask: 1 is add, 2 subtract, 4 multiply and 8 divide. So 15 allows all
    // four, and 12 = 4 + 8 allows only multiplication and division.
    const auto settings = [](int steps, int digits, int decimals, int operations, bool result) {
        mixed::MixedDrillSettings s;
        s.stepCount = steps;
        s.maxDigits = digits;
        s.maxDecimals = decimals;
        s.allowAdd = operations & 1 ? 1 : 0;
        s.allowSubtract = operations & 2 ? 1 : 0;
        s.allowMultiply = operations & 4 ? 1 : 0;
        s.allowDivide = operations & 8 ? 1 : 0;
        // Asking for the result or not decides the form word. When it is not asked, the
        // description also ends with 方程.
        s.askResult = result ? 1 : 0;
        return s;
    };
    const struct
    {
        mixed::MixedDrillSettings settings;
        const char* words;
        const char* form;
    } cases[] = {
        {settings(2, 2, 1, 15, true), "两步 · 两位数 · 一位小数 · 加减乘除", "result"},
        {settings(3, 1, 0, 15, true), "三步 · 一位数 · 整数 · 加减乘除", "result"},
        {settings(1, 8, 2, 1, true), "一步 · 八位数 · 两位小数 · 加", "result"},
        {settings(12, 3, 0, 12, false), "十二步 · 三位数 · 整数 · 乘除 · 方程", "equation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mixed::DescribeMixedSettings(c.settings), c.words);
        EXPECT_EQ(mixed::MixedFormWord(c.settings), c.form);
    }
}

TEST(SettingsWords, VerticalSettings)
{
    // These are default-constructed settings, which the first case expects to describe all five
    // kinds with their digit counts.
    vertical::VerticalSettings all;
    vertical::VerticalSettings two;
    // The chained assignment switches off addition, subtraction and chains, which leaves
    // multiplication and division.
    two.enableAdd = two.enableSub = two.enableChain = 0;
    two.multiplicandDigits = 3;
    two.multiplierDigits = 1;
    vertical::VerticalSettings random = two;
    // With random digits the counts drop out of the description, even though two sets them to 3
    // and 1.
    random.randomDigits = 1;
    const struct
    {
        vertical::VerticalSettings settings;
        const char* words;
    } cases[] = {
        {all, "加法 4+4位 · 减法 3-3位 · 乘法 2×2位 · 除法 3÷2位 · 连加 3个4位数"},
        {two, "乘法 3×1位 · 除法 3÷2位"},
        {random, "乘法 · 除法 · 随机位数"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vertical::DescribeVerticalSettings(c.settings), c.words);
}

// SplitExercise yields the operator, or chain for a sum of three numbers, and the operands joined
// by spaces. Text without an operator, empty or not, gives empty parts.
TEST(SettingsWords, VerticalExerciseParts)
{
    const struct
    {
        const char16_t* text;
        const char* operation;
        const char* operands;
    } cases[] = {
        {u"23 × 45 = ?", "×", "23 45"},
        {u"845 ÷ 5 = ?", "÷", "845 5"},
        {u"1000 - 1 = ?", "-", "1000 1"},
        {u"12 + 3 = ?", "+", "12 3"},
        {u"1234 + 2345 + 3456 = ?", "chain", "1234 2345 3456"},
        {u"", "", ""},
        {u"17 = ?", "", ""},
    };
    for (const auto& c : cases) {
        const vertical::ExerciseParts parts = vertical::SplitExercise(c.text);
        // Each message names the other field, so a failure shows which case broke.
        EXPECT_EQ(parts.operation, c.operation) << c.operands;
        EXPECT_EQ(parts.operands, c.operands) << c.operation;
    }
}

} // namespace
} // namespace tallix::drills
