// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The report list: hidden header, grid, full-row single selection, cell texts and colours,
// hidden columns and the synchronous selection notice the drills rely on.

#include "platform/reportlist/ReportList.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tallix::platform;

namespace tallix {
namespace {

// Tests of ReportList as a table widget. The fixture builds six columns, three of them zero width,
// and three rows with texts in columns 1 to 3. Each test checks look, column hiding, cell access,
// colours or selection against that starting state. The selection tests read SelectedRow inside a
// SelectedRowChanged handler, which only works if the signal is sent before SelectRow or
// ClearSelectedRow returns. The last two tests show the widget and wait until it is exposed,
// because item rectangles and clicks only make sense once it is laid out.
class ReportListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_list.resize(400, 200);
        // Column 2, at 600, is wider than the 400-pixel widget. Columns 3 to 5 get width 0, which
        // hides them.
        const int widths[6] = {50, 50, 600, 0, 0, 0};
        for (int column = 0; column < 6; ++column)
            m_list.InsertColumn(column, QString(), widths[column]);
        for (int row = 0; row < 3; ++row) {
            m_list.InsertRow(row);
            // Column 1 uses the int overload: row 0 gets 1, which reads back as the text "1".
            m_list.SetCellText(row, 1, row + 1);
            m_list.SetCellText(row, 2, QStringLiteral("%1 + 1 = ? ").arg(row));
            // Column 3 is hidden but still receives a text, which the zero-width test reads back.
            m_list.SetCellText(row, 3, QString::number(row + 1));
        }
    }

    ReportList m_list;
};

TEST_F(ReportListTest, LooksLikeAReportListWithoutHeader)
{
    EXPECT_TRUE(m_list.horizontalHeader()->isHidden());
    EXPECT_TRUE(m_list.verticalHeader()->isHidden());
    EXPECT_TRUE(m_list.showGrid());
    EXPECT_EQ(m_list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(m_list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(m_list.editTriggers(), QAbstractItemView::NoEditTriggers);
    // The selection keeps its colour when the list loses the focus.
    EXPECT_EQ(m_list.palette().color(QPalette::Inactive, QPalette::Highlight),
              m_list.palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(ReportListTest, ZeroWidthColumnsAreHiddenButKeepTheirTexts)
{
    EXPECT_EQ(m_list.ColumnCount(), 6);
    const int expected[6] = {50, 50, 600, 0, 0, 0};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(m_list.ColumnWidth(column), expected[column]) << column;
        EXPECT_EQ(m_list.isColumnHidden(column), expected[column] == 0) << column;
    }
    EXPECT_EQ(m_list.CellText(2, 3), QStringLiteral("3"));
    // Giving a hidden column a nonzero width shows it again.
    m_list.SetColumnWidth(3, 40);
    EXPECT_FALSE(m_list.isColumnHidden(3));
    EXPECT_EQ(m_list.ColumnWidth(3), 40);
}

TEST_F(ReportListTest, CellTextsNumbersAndOutOfRangeCells)
{
    EXPECT_EQ(m_list.RowCount(), 3);
    EXPECT_EQ(m_list.CellText(0, 0), QString());
    EXPECT_EQ(m_list.CellText(1, 1), QStringLiteral("2"));
    // Negative numbers keep their minus sign in the text.
    EXPECT_TRUE(m_list.SetCellText(0, 1, -12));
    EXPECT_EQ(m_list.CellText(0, 1), QStringLiteral("-12"));
    // Row 3 and column 6 are each one past the end, so SetCellText returns false.
    EXPECT_FALSE(m_list.SetCellText(3, 0, QStringLiteral("x")));
    EXPECT_FALSE(m_list.SetCellText(0, 6, QStringLiteral("x")));
    // Reads outside the table give an empty string instead of failing.
    EXPECT_EQ(m_list.CellText(-1, 0), QString());
    EXPECT_EQ(m_list.CellText(0, 9), QString());

    // A row inserted in the middle moves the later rows down and starts empty.
    EXPECT_EQ(m_list.InsertRow(1, QStringLiteral("√")), 1);
    EXPECT_EQ(m_list.CellText(1, 0), QStringLiteral("√"));
    EXPECT_EQ(m_list.CellText(1, 1), QString());
    EXPECT_EQ(m_list.CellText(2, 1), QStringLiteral("2"));

    // RemoveAllRows removes only the rows; all six columns remain.
    EXPECT_TRUE(m_list.RemoveAllRows());
    EXPECT_EQ(m_list.RowCount(), 0);
    EXPECT_EQ(m_list.ColumnCount(), 6);
}

TEST_F(ReportListTest, PerCellColoursStartAtTheWindowColours)
{
    const QColor text = m_list.palette().color(QPalette::Text);
    // A cell with no colour of its own reports the palette's Text colour.
    EXPECT_EQ(m_list.CellTextColor(1, 2), text);

    m_list.SetCellTextColor(1, 2, Qt::blue);
    EXPECT_EQ(m_list.CellTextColor(1, 2), QColor(Qt::blue));
    EXPECT_EQ(m_list.CellTextColor(1, 1), text);

    // A column colour reaches every existing row and the item's own foreground as well, so the
    // painted text agrees with CellTextColor.
    m_list.SetColumnTextColor(0, Qt::red);
    for (int row = 0; row < m_list.RowCount(); ++row)
        EXPECT_EQ(m_list.CellTextColor(row, 0), QColor(Qt::red)) << row;
    EXPECT_EQ(m_list.item(0, 0)->foreground().color(), QColor(Qt::red));
}

TEST_F(ReportListTest, SelectionIsAnnouncedBeforeSelectItemReturns)
{
    EXPECT_EQ(m_list.SelectedRow(), -1);
    // -2 is a value neither SelectedRow nor the handler produces, so any change proves the handler
    // ran.
    int seenDuringCall = -2;
    QObject::connect(&m_list, &ReportList::SelectedRowChanged,
                     [&] { seenDuringCall = m_list.SelectedRow(); });
    EXPECT_TRUE(m_list.SelectRow(2));
    EXPECT_EQ(seenDuringCall, 2);
    EXPECT_EQ(m_list.SelectedRow(), 2);
    EXPECT_EQ(m_list.currentRow(), 2);
    // The whole row is selected, hidden columns included.
    EXPECT_TRUE(m_list.selectionModel()->isRowSelected(2, QModelIndex()));

    // Row 3 does not exist, so SelectRow returns false and the earlier selection stays.
    EXPECT_FALSE(m_list.SelectRow(3));
    EXPECT_EQ(m_list.SelectedRow(), 2);

    m_list.ClearSelectedRow();
    // ClearSelectedRow also sends the signal, and by then SelectedRow already reads -1.
    EXPECT_EQ(seenDuringCall, -1);
    EXPECT_EQ(m_list.SelectedRow(), -1);
}

TEST_F(ReportListTest, ClickingARowSelectsItAlone)
{
    m_list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    QSignalSpy changes(&m_list, &ReportList::SelectedRowChanged);
    // SelectRow(0) and the click below each send the signal at least once, hence the count of at
    // least two.
    m_list.SelectRow(0);
    const QRect second = m_list.visualItemRect(m_list.item(1, 1));
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(m_list.SelectedRow(), 1);
    // With single selection, the click replaces row 0 instead of adding to it.
    EXPECT_EQ(m_list.selectionModel()->selectedRows().size(), 1);
    EXPECT_GE(changes.count(), 2);
}

TEST_F(ReportListTest, SelectingARowFarDownScrollsItIntoView)
{
    // 57 more rows make 60, far more than the 200-pixel-high widget shows, so row 55 starts out of
    // view.
    for (int row = 3; row < 60; ++row)
        m_list.InsertRow(row);
    m_list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    m_list.SelectRow(55);
    const QRect cell = m_list.visualItemRect(m_list.item(55, 1));
    // The whole cell rectangle must lie inside the viewport, not just overlap it.
    EXPECT_TRUE(m_list.viewport()->rect().contains(cell)) << cell.y();
}

} // namespace
} // namespace tallix
