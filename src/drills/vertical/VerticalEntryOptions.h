// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the vertical drill's entry box moves while the pupil writes: whether it goes on by itself to
// the next cell of the working once a digit is written. prac2.cfg's 56 bytes have no room for it,
// so it is kept in a small text file of the program's own beside prac2.cfg, one line
// "auto-advance=on" or "auto-advance=off". A missing, unreadable or damaged file means off.

#include "common/SettingsFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tallix::vertical {

struct VerticalEntryOptions
{
    bool autoAdvance = false;

    bool operator==(const VerticalEntryOptions&) const = default;
};

inline constexpr const char* kVerticalEntryFileName = "vertical-entry.cfg";

std::string EncodeVerticalEntryOptions(const VerticalEntryOptions& options);
// False for a text that is not one this program writes; `options` is then off.
bool DecodeVerticalEntryOptions(std::string_view text, VerticalEntryOptions& options);

// Resets to off and reads folder/fileName over it. A damaged file (Repaired) leaves it off.
// Never throws, never blocks.
SettingsLoadStatus LoadVerticalEntryOptions(const std::filesystem::path& folder,
                                            VerticalEntryOptions& options,
                                            std::string_view fileName = kVerticalEntryFileName);

// Writes the file safely (a temporary file renamed over it). Never throws.
SettingsSaveStatus SaveVerticalEntryOptions(const std::filesystem::path& folder,
                                            const VerticalEntryOptions& options,
                                            std::string_view fileName = kVerticalEntryFileName);

} // namespace tallix::vertical
