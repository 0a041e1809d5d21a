// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/TeacherLoginPanel.h"

#include "platform/DisplayScale.h"
#include "platform/MessagePanel.h"
#include "platform/ProgramEnding.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallix::platform {

namespace {

constexpr int kPanelWidth = 400;
constexpr int kLabelWidth = 72;
constexpr int kRowHeight = 36;
const QColor kInk{0x1F, 0x3A, 0x5F};

// A function-local static, so one responder serves every login panel; it is empty until
// SetResponder is called.
std::function<void(TeacherLoginPanel&)>& LoginResponder()
{
    static std::function<void(TeacherLoginPanel&)> responder;
    return responder;
}

QLineEdit* NewEntry(QWidget* parent, const QColor& accent)
{
    auto* entry = new QLineEdit(parent);
    // Sizes go through ToLogical because the style sheet works in logical pixels while the layout
    // is in design pixels. The border takes the panel's accent only while the entry has focus.
    entry->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; background: white; font-size: %2px; border: 2px solid #E6D9B8;"
                       " border-radius: %3px; padding: 0 %4px; }"
                       "QLineEdit:focus { border-color: %5; }")
            .arg(kInk.name())
            .arg(ToLogical(18))
            .arg(ToLogical(6))
            .arg(ToLogical(6))
            .arg(accent.name()));
    return entry;
}

QLabel* NewLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; font-weight: bold; }")
                             .arg(kInk.name())
                             .arg(ToLogical(17)));
    return label;
}

// Overwrites the entry's text before clearing it, so that the typed password does not linger in
// memory the entry gave back.
void Wipe(QLineEdit* entry)
{
    entry->setText(QString(entry->text().size(), QLatin1Char(' ')));
    entry->clear();
}

} // namespace

TeacherLoginPanel::TeacherLoginPanel(QWidget* owner, const QRect& area, const PanelLook& look,
                                     const QString& role)
    : FramedPanel(owner, area, look, QStringLiteral("老师登录"))
{
    const int top = kPanelCaptionHeight + 18;
    // Each entry fills the width left after the two margins and the label column.
    const int entryWidth = kPanelWidth - 2 * kPanelMargin - kLabelWidth;
    PlaceControl(NewLabel(this, QStringLiteral("用户：")), QRect(kPanelMargin, top, kLabelWidth, kRowHeight));
    m_role = NewEntry(this, look.accent);
    m_role->setText(role);
    PlaceControl(m_role, QRect(kPanelMargin + kLabelWidth, top, entryWidth, kRowHeight));

    const int second = top + kRowHeight + 10;
    PlaceControl(NewLabel(this, QStringLiteral("密码：")),
                 QRect(kPanelMargin, second, kLabelWidth, kRowHeight));
    m_password = NewEntry(this, look.accent);
    m_password->setEchoMode(QLineEdit::Password);
    PlaceControl(m_password, QRect(kPanelMargin + kLabelWidth, second, entryWidth, kRowHeight));
    // Focus starts on the password, since the user entry usually arrives filled in from `role`.
    m_password->setFocus();

    const int buttonTop = second + kRowHeight + 18;
    m_ok = AddPanelButton(QStringLiteral("确定"), QRect(kPanelWidth / 2 - kPanelButtonWidth - 10, buttonTop,
                                                        kPanelButtonWidth, kPanelButtonHeight));
    m_ok->setDefault(true);
    m_cancel = AddPanelButton(QStringLiteral("取消"),
                              QRect(kPanelWidth / 2 + 10, buttonTop, kPanelButtonWidth, kPanelButtonHeight));
    // OK accepts only with a user name that is not blank once trimmed and a non-empty password.
    // Otherwise the panel stays open and focus goes to the empty password first, else to the user
    // entry; for example, user "  " with password "x" puts focus on the user entry.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!m_role->text().trimmed().isEmpty() && !m_password->text().isEmpty())
            accept();
        else
            (m_password->text().isEmpty() ? m_password : m_role)->setFocus();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The height ends one margin below the buttons.
    SetDesignSize(QSize(kPanelWidth, buttonTop + kPanelButtonHeight + kPanelMargin));
}

std::optional<TeacherLogin> TeacherLoginPanel::Run()
{
    bool accepted = false;
    if (const auto& responder = LoginResponder()) {
        // The result is set to Rejected first, so a responder that never presses OK counts as a
        // refusal.
        setResult(QDialog::Rejected);
        responder(*this);
        accepted = result() == QDialog::Accepted;
    } else if (!IsProgramEnding()) {
        accepted = exec() == QDialog::Accepted;
    }
    std::optional<TeacherLogin> login;
    // The user name is trimmed but the password is taken exactly as typed.
    if (accepted)
        login = TeacherLogin{m_role->text().trimmed(), m_password->text()};
    // The password entry is wiped on every path, after any login has copied its text.
    Wipe(m_password);
    return login;
}

void TeacherLoginPanel::SetResponder(std::function<void(TeacherLoginPanel&)> responder)
{
    LoginResponder() = std::move(responder);
}

std::optional<TeacherLogin> AskTeacherLogin(QWidget* owner, const QRect& area, const PanelLook& look,
                                            const QString& role)
{
    TeacherLoginPanel panel(owner, area, look, role);
    // The panel lives on the stack, so it is gone once its answer is returned.
    return panel.Run();
}

} // namespace tallix::platform
