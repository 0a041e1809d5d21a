// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A measure for layout tests: every character below U+0100 is half an em wide, every other one a
// whole em, as in a CJK face; bold adds a tenth.

#include "worksheet/Worksheet.h"

namespace tallix::worksheet {

inline double FixedWidth(std::u16string_view text, double size, TextStyle style)
{
    double ems = 0.0;
    for (char16_t c : text)
        ems += c < 0x100 ? 0.5 : 1.0;
    return ems * size * (style == TextStyle::Title ? 1.1 : 1.0);
}

inline TextMeasure FixedMeasure()
{
    return FixedWidth;
}

} // namespace tallix::worksheet
