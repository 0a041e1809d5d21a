// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "shell/ScreenPreview.h"

#include "platform/Pictures.h"
#include "platform/SkinButton.h"

#include <QPainter>

namespace tallix::shell {

// Takes the canvas by value, paints the buttons onto that copy and returns it, so the caller's
// image is left unchanged.
QImage ComposeScreenPreview(QImage canvas, std::span<const ButtonPlace> buttons)
{
    QPainter painter(&canvas);
    for (const ButtonPlace& button : buttons) {
        const QImage face = platform::LoadResourcePicture(button.skin[0]);
        const QImage mask = platform::LoadResourcePicture(button.skin[4]);
        // A button whose face does not load is skipped. A missing mask only means its face is
        // drawn without a clip.
        if (face.isNull())
            continue;
        // Only the top-left corner of the converted rectangle is used, so the face is drawn at its
        // own pixel size.
        const QPoint at = DialogUnitsToPixels(button.units).topLeft();
        // Saving and restoring around the clip keeps one button's mask from limiting the buttons
        // drawn after it.
        painter.save();
        if (!mask.isNull())
            painter.setClipRegion(platform::SkinButton::MaskShape(mask).translated(at));
        painter.drawImage(at, face);
        painter.restore();
    }
    // Painting ends before the image is returned.
    painter.end();
    return canvas;
}

} // namespace tallix::shell
