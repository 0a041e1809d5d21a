// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The pupils' panel the menu's chip opens, in the look of the message panels: a row per pupil
// (the name, which picks that pupil, then 改名 and 删除), and 添加 and 关闭 below. Names are typed
// into a second small panel that stays open with the reason when a name is refused. Removing asks
// first (No is the default). Both panels go to a test responder instead of showing, when one is
// set; it works their real controls.

#include "platform/MessagePanel.h"

#include <QDialog>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tallix::platform {

// What the panel asks of whoever keeps the pupils. A change returns an empty text when it was
// made, else why not, in words for a child.
struct PupilActions
{
    std::function<QStringList()> pupils;
    std::function<QString()> chosen;
    std::function<QString(const QString& name)> choose;
    std::function<QString(const QString& name)> add;
    std::function<QString(const QString& from, const QString& to)> rename;
    std::function<QString(const QString& name)> remove;
};

// A panel framed like a message panel, laid out in design pixels and shown at the design scale,
// centred over an area of its owner.
class FramedPanel : public QDialog
{
    Q_OBJECT
public:
    const QString& Caption() const { return m_caption; }

protected:
    FramedPanel(QWidget* owner, const QRect& area, const PanelLook& look, const QString& caption);
    // Gives the panel its size and stands it over the owner's area again.
    void SetDesignSize(const QSize& size);
    QPushButton* AddPanelButton(const QString& text, const QRect& place, QWidget* parent = nullptr);
    QWidget* Owner() const { return m_owner; }
    const QRect& Area() const { return m_area; }
    const PanelLook& Look() const { return m_look; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_owner;
    QRect m_area;
    PanelLook m_look;
    QString m_caption;
    QSize m_designSize;
    QPixmap m_behind; // the owner's pixels behind the rounded corners
};

class NameEntryPanel final : public FramedPanel
{
    Q_OBJECT
public:
    // `take` is asked when OK is pressed: an empty answer closes the panel, any other stays on it.
    NameEntryPanel(QWidget* owner, const QRect& area, const PanelLook& look, const QString& caption,
                   const QString& name, std::function<QString(const QString&)> take);

    QLineEdit* Entry() const { return m_entry; }
    QLabel* RefusalNote() const { return m_note; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Shows the panel modally (or hands it to the responder); true when a name was taken.
    bool Run();
    static void SetResponder(std::function<void(NameEntryPanel&)> responder);

private:
    void TryName();

    std::function<QString(const QString&)> m_take;
    QLineEdit* m_entry = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class PupilPanel final : public FramedPanel
{
    Q_OBJECT
public:
    PupilPanel(QWidget* owner, const QRect& area, const PanelLook& look, PupilActions actions);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // The row of a pupil's name, or -1.
    int RowOf(const QString& name) const;
    QPushButton* NameButton(int row) const { return m_rows[static_cast<std::size_t>(row)].name; }
    QPushButton* RenameButton(int row) const { return m_rows[static_cast<std::size_t>(row)].rename; }
    QPushButton* RemoveButton(int row) const { return m_rows[static_cast<std::size_t>(row)].remove; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* CloseButton() const { return m_close; }
    // Why the last change was refused, on the panel in red; hidden when there is nothing to say.
    QLabel* RefusalNote() const { return m_note; }

    // Shows the panel modally, or hands it to the responder.
    void Run();
    static void SetResponder(std::function<void(PupilPanel&)> responder);

private:
    struct Row
    {
        QString pupil;
        QPushButton* name;
        QPushButton* rename;
        QPushButton* remove;
    };
    // Lays the rows out again from the keeper's pupils, with the chosen one marked.
    void Rebuild();
    void Pick(const QString& name);
    void AddPupil();
    void RenamePupil(const QString& name);
    void RemovePupil(const QString& name);
    void Tell(const QString& refusal);

    PupilActions m_actions;
    QWidget* m_rowsHolder = nullptr;
    std::vector<Row> m_rows;
    QLabel* m_note = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace tallix::platform
