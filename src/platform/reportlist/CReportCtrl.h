#pragma once

// A report list as the drills use it: rows of text cells under columns of fixed width, without
// a header, with grid lines, single full-row selection that stays visible when the list loses
// the focus, a text and a background colour per cell, and columns of width 0 that are hidden.
// The drills keep their exercise rows in it (mark, number, exercise, answer, pupil's answer,
// status), so the cell texts are the data and the list is never edited by the user directly.

#include <QColor>
#include <QString>
#include <QTableWidget>

#include <vector>

namespace tallix {

class CReportCtrl : public QTableWidget
{
    Q_OBJECT
public:
    explicit CReportCtrl(QWidget* parent = nullptr);

    // Columns. A width of 0 hides the column; its cells keep their texts.
    int InsertColumn(int column, const QString& title, int width);
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    int GetColumnCount() const { return columnCount(); }

    // Rows. A new row has an empty text in every cell and the list's default colours.
    int InsertItem(int row, const QString& firstCell = QString());
    bool DeleteAllItems();
    int GetItemCount() const { return rowCount(); }

    // Cell texts; a cell outside the list reads as empty and is not written.
    bool SetItemText(int row, int column, const QString& text);
    // The number printed as "%d".
    bool SetItemText(int row, int column, int value);
    QString GetItemText(int row, int column) const;

    // Colours of one cell, and of all cells of a row from per-column tables (missing entries
    // keep the defaults).
    void SetItemTextColor(int row, int column, const QColor& color);
    void SetItemBkColor(int row, int column, const QColor& color);
    QColor GetItemTextColor(int row, int column) const;
    QColor GetItemBkColor(int row, int column) const;
    void SetRowColors(int row, const std::vector<QColor>& textColors, const std::vector<QColor>& backgroundColors);
    // Gives one column of every row this text colour and redraws.
    void SetColumnTextColor(int column, const QColor& color);

    // Selects and focuses the row and scrolls it into view; the change is announced through
    // ItemChanged before this returns. Returns false for a row outside the list.
    bool SelectItem(int row);
    // Clears the selection (announced like any other change).
    void ClearSelectedItem();
    // The selected row, or -1.
    int GetSelectedItem() const;

signals:
    // The selection changed (by a click, a key or SelectItem); emitted synchronously.
    void ItemChanged();

private:
    QTableWidgetItem* CellItem(int row, int column) const;
};

} // namespace tallix
