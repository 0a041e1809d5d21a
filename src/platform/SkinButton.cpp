// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/SkinButton.h"

#include "platform/DisplayScale.h"
#include "platform/MediaLibrary.h"
#include "platform/Pictures.h"

#include <QEnterEvent>
#include <QHash>
#include <QPainter>

namespace tallix::platform {

QRegion SkinButton::MaskShape(const QImage& mask)
{
    // Pure white lies outside the button; every other pixel belongs to it. The shape is collected
    // as runs per line, which does not depend on how a platform reads one-bit bitmaps.
    const QImage opaque = mask.convertToFormat(QImage::Format_RGB32);
    QList<QRect> runs;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        int x = 0;
        while (x < opaque.width()) {
            while (x < opaque.width() && (line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                ++x;
            const int start = x;
            while (x < opaque.width() && (line[x] & 0x00FFFFFFu) != 0x00FFFFFFu)
                ++x;
            if (x > start)
                runs.append(QRect(start, y, x - start, 1));
        }
    }
    QRegion shape;
    shape.setRects(runs.constData(), static_cast<int>(runs.size()));
    return shape;
}

SkinButton::SkinButton(int id, QWidget* parent) : QAbstractButton(parent), m_id(id)
{
    setAttribute(Qt::WA_Hover);
    // Reached with Tab, but a click leaves the focus where it was: a button that kept it would be
    // pressed again by the next Space, a second hint or demonstration the pupil never asked for.
    setFocusPolicy(Qt::TabFocus);
}

void SkinButton::ApplyButtonSkin(int normal, int pressed, int hover, int disabled, int mask)
{
    const QImage normalPicture = LoadResourcePicture(normal);
    // The mask decides where the button is hit: it stays in design pixels. Buttons of a family
    // share theirs.
    static QHash<QString, QImage> masks;
    const QString key = MediaLibrary::PictureRoot() + QString::number(mask);
    auto known = masks.find(key);
    if (known == masks.end())
        known = masks.insert(key, LoadDesignPicture(mask));
    ApplyButtonSkin(normalPicture, QImage(), QImage(),
                    disabled == 0 ? normalPicture : LoadResourcePicture(disabled), *known);
    // The pressed and hover faces are read when first shown: a screen comes up sooner.
    m_pressedId = pressed;
    m_hoverId = hover;
}

void SkinButton::ApplyButtonSkin(Picture normal, Picture pressed, Picture hover, Picture disabled,
                                 Picture mask)
{
    ApplyButtonSkin(PictureId(normal), PictureId(pressed), PictureId(hover), PictureId(disabled),
                    PictureId(mask));
}

void SkinButton::ApplyButtonSkin(const QImage& normal, const QImage& pressed, const QImage& hover,
                                 const QImage& disabled, const QImage& mask)
{
    m_normal = normal;
    m_pressed = pressed;
    m_hover = hover;
    m_pressedId = m_hoverId = 0;
    m_disabled = disabled.isNull() ? normal : disabled;
    if (!mask.isNull()) {
        m_maskPicture = mask;
        m_shapeSize = QSize();
        const QSize designSize = mask.deviceIndependentSize().toSize();
        if (property("tallixDesignRect").isValid())
            PlaceControl(this, QRect(ControlDesignRect(this).topLeft(), designSize));
        else
            resize(ToLogical(designSize));
        UpdateShape();
    }
    update();
}

void SkinButton::UpdateShape()
{
    // A hidden button hears of its size twice (when placed and when first shown): the shape is
    // made once per size.
    if (m_maskPicture.isNull() || size() == m_shapeSize)
        return;
    m_shapeSize = size();
    // At another scale the design mask is enlarged pixel for pixel to the button's size, so a
    // point hits the button exactly where its design point hits the mask.
    const QImage mask = m_maskPicture.size() == size()
                            ? m_maskPicture
                            : m_maskPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    setMask(MaskShape(mask));
}

void SkinButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    UpdateShape();
}

const QImage& SkinButton::StatePicture(QImage& picture, int& pendingId)
{
    if (pendingId != 0) {
        picture = LoadResourcePicture(pendingId);
        pendingId = 0;
    }
    return picture;
}

SkinButton::DrawState SkinButton::CurrentDrawState() const
{
    if (!isEnabled())
        return DrawState::Disabled;
    if (isDown())
        return DrawState::Pressed;
    if (m_hovered)
        return DrawState::Hover;
    return DrawState::Normal;
}

QSize SkinButton::sizeHint() const
{
    return m_normal.isNull() ? QSize(75, 23) : ToLogical(m_normal.deviceIndependentSize().toSize());
}

void SkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage* picture = &m_normal;
    switch (CurrentDrawState()) {
    case DrawState::Disabled:
        picture = &m_disabled;
        break;
    case DrawState::Pressed:
        picture = &StatePicture(m_pressed, m_pressedId);
        break;
    case DrawState::Hover:
        picture = &StatePicture(m_hover, m_hoverId);
        break;
    case DrawState::Normal:
        break;
    }
    DrawPicture(painter, rect(), *picture);
    if (ShowsFocusRing()) {
        // A navy ring with a white halo just inside the button's shape (rounded with a corner of
        // about a quarter of its height), so that it shows on every accent.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const QRect shape = mask().isEmpty() ? rect() : mask().boundingRect();
        const QRectF outer = QRectF(shape).adjusted(2.5, 2.5, -2.5, -2.5);
        const qreal radius = outer.height() / 4.0;
        painter.setPen(QPen(Qt::white, 4));
        painter.drawRoundedRect(outer, radius, radius);
        painter.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
        painter.drawRoundedRect(outer, radius, radius);
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().buttonText().color());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
}

void SkinButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    Q_EMIT Hovered(m_id);
    QAbstractButton::enterEvent(event);
}

void SkinButton::focusInEvent(QFocusEvent* event)
{
    // A window coming to the front hands focus back without the pupil asking: no ring for that.
    const Qt::FocusReason reason = event->reason();
    m_focusRing = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                  reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    update();
    QAbstractButton::focusInEvent(event);
}

void SkinButton::focusOutEvent(QFocusEvent* event)
{
    m_focusRing = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

void SkinButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace tallix::platform
