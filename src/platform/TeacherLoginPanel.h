// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The small panel that asks for the teacher role's name and password before the records screen
// reads the class from the school's server. The password is typed masked; it is handed to the
// caller once and the panel's own copy is wiped when the panel answers, so that nothing of it is
// left in the program after the view that needed it. A test responder works the real controls.

#include "platform/PupilPanel.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tallix::platform {

struct TeacherLogin
{
    QString role;
    QString password;
};

class TeacherLoginPanel final : public FramedPanel
{
    Q_OBJECT
public:
    TeacherLoginPanel(QWidget* owner, const QRect& area, const PanelLook& look, const QString& role);

    QLineEdit* RoleEntry() const { return m_role; }
    QLineEdit* PasswordEntry() const { return m_password; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Shows the panel modally (or hands it to the responder); the name and password when OK was
    // pressed with both filled in, none when cancelled.
    std::optional<TeacherLogin> Run();
    static void SetResponder(std::function<void(TeacherLoginPanel&)> responder);

private:
    QLineEdit* m_role = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Asks over `area` of `owner` in the owner's look; the role's name starts as `role`.
std::optional<TeacherLogin> AskTeacherLogin(QWidget* owner, const QRect& area, const PanelLook& look,
                                            const QString& role);

} // namespace tallix::platform
