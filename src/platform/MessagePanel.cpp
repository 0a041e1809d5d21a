// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/MessagePanel.h"
#include "platform/Theme.h"

#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/ProgramEnding.h"
#include "platform/TextAreas.h"

#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace tallix::platform {

namespace {

// Badge side, corner radius and the bounds of the text column, all in design pixels.
constexpr int kIconSize = 44;
constexpr int kCorner = 16;
constexpr int kMinTextWidth = 220;
constexpr int kMaxTextWidth = 420;

// The program's texts break lines with "\r\n", and one with "\n\r"; either is one line break.
QString Lines(QString text)
{
    // Order matters: "\r\n" goes first so a pair becomes one break, then "\n\r", then any lone
    // "\r". For example, "a\r\n\rb" becomes "a\n\rb" and then "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A frameless modal panel painted entirely in paintEvent at the design scale. Only its buttons are
// real widgets, placed by PlaceControl.
class PanelDialog final : public QDialog
{
public:
    PanelDialog(QWidget* owner, const QRect& area, const PanelLook& look, const QString& text,
                const QString& caption, MessageIcon icon, MessageButtons buttons)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_look(look), m_text(Lines(text)),
          m_caption(caption), m_icon(icon), m_textFont(MakeFont(QStringLiteral("黑体"), 13)),
          m_captionFont(MakeFont(QStringLiteral("黑体"), 13, true))
    {
        // Laid out in design pixels and shown at the design scale, like the screen it stands over.
        setWindowTitle(caption);
        setModal(true);
        const QFontMetrics metrics(m_textFont);
        // Measures the text wrapped at the widest allowed column; the 10000 is only a height large
        // enough never to cut it.
        const QRect natural =
            metrics.boundingRect(QRect(0, 0, kMaxTextWidth, 10000), Qt::TextWordWrap, m_text);
        const int textWidth = std::clamp(natural.width() + 4, kMinTextWidth, kMaxTextWidth);
        // At least the badge's height, so the text area is never shorter than the icon beside it.
        const int textHeight = std::max(natural.height() + 4, kIconSize);
        const int width = kPanelMargin + kIconSize + 16 + textWidth + kPanelMargin;
        const int height =
            kPanelCaptionHeight + kPanelMargin + textHeight + 18 + kPanelButtonHeight + kPanelMargin;
        m_textArea =
            QRect(kPanelMargin + kIconSize + 16, kPanelCaptionHeight + kPanelMargin, textWidth, textHeight);
        m_designSize = QSize(width, height);
        // The window's size is in logical pixels; m_designSize stays in design pixels for painting
        // under the scale.
        setFixedSize(ToLogical(m_designSize));

        // The rules apply to every button the panel makes.
        setStyleSheet(PanelButtonStyle(look.accent));
        const int buttonTop = height - kPanelMargin - kPanelButtonHeight;
        if (buttons == MessageButtons::YesNo) {
            // Yes and No stand 20 design pixels apart, mirrored about the centre.
            auto* yes = AddButton(QStringLiteral("是"), QRect(width / 2 - kPanelButtonWidth - 10, buttonTop,
                                                              kPanelButtonWidth, kPanelButtonHeight));
            auto* no = AddButton(QStringLiteral("否"),
                                 QRect(width / 2 + 10, buttonTop, kPanelButtonWidth, kPanelButtonHeight));
            connect(yes, &QPushButton::clicked, this, [this] { done(int(MessageResult::Yes)); });
            connect(no, &QPushButton::clicked, this, [this] { done(int(MessageResult::No)); });
            // No is both default and focused, so Enter answers No. An OK panel gives its single
            // button the same treatment.
            no->setDefault(true);
            no->setFocus();
        } else {
            auto* ok = AddButton(QStringLiteral("确定"), QRect((width - kPanelButtonWidth) / 2, buttonTop,
                                                               kPanelButtonWidth, kPanelButtonHeight));
            connect(ok, &QPushButton::clicked, this, [this] { done(int(MessageResult::Ok)); });
            ok->setDefault(true);
            ok->setFocus();
        }

        // The panel stands over the screen: what lies behind its rounded corners is the screen.
        QPoint topLeft = ToLogical(area).center() - QPoint(this->width() / 2, this->height() / 2);
        if (owner != nullptr) {
            // Kept inside the owner. When the panel is wider than the owner, max(0, …) pins it to
            // the left edge. Example: with an owner 800 wide and a panel 300 wide, x stays within
            // 0..500.
            topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, owner->width() - this->width())));
            topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, owner->height() - this->height())));
            // The owner is grabbed before the panel appears, so paintEvent can show those pixels
            // in the rounded corners and the shadow margin.
            m_behind = owner->grab(QRect(topLeft, size()));
            // Without an owner nothing is grabbed or moved, and the corners show the paper colour.
            move(owner->mapToGlobal(topLeft));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Paper goes first and the grab on top, so the paper only shows where there is no grab.
        painter.fillRect(rect(), m_look.paper);
        if (!m_behind.isNull())
            painter.drawPixmap(0, 0, m_behind);
        painter.setRenderHint(QPainter::Antialiasing);
        // From here on, all drawing is in design pixels.
        painter.scale(DesignScale(), DesignScale());
        PaintPanelFace(painter, m_designSize, m_look, m_caption);

        const ButtonLook strip = ThemedButtonLook(m_look.accent, ButtonLookState::Normal);
        // A warning badge is red; the other icons take the accent's button face.
        const ButtonLook badgeFace = m_icon == MessageIcon::Warning
                                         ? ThemedButtonLook(QColor(0xE2, 0x3D, 0x3D), ButtonLookState::Normal)
                                         : strip;
        const QRectF badge(kPanelMargin, kPanelCaptionHeight + kPanelMargin, kIconSize, kIconSize);
        painter.setPen(QPen(badgeFace.border, 2));
        painter.setBrush(badgeFace.bottom);
        painter.drawEllipse(badge);
        QFont mark = m_captionFont;
        // Thirty design pixels, enlarged with the rest by the painter's scale.
        mark.setPixelSize(30);
        painter.setFont(mark);
        painter.setPen(badgeFace.text);
        const QString symbol = m_icon == MessageIcon::Question  ? QStringLiteral("?")
                               : m_icon == MessageIcon::Warning ? QStringLiteral("!")
                                                                : QStringLiteral("i");
        DrawTextIn(painter, badge, Qt::AlignCenter, symbol);

        painter.setFont(m_textFont);
        painter.setPen(m_look.ink);
        DrawTextIn(painter, m_textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
    }

    // Escape rejects, and exec then returns QDialog::Rejected, which ShowMessagePanel reads as No
    // in a Yes/No panel.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            reject();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    QPushButton* AddButton(const QString& text, const QRect& place)
    {
        auto* button = new QPushButton(text, this);
        PlaceControl(button, place);
        // Auto-default, so Enter presses whichever button has the focus.
        button->setAutoDefault(true);
        return button;
    }

    PanelLook m_look;
    QString m_text;
    QString m_caption;
    MessageIcon m_icon;
    QFont m_textFont;
    QFont m_captionFont;
    // Design-pixel rectangle beside the badge where the wrapped text is drawn.
    QRect m_textArea;
    QSize m_designSize;
    // The owner's pixels behind the panel, in logical pixels; null when the panel has no owner.
    QPixmap m_behind;
};

} // namespace

// The theme's button rules, followed by a 16-pixel font and an 8-pixel radius, both converted with
// ToLogical.
QString PanelButtonStyle(const QColor& accent)
{
    return ThemedButtonRules(QStringLiteral("QPushButton"), accent) +
           QStringLiteral("QPushButton { font-size: %1px; border-radius: %2px; }")
               .arg(ToLogical(16))
               .arg(ToLogical(8));
}

void PaintPanelFace(QPainter& painter, const QSize& designSize, const PanelLook& look, const QString& caption)
{
    const int width = designSize.width();
    // The 1.5 inset keeps half of the 3-wide outline inside the window. The extra 3 on the right
    // and bottom leave room for the shadow offset by 3. Example: 400×200 gives a face at (1.5,
    // 1.5) sized 394×194.
    const QRectF panel = QRectF(QRect(QPoint(0, 0), designSize)).adjusted(1.5, 1.5, -4.5, -4.5);
    painter.setPen(Qt::NoPen);
    // A translucent black copy of the face, drawn first and offset by 3, serves as its shadow.
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(panel.translated(3, 3), kCorner, kCorner);

    QPainterPath face;
    face.addRoundedRect(panel, kCorner, kCorner);
    painter.fillPath(face, look.paper);
    painter.save();
    // The clip keeps the square strip inside the rounded face. save and restore drop the clip
    // before the outline is drawn.
    painter.setClipPath(face);
    // The strip wears the buttons' face, so its caption reads as theirs does.
    const ButtonLook strip = ThemedButtonLook(look.accent, ButtonLookState::Normal);
    QLinearGradient stripFill(0, 0, 0, kPanelCaptionHeight);
    stripFill.setColorAt(0, strip.top);
    stripFill.setColorAt(1, strip.bottom);
    painter.fillRect(QRectF(0, 0, width, kPanelCaptionHeight), stripFill);
    painter.restore();
    // The outline is the accent mixed with black at 0.25, three design pixels wide.
    painter.setPen(QPen(Mix(look.accent, Qt::black, 0.25), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(face);

    painter.setFont(MakeFont(QStringLiteral("黑体"), 13, true));
    const QRect captionArea(kPanelMargin, 0, width - 2 * kPanelMargin, kPanelCaptionHeight);
    // White caption text gets a faint dark copy one pixel down and right. Other text colours are
    // drawn plain.
    if (strip.text == QColor(Qt::white)) {
        painter.setPen(QColor(0, 0, 0, 90));
        DrawTextIn(painter, captionArea.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    painter.setPen(strip.text);
    DrawTextIn(painter, captionArea, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

MessageResult ShowMessagePanel(QWidget* owner, const QRect& area, const PanelLook& look, const QString& text,
                               const QString& caption, MessageIcon icon, MessageButtons buttons)
{
    // Same as ShowMessageBox: nothing is shown while the program ends, and the answer is Ok or No.
    if (IsProgramEnding()) {
        ReportOnStandardError(caption, text);
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
    }
    // The message-box responder also answers panels, so tests cover both without showing anything.
    if (CurrentMessageResponder())
        return CurrentMessageResponder()(MessageRequest{text, caption, icon, buttons});
    // Lives on the stack; exec blocks until a button, Escape or a close ends it.
    PanelDialog panel(owner, area, look, text, caption, icon, buttons);
    const int answer = panel.exec();
    // An OK panel reports Ok however it was closed.
    if (buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    // Closing the panel without choosing (Esc) counts as No.
    return answer == int(MessageResult::Yes) ? MessageResult::Yes : MessageResult::No;
}

} // namespace tallix::platform
