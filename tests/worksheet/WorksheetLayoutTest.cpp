// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetExercises.h"

#include "FixedMeasure.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace tallix;
using namespace tallix::worksheet;

namespace {

// std::to_string gives only ASCII digits, so widening each byte to a char16_t yields the same
// number in UTF-16.
std::u16string Digits(std::size_t n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

// What every sheet keeps to: everything inside the margins, every exercise once in the sheet and
// once in the key in reading order, the key on pages of its own, and a footer on every page.
void ExpectSheetShape(const Sheet& sheet, std::size_t exerciseCount, bool key, std::uint32_t seed)
{
    const PageFrame& f = sheet.frame;
    // The tolerance lets coordinates that land on a margin through floating-point sums still pass.
    constexpr double kTolerance = 1e-9;
    std::vector<int> sheetNumbers, keyNumbers;
    bool keySeen = false;
    for (std::size_t p = 0; p < sheet.pages.size(); ++p) {
        const SheetPage& page = sheet.pages[p];
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // Once a key page has appeared, every later page must also be a key page, so the key forms
        // one block at the end.
        keySeen = keySeen || page.key;
        EXPECT_EQ(page.key, keySeen) << "a sheet page after the key";
        for (const TextRun& run : page.texts) {
            EXPECT_GE(run.x, f.ContentLeft() - kTolerance);
            // Runs are measured with the same FixedWidth the layout was given, and their height is
            // taken from LineBox.
            EXPECT_LE(run.x + FixedWidth(run.text, run.size, run.style), f.ContentRight() + kTolerance);
            EXPECT_GE(run.top, f.ContentTop() - kTolerance);
            EXPECT_LE(run.top + LineBox(run.size), f.ContentBottom() + kTolerance);
        }
        for (const Rule& rule : page.rules) {
            EXPECT_GE(std::min(rule.x1, rule.x2), f.ContentLeft() - kTolerance);
            EXPECT_LE(std::max(rule.x1, rule.x2), f.ContentRight() + kTolerance);
            EXPECT_GE(std::min(rule.y1, rule.y2), f.ContentTop() - kTolerance);
            EXPECT_LE(std::max(rule.y1, rule.y2), f.ContentBottom() + kTolerance);
        }
        for (const BoardPlacement& board : page.boards) {
            EXPECT_GE(board.left, f.ContentLeft() - kTolerance);
            EXPECT_LE(board.left + board.Width(), f.ContentRight() + kTolerance);
            EXPECT_LE(board.top + board.Height(), f.ContentBottom() + kTolerance);
            // Boards are filled exactly on key pages and drawn empty on sheet pages.
            EXPECT_EQ(board.filled, page.key);
        }
        // The footer top starts at the content bottom and moves up to the highest Small run. On a
        // page with no Small run, exercises only have to end above the margin.
        double footerTop = f.ContentBottom();
        for (const TextRun& run : page.texts) {
            if (run.style == TextStyle::Small)
                footerTop = std::min(footerTop, run.top);
        }
        for (std::size_t i = 0; i < page.exercises.size(); ++i) {
            const ExerciseBox& box = page.exercises[i];
            EXPECT_LT(box.bottom, footerTop) << "exercise " << box.number << " runs into the footer";
            // Only a row taller than a page goes on at the top of the next page.
            std::vector<int>& numbers = page.key ? keyNumbers : sheetNumbers;
            // A number is recorded only when it is higher than the last one, so a row continued on
            // the next page is counted once. Such a repeat must be among the page's first two
            // boxes.
            if (numbers.empty() || box.number > numbers.back())
                numbers.push_back(box.number);
            else
                EXPECT_LT(i, 2u) << "exercise " << box.number << " out of order";
            // Every pair of boxes on the page is checked. Boxes whose edges only touch count as
            // apart.
            for (std::size_t j = 0; j < i; ++j) {
                const ExerciseBox& other = page.exercises[j];
                const bool apart = box.left >= other.right || other.left >= box.right ||
                                   box.top >= other.bottom || other.top >= box.bottom;
                EXPECT_TRUE(apart) << "exercises " << other.number << " and " << box.number << " overlap";
            }
            // An even number that directly follows its odd predecessor must share its top and lie
            // to its right. For example, 3 and 4 sit side by side as one row.
            if (box.number % 2 == 0 && i > 0 && page.exercises[i - 1].number == box.number - 1) {
                EXPECT_EQ(page.exercises[i - 1].top, box.top) << "reading order: " << box.number;
                EXPECT_LT(page.exercises[i - 1].left, box.left) << "reading order: " << box.number;
            }
        }
        // The footer uses the 1-based page number and the total page count of the whole sheet, key
        // pages included.
        const std::u16string footer =
            u"第 " + Digits(p + 1) + u" 页 / 共 " + Digits(sheet.pages.size()) + u" 页";
        const auto has = [&](const std::u16string& text) {
            return std::any_of(page.texts.begin(), page.texts.end(),
                               [&](const TextRun& run) { return run.text == text; });
        };
        EXPECT_TRUE(has(footer));
        EXPECT_TRUE(has(u"种子 " + Digits(seed)));
    }
    // Both the sheet and the key must hold 1 through exerciseCount once each, in order. The key
    // list must stay empty when no key is drawn.
    std::vector<int> expected(exerciseCount);
    for (std::size_t i = 0; i < exerciseCount; ++i)
        expected[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(sheetNumbers, expected);
    EXPECT_EQ(keyNumbers, key ? expected : std::vector<int>());
}

struct MixedCase
{
    std::string name;
    // steps, digits, decimals and depth go straight into the drill settings, and result chooses
    // whether the result is asked.
    int steps, digits, decimals, depth;
    bool result;
};

class MixedSheetLayout : public testing::TestWithParam<MixedCase>
{
};

TEST_P(MixedSheetLayout, KeepsItsShape)
{
    const MixedCase& c = GetParam();
    mixed::MixedDrillSettings settings;
    settings.exerciseCount = 100;
    settings.stepCount = c.steps;
    settings.maxDigits = c.digits;
    settings.maxDecimals = c.decimals;
    settings.maxBracketDepth = c.depth;
    settings.askResult = c.result ? 1 : 0;
    // Both layouts use seed 4242, so with and without a key they lay out the same exercises.
    for (const bool key : {true, false}) {
        const Sheet sheet = LayOutMixedSheet({u"四则混合运算练习", 4242u, key},
                                             MixedSheetExercises(settings, 4242u), FixedMeasure());
        ExpectSheetShape(sheet, 100, key, 4242u);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, MixedSheetLayout,
                         testing::Values(MixedCase{"Defaults", 3, 1, 0, 1, true},
                                         MixedCase{"Equations", 6, 3, 2, 2, false},
                                         MixedCase{"LongestExercises", 100, 8, 8, 5, true}),
                         tallix::test::NamedCase());

TEST(MixedSheetLayout, ALongTitleIsSetSmallerWithinTheMargins)
{
    // Thirty repeats make 180 CJK characters, each a whole em under FixedMeasure, which is far too
    // wide for the title size. The first run on the first page is taken to be the title.
    std::u16string title;
    for (int i = 0; i < 30; ++i)
        title += u"四则混合运算";
    mixed::MixedDrillSettings settings;
    const Sheet sheet =
        LayOutMixedSheet({title, 5u, true}, MixedSheetExercises(settings, 5u), FixedMeasure());
    // Default settings are expected to yield ten exercises.
    ExpectSheetShape(sheet, 10, true, 5u);
    EXPECT_LT(sheet.pages.front().texts.front().size, 6.0);
}

struct VerticalCase
{
    std::string name;
    // ops is one letter that picks the single operation to enable, and a and b are the digit
    // counts applied to it.
    std::string ops;
    int a, b;
};

class VerticalSheetLayout : public testing::TestWithParam<VerticalCase>
{
};

// The largest boards: long division of the widest operands, nine nine-digit addends, the widest
// multiplication.
TEST_P(VerticalSheetLayout, KeepsItsShapeAndSpacesRowsEvenly)
{
    const VerticalCase& c = GetParam();
    vertical::VerticalSettings settings;
    settings.exerciseCount = 100;
    // Only the operation named by ops is enabled, and subtraction is always off.
    settings.enableAdd = c.ops == "a";
    settings.enableSub = 0;
    settings.enableMul = c.ops == "m";
    settings.enableDiv = c.ops == "d";
    settings.enableChain = c.ops == "c";
    // a and b are written into every operation's digit settings, so whichever operation is enabled
    // gets them.
    settings.addendDigits = settings.augendDigits = c.a;
    settings.multiplicandDigits = c.a;
    settings.multiplierDigits = c.b;
    settings.dividendDigits = c.a;
    settings.divisorDigits = c.b;
    settings.chainCount = c.a;
    settings.chainDigits = c.b;
    const Sheet sheet = LayOutVerticalSheet({u"竖式计算练习", 99u, true},
                                            VerticalSheetExercises(settings, 99u), FixedMeasure());
    ExpectSheetShape(sheet, 100, true, 99u);
    // The key begins at the first key page; the sheet pages before it must match the key pages
    // after it in number.
    const auto keyStart =
        std::find_if(sheet.pages.begin(), sheet.pages.end(), [](const auto& p) { return p.key; });
    EXPECT_EQ(keyStart - sheet.pages.begin(), sheet.pages.end() - keyStart)
        << "the key repeats the sheet's pages";
    for (const SheetPage& page : sheet.pages) {
        // Each exercise box on a page has exactly one board.
        EXPECT_EQ(page.boards.size(), page.exercises.size());
        // Rows as (top, bottom): one gap between every two rows of a page.
        std::vector<std::pair<double, double>> rows;
        // Boxes are grouped into rows by equal top, assuming a row's boxes come one after another.
        // A row's bottom is its lowest box bottom.
        for (const ExerciseBox& box : page.exercises) {
            if (rows.empty() || rows.back().first != box.top)
                rows.emplace_back(box.top, box.bottom);
            rows.back().second = std::max(rows.back().second, box.bottom);
        }
        // From the third row on, each gap must equal the gap between the first two rows. Pages
        // with fewer than three rows are not checked.
        for (std::size_t r = 2; r < rows.size(); ++r)
            EXPECT_NEAR(rows[r].first - rows[r - 1].second, rows[1].first - rows[0].second, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(LargestBoards, VerticalSheetLayout,
                         testing::Values(VerticalCase{"LongDivision", "d", 5, 5},
                                         VerticalCase{"LongDivisionByOneDigit", "d", 5, 1},
                                         VerticalCase{"ChainAddition", "c", 9, 9},
                                         VerticalCase{"Multiplication", "m", 5, 5},
                                         VerticalCase{"Addition", "a", 9, 9}),
                         tallix::test::NamedCase());

TEST(VerticalSheetLayout, BoardsHoldTheDrillsCellsAndTheKeyFillsThem)
{
    // With the key on, two small exercises are expected to fill one sheet page and one key page.
    const std::vector<SheetExercise> exercises = {{u"845 ÷ 5 = ?", u"169"}, {u"23 × 45 = ?", u"1035"}};
    const Sheet sheet = LayOutVerticalSheet({u"竖式计算练习", 1u, true}, exercises, FixedMeasure());
    ASSERT_EQ(sheet.pages.size(), 2u);
    for (const SheetPage& page : sheet.pages) {
        ASSERT_EQ(page.boards.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            // Building a board from the exercise text with an empty board string gives the cells
            // the layout must carry on both pages. Only the filled flag tells a key page apart.
            vertical::VerticalBoard board;
            board.Build(exercises[i].text, vertical::EmptyBoardString());
            EXPECT_EQ(page.boards[i].cells, board.Cells());
            EXPECT_EQ(page.boards[i].filled, page.key);
        }
    }
}

} // namespace
