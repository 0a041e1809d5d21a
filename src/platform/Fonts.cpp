// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Fonts.h"

#include "catalogue/PictureCatalogue.h"

namespace tallix::platform {

void InstallFontSubstitutions()
{
    for (const FontSubstitute& s : FontSubstitutes())
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.family));
}

QString SubstituteFamily(const QString& face)
{
    for (const FontSubstitute& s : FontSubstitutes()) {
        if (face == QString::fromUtf8(s.face))
            return QString::fromUtf8(s.family);
    }
    return face;
}

QFont MakeFont(const QString& face, int points, bool bold)
{
    return MakeFontTenths(face, points * 10, bold);
}

QFont MakeFontTenths(const QString& face, int tenthsOfPoint, bool bold)
{
    // Asking for the stand-in family directly spares Qt a fallback search for the Chinese name.
    QFont font(SubstituteFamily(face));
    font.setPixelSize(qMax(1, tenthsOfPoint * 4 / 30));
    font.setBold(bold);
    return font;
}

} // namespace tallix::platform
