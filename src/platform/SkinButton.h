// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A push button drawn entirely from pictures: normal, pressed, hover and disabled pictures, and a
// mask whose non-white pixels form the button's shape. Clicks are ordinary button clicks.

#include "catalogue/MediaNames.h"

#include <QAbstractButton>
#include <QImage>

namespace tallix::platform {

class SkinButton : public QAbstractButton
{
    Q_OBJECT
public:
    // `id` is the control number the screens address the button by.
    SkinButton(int id, QWidget* parent);

    int Id() const { return m_id; }

    // Loads the five pictures by id (a disabled id of 0 means the normal picture), clips the
    // button to the mask's pixels that are not pure white and gives it the mask's size, keeping
    // its position. A missing mask leaves shape and size alone; missing pictures draw nothing.
    void ApplyButtonSkin(int normal, int pressed, int hover, int disabled, int mask);
    // Picture::None as the disabled face reuses the normal face.
    void ApplyButtonSkin(Picture normal, Picture pressed, Picture hover, Picture disabled, Picture mask);
    // The same with pictures at hand.
    void ApplyButtonSkin(const QImage& normal, const QImage& pressed, const QImage& hover,
                         const QImage& disabled, const QImage& mask);

    enum class DrawState
    {
        Normal,
        Pressed,
        Hover,
        Disabled
    };
    // The picture the button draws now: disabled, then pressed, then under the mouse, else normal.
    DrawState CurrentDrawState() const;

    QSize sizeHint() const override;

    // The region of a mask picture's pixels that are not pure white.
    static QRegion MaskShape(const QImage& mask);

Q_SIGNALS:
    // The pointer entered the button (the menu follows it with its preview).
    void Hovered(int id);

public:
    // Focus that came from the keyboard shows a ring; a click's focus needs none.
    bool ShowsFocusRing() const { return m_focusRing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A face read on first use.
    static const QImage& StatePicture(QImage& picture, int& pendingId);
    void UpdateShape();

    int m_id;
    QImage m_maskPicture;
    QSize m_shapeSize; // the size the hit shape was last made for
    QImage m_normal;
    QImage m_pressed;
    QImage m_hover;
    QImage m_disabled;
    // Faces not read yet: their picture ids, 0 once read.
    int m_pressedId = 0;
    int m_hoverId = 0;
    bool m_hovered = false;
    bool m_focusRing = false;
};

} // namespace tallix::platform
