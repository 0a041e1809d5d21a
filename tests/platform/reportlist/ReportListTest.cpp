// The report list: hidden header, grid, full-row single selection, cell texts and colours,
// hidden columns and the synchronous selection notice the drills rely on.

#include "platform/reportlist/CReportCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tallix {
namespace {

class ReportListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_list.resize(400, 200);
        const int widths[6] = {50, 50, 600, 0, 0, 0};
        for (int column = 0; column < 6; ++column)
            m_list.InsertColumn(column, QString(), widths[column]);
        for (int row = 0; row < 3; ++row) {
            m_list.InsertItem(row);
            m_list.SetItemText(row, 1, row + 1);
            m_list.SetItemText(row, 2, QStringLiteral("%1 + 1 = ? ").arg(row));
            m_list.SetItemText(row, 3, QString::number(row + 1));
        }
    }

    CReportCtrl m_list;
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
    EXPECT_EQ(m_list.GetColumnCount(), 6);
    const int expected[6] = {50, 50, 600, 0, 0, 0};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(m_list.GetColumnWidth(column), expected[column]) << column;
        EXPECT_EQ(m_list.isColumnHidden(column), expected[column] == 0) << column;
    }
    EXPECT_EQ(m_list.GetItemText(2, 3), QStringLiteral("3"));
    m_list.SetColumnWidth(3, 40);
    EXPECT_FALSE(m_list.isColumnHidden(3));
    EXPECT_EQ(m_list.GetColumnWidth(3), 40);
}

TEST_F(ReportListTest, CellTextsNumbersAndOutOfRangeCells)
{
    EXPECT_EQ(m_list.GetItemCount(), 3);
    EXPECT_EQ(m_list.GetItemText(0, 0), QString());
    EXPECT_EQ(m_list.GetItemText(1, 1), QStringLiteral("2"));
    EXPECT_TRUE(m_list.SetItemText(0, 1, -12));
    EXPECT_EQ(m_list.GetItemText(0, 1), QStringLiteral("-12"));
    EXPECT_FALSE(m_list.SetItemText(3, 0, QStringLiteral("x")));
    EXPECT_FALSE(m_list.SetItemText(0, 6, QStringLiteral("x")));
    EXPECT_EQ(m_list.GetItemText(-1, 0), QString());
    EXPECT_EQ(m_list.GetItemText(0, 9), QString());

    // A row inserted in the middle moves the later rows down and starts empty.
    EXPECT_EQ(m_list.InsertItem(1, QStringLiteral("√")), 1);
    EXPECT_EQ(m_list.GetItemText(1, 0), QStringLiteral("√"));
    EXPECT_EQ(m_list.GetItemText(1, 1), QString());
    EXPECT_EQ(m_list.GetItemText(2, 1), QStringLiteral("2"));

    EXPECT_TRUE(m_list.DeleteAllItems());
    EXPECT_EQ(m_list.GetItemCount(), 0);
    EXPECT_EQ(m_list.GetColumnCount(), 6);
}

TEST_F(ReportListTest, PerCellColoursStartAtTheWindowColours)
{
    const QColor text = m_list.palette().color(QPalette::Text);
    const QColor window = m_list.palette().color(QPalette::Base);
    EXPECT_EQ(m_list.GetItemTextColor(1, 2), text);
    EXPECT_EQ(m_list.GetItemBkColor(1, 2), window);

    m_list.SetItemTextColor(1, 2, Qt::blue);
    m_list.SetItemBkColor(1, 2, Qt::yellow);
    EXPECT_EQ(m_list.GetItemTextColor(1, 2), QColor(Qt::blue));
    EXPECT_EQ(m_list.GetItemBkColor(1, 2), QColor(Qt::yellow));
    EXPECT_EQ(m_list.GetItemTextColor(1, 1), text);

    m_list.SetRowColors(2, {QColor(Qt::green), QColor()}, {QColor(), QColor(Qt::gray)});
    EXPECT_EQ(m_list.GetItemTextColor(2, 0), QColor(Qt::green));
    EXPECT_EQ(m_list.GetItemTextColor(2, 1), text);
    EXPECT_EQ(m_list.GetItemBkColor(2, 0), window);
    EXPECT_EQ(m_list.GetItemBkColor(2, 1), QColor(Qt::gray));

    m_list.SetColumnTextColor(0, Qt::red);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        EXPECT_EQ(m_list.GetItemTextColor(row, 0), QColor(Qt::red)) << row;
    EXPECT_EQ(m_list.item(0, 0)->foreground().color(), QColor(Qt::red));
}

TEST_F(ReportListTest, SelectionIsAnnouncedBeforeSelectItemReturns)
{
    EXPECT_EQ(m_list.GetSelectedItem(), -1);
    int seenDuringCall = -2;
    QObject::connect(&m_list, &CReportCtrl::ItemChanged, [&] { seenDuringCall = m_list.GetSelectedItem(); });
    EXPECT_TRUE(m_list.SelectItem(2));
    EXPECT_EQ(seenDuringCall, 2);
    EXPECT_EQ(m_list.GetSelectedItem(), 2);
    EXPECT_EQ(m_list.currentRow(), 2);
    // The whole row is selected, hidden columns included.
    EXPECT_TRUE(m_list.selectionModel()->isRowSelected(2, QModelIndex()));

    EXPECT_FALSE(m_list.SelectItem(3));
    EXPECT_EQ(m_list.GetSelectedItem(), 2);

    m_list.ClearSelectedItem();
    EXPECT_EQ(seenDuringCall, -1);
    EXPECT_EQ(m_list.GetSelectedItem(), -1);
}

TEST_F(ReportListTest, ClickingARowSelectsItAlone)
{
    m_list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    QSignalSpy changes(&m_list, &CReportCtrl::ItemChanged);
    m_list.SelectItem(0);
    const QRect second = m_list.visualItemRect(m_list.item(1, 1));
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(m_list.GetSelectedItem(), 1);
    EXPECT_EQ(m_list.selectionModel()->selectedRows().size(), 1);
    EXPECT_GE(changes.count(), 2);
}

TEST_F(ReportListTest, SelectingARowFarDownScrollsItIntoView)
{
    for (int row = 3; row < 60; ++row)
        m_list.InsertItem(row);
    m_list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    m_list.SelectItem(55);
    const QRect cell = m_list.visualItemRect(m_list.item(55, 1));
    EXPECT_TRUE(m_list.viewport()->rect().contains(cell)) << cell.y();
}

} // namespace
} // namespace tallix

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
