// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/screen/AnswerValidator.h"

#include <algorithm>

namespace tallix::mixed {

namespace {

// Full-width digits, points and minus signs made plain, in place.
void MakePlain(QString& text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(u'0' + (u - u'０'));
        else if (u == u'．' || u == u'。')
            c = QLatin1Char('.');
        else if (u == u'－')
            c = QLatin1Char('-');
    }
}

} // namespace

QValidator::State AnswerValidator::validate(QString& input, int& /*pos*/) const
{
    MakePlain(input);
    const bool writable = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
               c == QLatin1Char('-');
    });
    return writable ? Acceptable : Invalid;
}

} // namespace tallix::mixed
