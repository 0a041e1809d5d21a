// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A report list as the drills use it: rows of text cells under columns of fixed width, without
// a header, with grid lines, single full-row selection that stays visible when the list loses
// the focus, a text colour per cell, and columns of width 0 that are hidden.
// The drills keep their exercise rows in it (mark, number, exercise, answer, pupil's answer,
// status), so the cell texts are the data and the list is never edited by the user directly.

#include <QColor>
#include <QString>
#include <QTableWidget>

namespace tallix::platform {

class ReportList : public QTableWidget
{
    Q_OBJECT
public:
    explicit ReportList(QWidget* parent = nullptr);

    // Columns. A width of 0 hides the column; its cells keep their texts. Widths are in design
    // pixels (DisplayScale.h); the list shows them at the current scale.
    int InsertColumn(int column, const QString& title, int width);
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    int ColumnCount() const { return columnCount(); }

    // Rows. A new row has an empty text in every cell and the list's default colours.
    int InsertRow(int row, const QString& firstCell = QString());
    bool RemoveAllRows();
    int RowCount() const { return rowCount(); }

    // Cell texts; a cell outside the list reads as empty and is not written.
    bool SetCellText(int row, int column, const QString& text);
    // The number printed as "%d".
    bool SetCellText(int row, int column, int value);
    QString CellText(int row, int column) const;

    // The text colour of one cell.
    void SetCellTextColor(int row, int column, const QColor& color);
    QColor CellTextColor(int row, int column) const;
    // Gives one column of every row this text colour and redraws.
    void SetColumnTextColor(int column, const QColor& color);

    // Selects and focuses the row and scrolls it into view; the change is announced through
    // SelectedRowChanged before this returns. Returns false for a row outside the list.
    bool SelectRow(int row);
    // Clears the selection (announced like any other change).
    void ClearSelectedRow();
    // The selected row, or -1.
    int SelectedRow() const;

    // A report list scrolls only vertically to bring a cell into view: a clicked cell of a column
    // wider than the list would otherwise pull the narrow columns out of sight.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    // The selection changed (by a click, a key or SelectRow); emitted synchronously.
    void SelectedRowChanged();

protected:
    // A placed list follows the scale through its font: widths and row heights follow it.
    void changeEvent(QEvent* event) override;

private:
    QTableWidgetItem* CellItem(int row, int column) const;
    void ApplyColumnWidth(int column);

    QList<int> m_designWidths;
};

} // namespace tallix::platform
