// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/PupilPanel.h"

#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/ProgramEnding.h"
#include "platform/Theme.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace tallix::platform {

namespace {

// Design pixels: the height of the refusal note and the gap between a row's buttons.
constexpr int kNoteHeight = 24;
constexpr int kGap = 8;

// The pupil rows: the name, then 改名 and 删除; a few at a time, the rest scrolled to.
constexpr int kNameWidth = 220; // twelve Chinese characters
constexpr int kRowButtonWidth = 58;
// A row pitch of 40. The rows area is 220 + 2 x (8 + 58) + 18 = 370 wide, so the panel is 370 + 44
// = 414.
constexpr int kRowPitch = kPanelButtonHeight + 6;
constexpr int kRowsWidth = kNameWidth + 2 * (kGap + kRowButtonWidth) + 18; // room for a scroll bar
constexpr int kPanelWidth = kRowsWidth + 2 * kPanelMargin;
constexpr int kVisibleRows = 6;

constexpr int kEntryWidth = 360;

const QColor kRefusalRed{0xE2, 0x3D, 0x3D};
const QColor kInk{0x1F, 0x3A, 0x5F};

// Empty unless a test sets it through SetResponder. When set, Run hands the panel to it instead of
// showing it.
std::function<void(PupilPanel&)>& PupilResponder()
{
    static std::function<void(PupilPanel&)> responder;
    return responder;
}

std::function<void(NameEntryPanel&)>& EntryResponder()
{
    static std::function<void(NameEntryPanel&)> responder;
    return responder;
}

QLabel* NewRefusalNote(QWidget* parent)
{
    // The colour is set both in the palette and in the style sheet, and the font size goes through
    // ToLogical. The note stays hidden until a refusal is shown.
    auto* note = new QLabel(parent);
    QPalette colours = note->palette();
    colours.setColor(QPalette::WindowText, kRefusalRed);
    note->setPalette(colours);
    note->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-size: %2px; }").arg(kRefusalRed.name()).arg(ToLogical(15)));
    note->hide();
    return note;
}

// A name that is wide in the panel's 16-pixel caption (twelve W, say) takes a smaller one.
void FitName(QPushButton* button)
{
    // This starts at 16 bold and shrinks to no less than 11, within 196 of the 220-wide name. The
    // style sheet is written only when the size shrank, so a name that fits keeps the panel's own
    // button font.
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(16);
    const int room = kNameWidth - 24;
    while (font.pixelSize() > 11 && QFontMetrics(font).horizontalAdvance(button->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    if (font.pixelSize() < 16)
        button->setStyleSheet(QStringLiteral("font-size: %1px;").arg(ToLogical(font.pixelSize())));
}

} // namespace

FramedPanel::FramedPanel(QWidget* owner, const QRect& area, const PanelLook& look, const QString& caption)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_owner(owner), m_area(area), m_look(look),
      m_caption(caption)
{
    // A frameless modal dialog; the button style on the accent applies to every button added
    // later.
    setWindowTitle(caption);
    setModal(true);
    setStyleSheet(PanelButtonStyle(look.accent));
}

// This must run after every change of size, because it also positions the panel and takes the
// snapshot painted behind it.
void FramedPanel::SetDesignSize(const QSize& size)
{
    m_designSize = size;
    setFixedSize(ToLogical(size));
    QPoint topLeft = ToLogical(m_area).center() - QPoint(width() / 2, height() / 2);
    if (m_owner != nullptr) {
        // The panel is centred over the area, then clamped so that it stays inside the owner. An
        // owner 800 wide and a panel 500 wide centred at x 700 give 450, which the clamp brings to
        // 300. A panel wider than its owner is pinned at 0.
        topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, m_owner->width() - width())));
        topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, m_owner->height() - height())));
        // The owner's pixels under the panel are grabbed here, before the panel covers them;
        // paintEvent draws them beneath the panel's face. Without an owner there is no snapshot
        // and no move.
        m_behind = m_owner->grab(QRect(topLeft, this->size()));
        move(m_owner->mapToGlobal(topLeft));
    }
    update();
}

QPushButton* FramedPanel::AddPanelButton(const QString& text, const QRect& place, QWidget* parent)
{
    auto* button = new QPushButton(text, parent != nullptr ? parent : this);
    PlaceControl(button, place);
    // With auto-default off, focus never turns a button into the default, so Enter triggers only
    // the button marked with setDefault.
    button->setAutoDefault(false);
    return button;
}

void FramedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The paper shows only where no snapshot was taken.
    painter.fillRect(rect(), m_look.paper);
    if (!m_behind.isNull())
        painter.drawPixmap(0, 0, m_behind);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(DesignScale(), DesignScale());
    PaintPanelFace(painter, m_designSize, m_look, m_caption);
}

void FramedPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape rejects, which is the same answer 取消 or 关闭 gives.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

NameEntryPanel::NameEntryPanel(QWidget* owner, const QRect& area, const PanelLook& look,
                               const QString& caption, const QString& name,
                               std::function<QString(const QString&)> take)
    : FramedPanel(owner, area, look, caption), m_take(std::move(take))
{
    const int top = kPanelCaptionHeight + 18;
    auto* label = new QLabel(QStringLiteral("名字："), this);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; font-weight: bold; }")
                             .arg(kInk.name())
                             .arg(ToLogical(17)));
    PlaceControl(label, QRect(kPanelMargin, top, 62, 36));

    m_entry = new QLineEdit(name, this);
    m_entry->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; background: white; font-size: %2px; border: 2px solid #E6D9B8;"
                       " border-radius: %3px; padding: 0 %4px; }"
                       "QLineEdit:focus { border-color: %5; }")
            .arg(kInk.name())
            .arg(ToLogical(18))
            .arg(ToLogical(6))
            .arg(ToLogical(6))
            .arg(look.accent.name()));
    // The entry starts at 22 + 64 = 86 and is 360 - 44 - 64 = 252 wide, so it ends at the right
    // margin, 338.
    PlaceControl(m_entry, QRect(kPanelMargin + 64, top, kEntryWidth - 2 * kPanelMargin - 64, 36));
    m_entry->selectAll();
    m_entry->setFocus();

    m_note = NewRefusalNote(this);
    PlaceControl(m_note, QRect(kPanelMargin, top + 36 + 6, kEntryWidth - 2 * kPanelMargin, kNoteHeight));

    // 58 + 36 + 6 + 24 + 12 puts the buttons at 136, and the panel is 136 + 34 + 22 = 192 high.
    const int buttonTop = top + 36 + 6 + kNoteHeight + 12;
    // The two buttons sit 10 to either side of the middle, 180: 确定 at 74 and 取消 at 190.
    m_ok = AddPanelButton(QStringLiteral("确定"), QRect(kEntryWidth / 2 - kPanelButtonWidth - 10, buttonTop,
                                                        kPanelButtonWidth, kPanelButtonHeight));
    m_ok->setDefault(true);
    m_cancel = AddPanelButton(QStringLiteral("取消"),
                              QRect(kEntryWidth / 2 + 10, buttonTop, kPanelButtonWidth, kPanelButtonHeight));
    connect(m_ok, &QPushButton::clicked, this, &NameEntryPanel::TryName);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetDesignSize(QSize(kEntryWidth, buttonTop + kPanelButtonHeight + kPanelMargin));
}

void NameEntryPanel::TryName()
{
    // Spaces around a name are a slip of the keyboard, not part of it.
    const QString refusal = m_take(m_entry->text().trimmed());
    // On a refusal the panel stays open. The text is selected again so typing replaces it.
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    m_note->setText(refusal);
    m_note->show();
    m_entry->selectAll();
    m_entry->setFocus();
}

bool NameEntryPanel::Run()
{
    if (const auto& responder = EntryResponder()) {
        // The result is preset to Rejected, so a responder that never accepts gives false. When
        // the program is ending, the panel is not shown and the answer is false.
        setResult(QDialog::Rejected);
        responder(*this);
        return result() == QDialog::Accepted;
    }
    if (IsProgramEnding())
        return false;
    return exec() == QDialog::Accepted;
}

void NameEntryPanel::SetResponder(std::function<void(NameEntryPanel&)> responder)
{
    EntryResponder() = std::move(responder);
}

PupilPanel::PupilPanel(QWidget* owner, const QRect& area, const PanelLook& look, PupilActions actions)
    : FramedPanel(owner, area, look, QStringLiteral("谁在练习？")), m_actions(std::move(actions))
{
    // The chosen pupil's name wears the accent; the others a light tint of it, and 删除 the red of
    // a mistake.
    setStyleSheet(
        PanelButtonStyle(look.accent) +
        ThemedButtonRules(QStringLiteral("QPushButton#otherPupil"), Mix(kPaper, look.accent, 0.22)) +
        ThemedButtonRules(QStringLiteral("QPushButton#removePupil"), kRefusalRed) +
        QStringLiteral("QPushButton#otherPupil, QPushButton#removePupil { border-radius: %1px; }")
            .arg(ToLogical(8)));

    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("pupilRows"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area, and the rows holder inside its viewport, let the panel's face show through.
    scroller->setStyleSheet(QStringLiteral("QScrollArea#pupilRows, QScrollArea#pupilRows > QWidget > QWidget"
                                           " { background: transparent; }"));
    m_rowsHolder = new QWidget;
    scroller->setWidget(m_rowsHolder);
    m_note = NewRefusalNote(this);
    // These buttons are created without a place; Rebuild places them under the rows.
    m_add = AddPanelButton(QStringLiteral("添加"), QRect());
    m_close = AddPanelButton(QStringLiteral("关闭"), QRect());
    m_close->setDefault(true);
    connect(m_add, &QPushButton::clicked, this, &PupilPanel::AddPupil);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    Rebuild();
}

int PupilPanel::RowOf(const QString& name) const
{
    // A linear search that finds the first row with the name; -1 means there is none.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].pupil == name)
            return static_cast<int>(i);
    }
    return -1;
}

void PupilPanel::Rebuild()
{
    // Later, not now: the button whose click led here is still inside its click.
    for (const Row& row : m_rows) {
        for (QPushButton* button : {row.name, row.rename, row.remove}) {
            button->hide();
            button->deleteLater();
        }
    }
    m_rows.clear();

    const QStringList pupils = m_actions.pupils();
    const QString chosen = m_actions.chosen();
    const int count = static_cast<int>(pupils.size());
    // The holder is 352 wide, leaving 18 for the scroll bar. Its height is count x 40 - 6, at
    // least 1: three pupils give 114.
    m_rowsHolder->setFixedSize(ToLogical(QSize(kRowsWidth - 18, std::max(1, count * kRowPitch - 6))));
    int y = 0;
    for (const QString& pupil : pupils) {
        Row row{pupil, nullptr, nullptr, nullptr};
        row.name = AddPanelButton(pupil, QRect(0, y, kNameWidth, kPanelButtonHeight), m_rowsHolder);
        row.name->setObjectName(pupil == chosen ? QStringLiteral("chosenPupil")
                                                : QStringLiteral("otherPupil"));
        FitName(row.name);
        row.rename =
            AddPanelButton(QStringLiteral("改名"),
                           QRect(kNameWidth + kGap, y, kRowButtonWidth, kPanelButtonHeight), m_rowsHolder);
        row.remove = AddPanelButton(
            QStringLiteral("删除"),
            QRect(kNameWidth + 2 * kGap + kRowButtonWidth, y, kRowButtonWidth, kPanelButtonHeight),
            m_rowsHolder);
        row.remove->setObjectName(QStringLiteral("removePupil"));
        // Each lambda holds the pupil's name by value, so it stays valid after the rows that made
        // it are rebuilt.
        connect(row.name, &QPushButton::clicked, this, [this, pupil] { Pick(pupil); });
        connect(row.rename, &QPushButton::clicked, this, [this, pupil] { RenamePupil(pupil); });
        connect(row.remove, &QPushButton::clicked, this, [this, pupil] { RemovePupil(pupil); });
        // Children added to a widget that is already visible are not shown by Qt on their own.
        for (QPushButton* button : {row.name, row.rename, row.remove})
            button->show();
        m_rows.push_back(row);
        y += kRowPitch;
    }

    const int top = kPanelCaptionHeight + 18;
    // At most six rows show at once: 6 x 40 - 6 = 234. Any further rows are reached by scrolling.
    const int rowsHeight = std::min(count, kVisibleRows) * kRowPitch - 6;
    auto* scroller = findChild<QScrollArea*>(QStringLiteral("pupilRows"));
    PlaceControl(scroller, QRect(kPanelMargin, top, kRowsWidth, rowsHeight));
    const int noteTop = top + rowsHeight + 6;
    PlaceControl(m_note, QRect(kPanelMargin, noteTop, kPanelWidth - 2 * kPanelMargin, kNoteHeight));
    // With three pupils, the note is at 58 + 114 + 6 = 178, the buttons at 208, and the panel is
    // 264 high.
    const int buttonTop = noteTop + kNoteHeight + 6;
    PlaceControl(m_add, QRect(kPanelMargin, buttonTop, kPanelButtonWidth, kPanelButtonHeight));
    PlaceControl(m_close, QRect(kPanelWidth - kPanelMargin - kPanelButtonWidth, buttonTop, kPanelButtonWidth,
                                kPanelButtonHeight));
    SetDesignSize(QSize(kPanelWidth, buttonTop + kPanelButtonHeight + kPanelMargin));
}

void PupilPanel::Tell(const QString& refusal)
{
    // Empty text hides the note.
    m_note->setText(refusal);
    m_note->setVisible(!refusal.isEmpty());
}

void PupilPanel::Pick(const QString& name)
{
    // The choice is passed to the actions; only an empty refusal closes the panel as accepted.
    const QString refusal = m_actions.choose(name);
    Tell(refusal);
    if (refusal.isEmpty())
        accept();
}

void PupilPanel::AddPupil()
{
    Tell(QString());
    // A nested modal entry panel over the same area and in the same look, starting empty, with the
    // add action as its check.
    NameEntryPanel entry(Owner(), Area(), Look(), QStringLiteral("添加"), QString(), m_actions.add);
    if (entry.Run())
        Rebuild();
}

void PupilPanel::RenamePupil(const QString& name)
{
    Tell(QString());
    // The lambda keeps the old name, so the rename action receives both the old and the new name.
    NameEntryPanel entry(Owner(), Area(), Look(), QStringLiteral("改名"), name,
                         [this, name](const QString& to) { return m_actions.rename(name, to); });
    if (entry.Run())
        Rebuild();
}

void PupilPanel::RemovePupil(const QString& name)
{
    Tell(QString());
    // Only Yes removes the pupil; No, or closing the panel, changes nothing.
    const QString question = QStringLiteral("真的要删除%1吗？这个名字的成绩记录也会一起删除。").arg(name);
    if (ShowMessagePanel(Owner(), Area(), Look(), question, QStringLiteral("删除"), MessageIcon::Question,
                         MessageButtons::YesNo) != MessageResult::Yes)
        return;
    // Any refusal from the removal is shown, and the rows are rebuilt either way.
    Tell(m_actions.remove(name));
    Rebuild();
}

void PupilPanel::Run()
{
    // The panel reports no result; its effects come through the actions it calls. When the program
    // is ending, the panel is not shown at all.
    if (const auto& responder = PupilResponder()) {
        responder(*this);
        return;
    }
    if (IsProgramEnding())
        return;
    exec();
}

void PupilPanel::SetResponder(std::function<void(PupilPanel&)> responder)
{
    PupilResponder() = std::move(responder);
}

} // namespace tallix::platform
