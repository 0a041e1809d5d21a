// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The pace of the screens' short animations: how far along one is, from how much of it is done.

#include <algorithm>

namespace tallix {

// Evenly paced: `done` of `total`, held within 0 to 1.
constexpr double LinearProgress(double done, double total)
{
    return std::clamp(done / total, 0.0, 1.0);
}

} // namespace tallix
