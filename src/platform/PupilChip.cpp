// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/PupilChip.h"

#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/TextAreas.h"
#include "platform/Theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tallix::platform {

namespace {

// Design pixels: the badge's inset from the chip's top and bottom, the gap from the badge to the
// caption, and the room after the caption.
constexpr int kBadgeInset = 6;
constexpr int kBadgeGap = 8;
constexpr int kRightPadding = 14;

// The widest the chip grows: a long name takes a smaller font rather than reach the title.
constexpr int kMaxDesignWidth = 250;
// The font never goes below 12 pixels, so a very long name can still make the chip wider than
// kMaxDesignWidth.
constexpr int kSmallestPixels = 12;

QString Caption(const QString& name)
{
    // Widths are measured on this whole caption, arrow included, not on the bare name.
    return name + QStringLiteral(" ▾");
}

int FixedPart()
{
    // Everything but the caption: inset 6, plus 2, the badge of 36 - 12 = 24, gap 8 and padding
    // 14, which makes 54. A name therefore fits at a given size while its caption measures at most
    // 196.
    return kBadgeInset + 2 + (PupilChip::kDesignHeight - 2 * kBadgeInset) + kBadgeGap + kRightPadding;
}

int TextWidth(const QFont& font, const QString& name)
{
    // Rounding the advance up keeps a fractional width from being cut short, which would clip the
    // last glyph.
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(Caption(name))));
}

QFont CaptionFont(const QString& name)
{
    // The font starts at 13 and shrinks one pixel at a time. A caption 200 wide at 13 gives 254,
    // which is over 250, so 12 is used. The loop stops at 12 whatever the width.
    QFont font = MakeFont(QStringLiteral("黑体"), 13, true);
    while (font.pixelSize() > kSmallestPixels && FixedPart() + TextWidth(font, name) > kMaxDesignWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A head and shoulders, the sign of a person, in `colour` inside `circle`.
void DrawPersonSign(QPainter& painter, const QRectF& circle, const QColor& colour)
{
    // The head is a circle of radius 0.16d centred 0.36d down. The shoulders are a half ellipse
    // 0.6d wide starting 0.56d down, clipped to the badge inset by one pixel so they never cross
    // its edge.
    const double d = circle.width();
    const QPointF centre = circle.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(centre.x(), circle.top() + d * 0.36), d * 0.16, d * 0.16);
    QPainterPath shoulders;
    const QRectF body(centre.x() - d * 0.3, circle.top() + d * 0.56, d * 0.6, d * 0.5);
    shoulders.moveTo(body.left(), body.top() + body.height() * 0.5);
    // The arc sweeps from the left end of the ellipse over its top to the right end, and
    // closeSubpath joins it back along the middle line.
    shoulders.arcTo(body, 180, -180);
    shoulders.closeSubpath();
    QPainterPath inside;
    inside.addEllipse(circle.adjusted(1, 1, -1, -1));
    painter.drawPath(shoulders.intersected(inside));
}

} // namespace

PupilChip::PupilChip(const QColor& accent, QWidget* parent) : QAbstractButton(parent), m_accent(accent)
{
    // The hover attribute makes entering and leaving repaint, so the underMouse test in paintEvent
    // sees the change. NoFocus keeps the chip out of keyboard focus.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

int PupilChip::DesignWidthFor(const QString& name)
{
    return FixedPart() + TextWidth(CaptionFont(name), name);
}

void PupilChip::SetName(const QString& name)
{
    m_name = name;
    setText(Caption(name));
    setAccessibleName(Caption(name));
    const QRect placed = ControlDesignRect(this);
    const int width = DesignWidthFor(name);
    // The right edge is kept: a chip at x 700 and width 120 (right edge 819) given width 150 moves
    // its left edge to 670.
    PlaceControl(this, QRect(placed.right() + 1 - width, placed.top(), width, kDesignHeight));
    update();
}

void PupilChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Everything below is drawn in design pixels.
    painter.scale(DesignScale(), DesignScale());

    const bool pressed = isDown();
    const ButtonLookState state = pressed        ? ButtonLookState::Pressed
                                  : underMouse() ? ButtonLookState::Hover
                                                 : ButtonLookState::Normal;
    const ButtonLook look = ThemedButtonLook(m_accent, state);
    // The half-pixel inset puts the one-pixel border on whole pixels instead of across two.
    const QRectF outer(0.5, 0.5, ControlDesignRect(this).width() - 1.0, kDesignHeight - 1.0);
    const double radius = kDesignHeight / 2.0;

    QPainterPath face;
    face.addRoundedRect(outer, radius, radius);
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    // Pressing swaps the gradient's ends, so the face looks sunken instead of lit from above.
    fill.setColorAt(0, pressed ? look.bottom : look.top);
    fill.setColorAt(1, pressed ? look.top : look.bottom);
    painter.fillPath(face, fill);
    if (!pressed) {
        // The soft gloss of the menu's buttons over the upper half.
        QPainterPath gloss;
        const QRectF upper(outer.left() + 3, outer.top() + 1, outer.width() - 6, outer.height() * 0.45);
        gloss.addRoundedRect(upper, radius - 3, radius - 3);
        QLinearGradient shine(upper.topLeft(), upper.bottomLeft());
        shine.setColorAt(0, QColor(255, 255, 255, 45));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillPath(gloss, shine);
    }
    painter.setPen(QPen(look.border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(face);

    // While pressed, the badge and the caption shift one design pixel down.
    const double drop = pressed ? 1.0 : 0.0;
    const double badge = kDesignHeight - 2 * kBadgeInset;
    const QRectF circle(kBadgeInset + 2, kBadgeInset + drop, badge, badge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(circle);
    DrawPersonSign(painter, circle, look.bottom);

    painter.setFont(CaptionFont(m_name));
    const QRectF textArea(circle.right() + kBadgeGap, drop, outer.right() - circle.right() - kBadgeGap,
                          kDesignHeight);
    // Only a white caption gets a shadow, one pixel down and right in the face colour darkened
    // towards black.
    if (look.text == QColor(Qt::white)) {
        painter.setPen(Mix(look.bottom, Qt::black, 0.55));
        DrawTextIn(painter, textArea.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    painter.setPen(look.text);
    DrawTextIn(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace tallix::platform
