#include "platform/MessageBox.h"

#include "platform/DisplayScale.h"

#include <QApplication>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace tallix::platform {

namespace {

std::function<MessageResult(const MessageRequest&)>& Responder()
{
    static std::function<MessageResult(const MessageRequest&)> responder;
    return responder;
}

} // namespace

MessageResult ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons)
{
    if (Responder())
        return Responder()(MessageRequest{text, caption, icon, buttons});

    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No); // every question of the program defaults to No
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    if (DesignScale() > 1.0) {
        // The box's texts grow with the screens they stand over.
        const int buttonPixels = qMax(1, ToLogical(QFontInfo(box.font()).pixelSize()));
        box.setStyleSheet(QStringLiteral("QLabel { font-size: %1px; } QPushButton { font-size: %2px; }")
                              .arg(ToLogical(16))
                              .arg(buttonPixels));
    }
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

void SetMessageResponder(std::function<MessageResult(const MessageRequest&)> responder)
{
    Responder() = std::move(responder);
}

const std::function<MessageResult(const MessageRequest&)>& CurrentMessageResponder()
{
    return Responder();
}

bool InstallChineseTranslation(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

} // namespace tallix::platform
