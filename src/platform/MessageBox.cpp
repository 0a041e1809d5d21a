// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/MessageBox.h"

#include "platform/DisplayScale.h"
#include "platform/ProgramEnding.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QTranslator>

#include <algorithm>

namespace tallix::platform {

namespace {

// Shared with ShowMessagePanel through CurrentMessageResponder, so one responder answers both
// kinds of box.
std::function<MessageResult(const MessageRequest&)>& Responder()
{
    static std::function<MessageResult(const MessageRequest&)> responder;
    return responder;
}

// The box's icon, drawn here rather than taken from the style: the style has it at one small size
// only, which a box at a larger design scale would have to stretch. It is drawn in a 32-unit
// square at the icon's full device resolution, a blue disc with "i" or "?" or an amber triangle
// with "!".
QPixmap IconPixmap(MessageIcon icon, int side, qreal ratio)
{
    // Example: side 32 at ratio 1.5 gives a 48-pixel square. The image is never smaller than one
    // pixel.
    const int pixels = std::max(1, qRound(side * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit drawing space onto the whole image, so every coordinate below is in those
    // units.
    painter.scale(pixels / 32.0, pixels / 32.0);
    painter.setPen(Qt::NoPen);
    if (icon == MessageIcon::Warning) {
        QPainterPath triangle;
        triangle.moveTo(16, 2.5);
        triangle.lineTo(30.5, 28.5);
        triangle.lineTo(1.5, 28.5);
        triangle.closeSubpath();
        QLinearGradient fill(0, 2, 0, 29);
        fill.setColorAt(0, QColor(0xFF, 0xD4, 0x5C));
        fill.setColorAt(1, QColor(0xF0, 0xA5, 0x1E));
        painter.setPen(QPen(QColor(0xB8, 0x7A, 0x0F), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(fill);
        painter.drawPath(triangle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1B, 0x1F, 0x2A));
        // The upright bar and the dot below it form the "!".
        painter.drawRoundedRect(QRectF(14.4, 10, 3.2, 11), 1.6, 1.6);
        painter.drawEllipse(QPointF(16, 24.6), 1.9, 1.9);
    } else {
        QLinearGradient fill(0, 1, 0, 31);
        fill.setColorAt(0, QColor(0x6F, 0xB1, 0xF0));
        fill.setColorAt(1, QColor(0x2B, 0x74, 0xC7));
        painter.setPen(QPen(QColor(0x1F, 0x5A, 0x9E), 1.2));
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        if (icon == MessageIcon::Question) {
            QPainterPath hook;
            hook.moveTo(11.2, 12.4);
            hook.cubicTo(11.2, 5.6, 21.4, 5.6, 21.4, 11.8);
            hook.cubicTo(21.4, 15.6, 16.8, 16.2, 16.8, 19.6);
            // The pen is off, so the hook's curve is turned into an outline path that the white
            // brush fills.
            QPainterPathStroker stroker;
            stroker.setWidth(3.4);
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            painter.drawPath(stroker.createStroke(hook));
            painter.drawEllipse(QPointF(16.8, 24.4), 2.1, 2.1);
        } else {
            painter.drawEllipse(QPointF(16, 9.2), 2.2, 2.2);
            painter.drawRoundedRect(QRectF(14.2, 13, 3.6, 11.5), 1.6, 1.6);
        }
    }
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // The ratio makes the pixmap lay out at `side` logical pixels while keeping every device
    // pixel.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Shows the icon at the design scale through the box's own icon label, so that the box keeps
// knowing which icon it shows.
void ShowIcon(QMessageBox& box, MessageIcon icon)
{
    // The style's own icon size, converted with ToLogical.
    const int side = ToLogical(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box));
    const QPixmap pixmap = IconPixmap(icon, side, box.devicePixelRatio());
    // Looks up Qt's internal icon label by its object name. setIconPixmap is only the fallback
    // when that label is not found.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        label->setPixmap(pixmap);
    else
        box.setIconPixmap(pixmap);
}

} // namespace

MessageResult ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons)
{
    // No window is shown while the program ends. The text goes to standard error, and the answer
    // is Ok for an OK box and No for a Yes/No box.
    if (IsProgramEnding()) {
        ReportOnStandardError(caption, text);
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
    }
    // Asked only after the ending check, so during shutdown the responder is not called.
    if (Responder())
        return Responder()(MessageRequest{text, caption, icon, buttons});

    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    // The standard icon is set first so the box records its kind. ShowIcon then replaces only the
    // picture.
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
        // Escape, like the window's close button, ends the box with No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // At a scale of 1 or below, no style sheet is set and the style's fonts stay as they are.
    if (DesignScale() > 1.0) {
        // The box's texts grow with the screens they stand over.
        const int buttonPixels = qMax(1, ToLogical(QFontInfo(box.font()).pixelSize()));
        box.setStyleSheet(QStringLiteral("QLabel { font-size: %1px; } QPushButton { font-size: %2px; }")
                              .arg(ToLogical(16))
                              .arg(buttonPixels));
    }
    // Drawn after the style sheet is set and before exec.
    ShowIcon(box, icon);
    const int answer = box.exec();
    // An OK box reports Ok however it was closed.
    if (buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    // Anything but Yes, including closing the box, is No.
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
    // Parented to the application so that it lives as long as the application does. On a failed
    // load it is deleted at once.
    auto* translator = new QTranslator(&application);
    // Looks for Qt's qtbase translation for Chinese as used in China, in the folder where Qt keeps
    // its translations.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Installed only after a successful load.
    QApplication::installTranslator(translator);
    return true;
}

} // namespace tallix::platform
