// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/reportlist/ReportList.h"

#include "platform/DisplayScale.h"

#include <QEvent>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>

namespace tallix::platform {

// The constructor sets the look every report list shares. It uses fixed-size sections that only
// SetColumnWidth and the row code change, full-row single selection, and no editing in place, so
// texts change only through SetCellText.
ReportList::ReportList(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With a minimum section size of 0, a small design width is shown as given instead of being
    // raised to the header's default minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);

    // The selection stays as visible when another control has the focus.
    QPalette colours = palette();
    // Only Highlight and HighlightedText are copied into the inactive group; every other role
    // keeps its own inactive colour.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);

    connect(this, &QTableWidget::itemSelectionChanged, this, &ReportList::SelectedRowChanged);
}

int ReportList::InsertColumn(int column, const QString& title, int width)
{
    // Out-of-range positions are clamped. With 4 columns, -3 inserts at 0 and 99 inserts at 4; the
    // returned index is where the column really went.
    column = qBound(0, column, columnCount());
    insertColumn(column);
    // m_designWidths runs parallel to the columns. The slot must exist before SetColumnWidth,
    // which refuses indices past columnCount(); the 0 placed here is overwritten there.
    m_designWidths.insert(column, 0);
    setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    // Existing rows get an item in the new column, so CellItem finds an item for every cell inside
    // the list.
    for (int row = 0; row < rowCount(); ++row)
        setItem(row, column, new QTableWidgetItem);
    SetColumnWidth(column, width);
    return column;
}

void ReportList::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= columnCount())
        return;
    // A negative width is stored as 0, which ApplyColumnWidth treats as hidden. The stored value
    // stays in design pixels and is converted only when applied.
    m_designWidths[column] = qMax(0, width);
    ApplyColumnWidth(column);
}

void ReportList::ApplyColumnWidth(int column)
{
    // value() gives 0 for a missing index, which hides the column.
    const int width = m_designWidths.value(column);
    setColumnHidden(column, width <= 0);
    if (width > 0)
        setColumnWidth(column, ToLogical(width));
}

int ReportList::ColumnWidth(int column) const
{
    // A hidden column reads as width 0, matching the rule that width 0 hides.
    if (column < 0 || column >= columnCount() || isColumnHidden(column))
        return 0;
    return m_designWidths.value(column);
}

void ReportList::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    // Only a font change rescales; every other event just goes to the base class.
    if (event->type() != QEvent::FontChange)
        return;
    // Reapplying each stored design width recomputes the shown widths at the new scale. Row
    // heights use the same font height plus 6 pixels as InsertRow, so older and newer rows match.
    for (int column = 0; column < columnCount(); ++column)
        ApplyColumnWidth(column);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, fontMetrics().height() + 6);
}

int ReportList::InsertRow(int row, const QString& firstCell)
{
    row = qBound(0, row, rowCount());
    insertRow(row);
    // Every cell gets an item at once, so texts and colours can be set without checks later.
    for (int column = 0; column < columnCount(); ++column)
        setItem(row, column, new QTableWidgetItem(column == 0 ? firstCell : QString()));
    setRowHeight(row, fontMetrics().height() + 6);
    return row;
}

bool ReportList::RemoveAllRows()
{
    // Deletes every row and its items but keeps the columns and their design widths. It always
    // reports success.
    setRowCount(0);
    return true;
}

QTableWidgetItem* ReportList::CellItem(int row, int column) const
{
    // Every public cell accessor goes through this bounds check, so out-of-range cells are ignored
    // on write and read as empty.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return item(row, column);
}

bool ReportList::SetCellText(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = CellItem(row, column);
    if (cell == nullptr)
        return false;
    cell->setText(text);
    return true;
}

bool ReportList::SetCellText(int row, int column, int value)
{
    return SetCellText(row, column, QString::number(value));
}

QString ReportList::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = CellItem(row, column);
    return cell == nullptr ? QString() : cell->text();
}

void ReportList::SetCellTextColor(int row, int column, const QColor& color)
{
    if (QTableWidgetItem* cell = CellItem(row, column))
        cell->setForeground(color);
}

QColor ReportList::CellTextColor(int row, int column) const
{
    const QTableWidgetItem* cell = CellItem(row, column);
    // A cell whose foreground was never set holds a NoBrush brush; it reports the palette's Text
    // colour instead of that brush's colour.
    if (cell == nullptr || cell->foreground().style() == Qt::NoBrush)
        return palette().color(QPalette::Text);
    return cell->foreground().color();
}

void ReportList::SetColumnTextColor(int column, const QColor& color)
{
    for (int row = 0; row < rowCount(); ++row)
        SetCellTextColor(row, column, color);
    viewport()->update();
}

bool ReportList::SelectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // The first visible column carries the focus rectangle, as a report list's first column does.
    int column = 0;
    // Hidden columns are skipped. For example, with column 0 at width 0 and column 1 visible, the
    // current cell becomes (row, 1).
    while (column < columnCount() && isColumnHidden(column))
        ++column;
    // When every column is hidden, the loop stops at columnCount() and column 0 is used.
    // ClearAndSelect with Rows replaces any earlier selection by the whole row.
    setCurrentCell(row, column < columnCount() ? column : 0,
                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item(row, column < columnCount() ? column : 0), QAbstractItemView::EnsureVisible);
    return true;
}

void ReportList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Restoring the saved horizontal value after the base scroll leaves only the vertical position
    // changed.
    const int across = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(across);
}

void ReportList::ClearSelectedRow()
{
    clearSelection();
}

int ReportList::SelectedRow() const
{
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    // With full-row selection every selected index lies in one row, so the first index's row is
    // the answer.
    return cells.isEmpty() ? -1 : cells.first().row();
}

} // namespace tallix::platform
