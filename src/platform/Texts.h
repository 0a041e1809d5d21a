// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The logic speaks UTF-16 standard strings; Qt's widgets and painters take QString.

#include <QString>

#include <string_view>

namespace tallix::platform {

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// An expression as the pupil reads it: the true minus sign, as wide as "+" and "×", in place of
// the hyphen the stored texts use.
inline QString ShownExpression(QString text)
{
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

inline QString ShownExpression(std::u16string_view text)
{
    return ShownExpression(ToQString(text));
}

} // namespace tallix::platform
