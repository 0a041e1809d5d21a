// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// How the vertical drill reads: every character in its column on the board for the largest
// exercises of every operation, revealed or worked, the score and the statistics in their areas,
// readable contrast of every text on its fill, the true minus, and the short writing-in of a
// judged working's mark that never holds input back.

#include "VerticalScreenFixture.h"
#include "drills/common/screen/DrillPanel.h"
#include "drills/vertical/screen/VerticalBoardPainter.h"
#include "platform/Contrast.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "support/MarkContrast.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <map>

namespace tallix::test {
namespace {

std::string Describe(const std::vector<platform::PlacedText>& texts)
{
    std::string out;
    for (const platform::PlacedText& t : texts) {
        out += QStringLiteral("\"%1\" (%2,%3 %4x%5) in (%6,%7 %8x%9); ")
                   .arg(t.text)
                   .arg(t.bounds.x())
                   .arg(t.bounds.y())
                   .arg(t.bounds.width())
                   .arg(t.bounds.height())
                   .arg(t.area.x())
                   .arg(t.area.y())
                   .arg(t.area.width())
                   .arg(t.area.height())
                   .toStdString();
    }
    return out;
}

// One operation at its widest numbers, twenty exercises.
VerticalSettings Widest(int operation, int multiplicandDigits = 5)
{
    VerticalSettings s;
    s.exerciseCount = 20;
    s.enableAdd = operation == 0;
    s.enableSub = operation == 1;
    s.enableMul = operation == 2;
    s.enableDiv = operation == 3;
    s.enableChain = operation == 4;
    s.augendDigits = s.addendDigits = s.minuendDigits = s.subtrahendDigits = kWideDigitsRange.high;
    s.multiplicandDigits = multiplicandDigits;
    s.multiplierDigits = std::min(kNarrowDigitsRange.high, kMaxMultiplicationWidths - multiplicandDigits);
    s.dividendDigits = s.divisorDigits = kNarrowDigitsRange.high;
    s.chainCount = kChainCountRange.high;
    s.chainDigits = kWideDigitsRange.high;
    return s;
}

using VerticalReadingTest = VerticalScreenFixture;

TEST_F(VerticalReadingTest, EveryTextStaysInItsAreaForTheWidestExercises)
{
    const struct
    {
        int operation;
        int multiplicandDigits;
    } cases[] = {{0, 5}, {1, 5}, {2, 5}, {2, 9}, {3, 5}, {4, 5}};
    for (const auto& c : cases) {
        OpenAndStart(Widest(c.operation, c.multiplicandDigits));
        m_screen->SetElapsed(5999);
        for (int row = 0; row < 20; ++row) {
            m_screen->List()->SelectRow(row);
            // Every box shows a digit once the answer is shown.
            m_screen->Button(VerticalDrillScreen::kShowAnswerId)->click();
            platform::TextPlacementLog log;
            m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
            EXPECT_GT(log.Placed().size(), 6u);
            EXPECT_TRUE(log.Overflowing().empty())
                << "operation " << c.operation << " row " << row << ": " << Describe(log.Overflowing());
        }
        // Ended, with the score over the board.
        m_screen->Button(VerticalDrillScreen::kStartId)->click();
        ASSERT_NE(m_screen->Session().Percent(), -1);
        platform::TextPlacementLog log;
        m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
        EXPECT_TRUE(log.Overflowing().empty()) << Describe(log.Overflowing());
        Close();
    }
}

TEST_F(VerticalReadingTest, SubtractionShowsTheTrueMinus)
{
    OpenAndStart(Only(false, true, false, false, false));
    platform::TextPlacementLog log;
    m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
    const auto& placed = log.Placed();
    EXPECT_EQ(std::count_if(placed.begin(), placed.end(),
                            [](const platform::PlacedText& p) { return p.text == QString(QChar(0x2212)); }),
              1);
    EXPECT_EQ(std::count_if(placed.begin(), placed.end(),
                            [](const platform::PlacedText& p) { return p.text == QStringLiteral("-"); }),
              0);
}

TEST_F(VerticalReadingTest, EveryTextReadsOnItsFill)
{
    const QImage background = LoadResourcePicture(Picture::VerticalDrillBackground);
    ASSERT_FALSE(background.isNull());
    OpenAndStart(Widest(3));
    // The lowest contrast of an ink over the background under every character of the board and
    // over the statistics panel.
    auto lowestOnBackground = [&](const QColor& ink, const std::vector<QRect>& areas) {
        double lowest = 21.0;
        for (const QRect& area : areas)
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    lowest = std::min(lowest, platform::ContrastRatio(ink, background.pixelColor(x, y)));
        return lowest;
    };
    std::vector<QRect> fixedCells;
    for (const BoardCell& cell : m_screen->Board().Cells()) {
        if (cell.kind == CellKind::Fixed) {
            const CellRect r = VerticalBoardLayout::RectOf(cell);
            fixedCells.emplace_back(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        }
    }
    ASSERT_FALSE(fixedCells.empty());
    // An input box's own fill, read from the canvas beside its digit.
    const BoardCell* box = nullptr;
    for (const BoardCell& cell : m_screen->Board().Cells())
        box = box == nullptr && cell.kind == CellKind::Input ? &cell : box;
    ASSERT_NE(box, nullptr);
    const CellRect r = VerticalBoardLayout::RectOf(*box);
    const QColor boxFill = m_screen->Canvas().pixelColor(r.left + 4, r.top + 4);
    EXPECT_EQ(boxFill, VerticalBoardPainter::kBoxFill);

    const struct
    {
        const char* what;
        double contrast;
    } cases[] = {
        {"operand digits", lowestOnBackground(Qt::black, fixedCells)},
        {"statistics", lowestOnBackground(Qt::black, {VerticalBoardPainter::kStatisticsArea})},
        {"score", lowestOnBackground(drills::kTextRed, {QRect(10, 9, 250, 110)})},
        {"entered digit", platform::ContrastRatio(VerticalBoardPainter::kEntryBlue, boxFill)},
        {"revealed right digit", platform::ContrastRatio(VerticalBoardPainter::kEntryBlue, boxFill)},
        {"revealed wrong digit", platform::ContrastRatio(VerticalBoardPainter::kWrongDigitRed, boxFill)},
    };
    for (const auto& c : cases)
        EXPECT_GE(c.contrast, 4.5) << c.what;
}

int CountRed(const QImage& canvas)
{
    int count = 0;
    for (int y = 9; y < 688; ++y)
        for (int x = 10; x < 545; ++x)
            count += (canvas.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
    return count;
}

TEST_F(VerticalReadingTest, AJudgedWorkingsMarkIsWrittenInQuicklyWithoutHoldingInput)
{
    OpenAndStart(Only(true, false, false, false, false));
    // Instant pauses (the tests' own) leave the whole cross at once.
    WorkWithKeypad(true);
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    ASSERT_EQ(Status(), QStringLiteral("-1"));
    EXPECT_FALSE(m_screen->IsFeedbackRunning());
    EXPECT_GT(CountRed(m_screen->Canvas()), 800);

    platform::PauseHelper::SetInstantPauses(false);
    ClickCell(InputCells().front());
    PressDigit(ExpectedAt(InputCells().front()) - u'0');
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    ASSERT_EQ(Status(), QStringLiteral("1"));
    EXPECT_TRUE(m_screen->IsFeedbackRunning());
    const int early = CountRed(m_screen->Canvas());
    // Nothing waits for it: the next exercise is a page key away at once.
    QTest::keyClick(m_screen, Qt::Key_PageDown);
    EXPECT_EQ(Row(), 1);
    EXPECT_FALSE(m_screen->IsFeedbackRunning());
    m_screen->List()->SelectRow(0);
    ASSERT_EQ(Row(), 0);
    const int whole = CountRed(m_screen->Canvas());
    EXPECT_LT(early, whole / 2);
    EXPECT_GT(whole, 1500);

    // Left to itself it ends within its quarter second.
    m_screen->List()->SelectRow(1);
    WorkWithKeypad();
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    EXPECT_TRUE(m_screen->IsFeedbackRunning());
    QThread::msleep(drills::MarkAnimation::kDurationMs + 20);
    m_screen->RunFeedbackFrame();
    platform::PauseHelper::SetInstantPauses(true);
    EXPECT_FALSE(m_screen->IsFeedbackRunning());
    EXPECT_GT(CountRed(m_screen->Canvas()), 1500);
}

TEST(VerticalMarkReading, EveryDigitUnderTheTickOrCrossKeepsItsColourAndItsBackground)
{
    // Worked boards whose digits the marks cross: operand digits in black, the pupil's in blue.
    const struct
    {
        const char16_t* text;
        RowStatus status;
    } cases[] = {
        {u"4567 × 89 = ?", RowStatus::Solved},   {u"4567 × 89 = ?", RowStatus::Wrong},
        {u"8046 + 5978 = ?", RowStatus::Solved}, {u"8046 + 5978 = ?", RowStatus::Wrong},
        {u"845 ÷ 5 = ?", RowStatus::Solved},     {u"845 ÷ 5 = ?", RowStatus::Wrong},
    };
    const VerticalBoardPainter painter;
    // How many ink pixels each mark crosses, by ink, over all cases: both marks must cross both
    // inks somewhere, or the cases would prove nothing.
    std::map<std::pair<int, QRgb>, int> crossed;
    for (const auto& c : cases) {
        const std::string what = QString::fromUtf16(c.text).toStdString() + " status " +
                                 std::to_string(static_cast<int>(c.status));
        VerticalBoard board;
        ASSERT_EQ(board.Build(c.text, EmptyBoardString()), LayoutProblem::None) << what;
        VerticalExercise row{c.text};
        row.expected = board.Expected();
        row.entries = board.Expected();
        if (c.status == RowStatus::Wrong) {
            // One digit written wrong, the rest right.
            const auto first = row.entries.find_first_not_of(kNoDigit);
            row.entries[first] =
                row.entries[first] == u'9' ? u'0' : static_cast<char16_t>(row.entries[first] + 1);
        }
        QImage unmarked;
        QImage marked;
        row.status = RowStatus::Open;
        painter.Paint(unmarked, board, &row, {}, -1);
        row.status = c.status;
        painter.Paint(marked, board, &row, {}, -1);
        // The digits' cells; the rules are no digits.
        std::vector<QRect> digitCells;
        for (const BoardCell& cell : board.Cells()) {
            const CellRect r = VerticalBoardLayout::RectOf(cell);
            if (cell.kind == CellKind::Input ||
                (cell.kind == CellKind::Fixed && cell.ch >= u'0' && cell.ch <= u'9'))
                digitCells.emplace_back(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        }
        for (const QColor& ink : {QColor(Qt::black), VerticalBoardPainter::kEntryBlue}) {
            const InkUnderMark measured = MeasureInkUnderMark(unmarked, marked, ink, digitCells);
            crossed[{static_cast<int>(c.status), ink.rgb()}] += measured.inkPixels;
            EXPECT_EQ(measured.changedInk, 0) << what << " ink " << ink.name().toStdString();
            EXPECT_GE(measured.lowestRing, platform::kReadableContrast)
                << what << " ink " << ink.name().toStdString();
        }
    }
    for (const RowStatus status : {RowStatus::Solved, RowStatus::Wrong})
        for (const QColor& ink : {QColor(Qt::black), VerticalBoardPainter::kEntryBlue})
            EXPECT_GT((crossed[{static_cast<int>(status), ink.rgb()}]), 20)
                << "status " << static_cast<int>(status) << " ink " << ink.name().toStdString();
}

} // namespace
} // namespace tallix::test
