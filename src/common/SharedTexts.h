// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Wording shared by several modes, kept in one place so the games cannot drift apart.

#include <string_view>

namespace tallix {

// Asked before a game in progress is thrown away; No is the default answer.
inline constexpr std::u16string_view kRestartQuestion = u"游戏正在进行中，真的要重新开始吗？";
inline constexpr std::u16string_view kRestartCaption = u"重新开始";

} // namespace tallix
