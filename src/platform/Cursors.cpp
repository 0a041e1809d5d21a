// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Cursors.h"

#include "catalogue/PictureCatalogue.h"
#include "platform/MediaLibrary.h"

#include <QHash>
#include <QPixmap>

namespace tallix::platform {

QCursor LoadCursor(Cursor which)
{
    const int id = static_cast<int>(which);
    // Only cursors built from a picture are cached. Fallbacks are built again on each call, so a
    // picture that turns up later is still found.
    static QHash<int, QCursor> cache;
    const auto found = cache.constFind(id);
    if (found != cache.constEnd())
        return *found;

    QCursor cursor;
    const CursorInfo* info = FindCursor(id);
    const QPixmap picture(MediaLibrary::PictureRoot() + QStringLiteral("cursors/%1.png").arg(id));
    if (info != nullptr && !picture.isNull()) {
        cursor = QCursor(picture, info->hotX, info->hotY);
        cache.insert(id, cursor);
    } else {
        // This switch covers three cursors; any other value returns QCursor's default arrow.
        switch (which) {
        case Cursor::ClosedHand:
            cursor = QCursor(Qt::ClosedHandCursor);
            break;
        case Cursor::OpenHand:
            cursor = QCursor(Qt::OpenHandCursor);
            break;
        case Cursor::PointingHand:
            cursor = QCursor(Qt::PointingHandCursor);
            break;
        }
    }
    return cursor;
}

} // namespace tallix::platform
