// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "common/RandomSource.h"

#include <ctime>

namespace tallix {

void RandomSource::SeedWithTime()
{
    Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

} // namespace tallix
