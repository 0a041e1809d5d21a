// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Message boxes with the program's fixed wording: an icon, a caption, a text and either an OK
// button or Yes and No, whose texts read 确定 / 是 / 否 once the Chinese translation is loaded.

#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace tallix::platform {

enum class MessageIcon
{
    Information,
    Warning,
    Question
};
enum class MessageButtons
{
    Ok,
    YesNo
};
enum class MessageResult
{
    Ok,
    Yes,
    No
};

struct MessageRequest
{
    QString text;
    QString caption;
    MessageIcon icon;
    MessageButtons buttons;
};

// Shows the box modally (owner may be null) and returns the button chosen. In a Yes/No box No is
// the default button, and closing the box without choosing counts as No.
MessageResult ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);

// Tests: answers every box without showing it; an empty function restores the real boxes.
void SetMessageResponder(std::function<MessageResult(const MessageRequest&)> responder);
// The responder tests set, or an empty function; every kind of box asks it first.
const std::function<MessageResult(const MessageRequest&)>& CurrentMessageResponder();

// Loads Qt's own Chinese translation so that standard buttons read 确定 / 取消 / 是 / 否.
bool InstallChineseTranslation(QApplication& application);

} // namespace tallix::platform
