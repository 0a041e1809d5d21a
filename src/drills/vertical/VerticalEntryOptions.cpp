// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalEntryOptions.h"

#include <vector>

namespace tallix::vertical {

namespace {

constexpr std::string_view kAutoAdvanceOn = "auto-advance=on";
constexpr std::string_view kAutoAdvanceOff = "auto-advance=off";
// Far more than the file ever holds; a larger file is damaged anyway.
constexpr std::size_t kReadLimit = 256;

} // namespace

std::string EncodeVerticalEntryOptions(const VerticalEntryOptions& options)
{
    return std::string(options.autoAdvance ? kAutoAdvanceOn : kAutoAdvanceOff) + "\n";
}

bool DecodeVerticalEntryOptions(std::string_view text, VerticalEntryOptions& options)
{
    options = VerticalEntryOptions{};
    // One line, with or without its end (a hand edit may leave "\r\n" or trailing blanks).
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    if (text == kAutoAdvanceOn) {
        options.autoAdvance = true;
        return true;
    }
    return text == kAutoAdvanceOff;
}

SettingsLoadStatus LoadVerticalEntryOptions(const std::filesystem::path& folder,
                                            VerticalEntryOptions& options, std::string_view fileName)
{
    options = VerticalEntryOptions{};
    return LoadSettingsFile(folder / fileName, kReadLimit, [&options](const auto& bytes) {
        return bytes.size() < kReadLimit &&
               DecodeVerticalEntryOptions(std::string(bytes.begin(), bytes.end()), options);
    });
}

SettingsSaveStatus SaveVerticalEntryOptions(const std::filesystem::path& folder,
                                            const VerticalEntryOptions& options, std::string_view fileName)
{
    const std::string text = EncodeVerticalEntryOptions(options);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WriteSettingsFile(folder / fileName, bytes);
}

} // namespace tallix::vertical
