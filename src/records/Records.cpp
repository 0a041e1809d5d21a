// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/Records.h"

#include <array>
#include <cstdint>

namespace tallix::records {

namespace {

// Indexed by the enum's value, so the order must follow Mode's (Cards, Blocks, Chain, Mixed,
// Vertical); ModeFromWord turns the matching index back into a Mode.
constexpr std::array<std::string_view, 5> kModeWords = {"cards", "blocks", "chain", "mixed", "vertical"};
// The same rule holds for SetKind: Normal, Replay, Abandoned.
constexpr std::array<std::string_view, 3> kKindWords = {"normal", "错题", "abandoned"};

// The next code point of UTF-8 text, or -1 for a broken sequence.
std::int32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four. A continuation byte or anything above 0xF7 gives 0 and is rejected, and so is a
    // sequence running past the end.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
        return -1;
    // Keeps the lead's payload bits (0x7f >> 2 is 0x1f, then 0x0f, then 0x07); for C3 A9 that is
    // 3, then (3 << 6) | 0x29 gives 0xE9.
    std::int32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xc0) != 0x80)
            return -1;
        code = (code << 6) | (next & 0x3f);
    }
    constexpr std::array<std::int32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 would give 0, below the two-byte minimum 0x80) and values past
    // 0x10ffff; `at` advances only on success.
    if (code < kSmallest[static_cast<std::size_t>(length)] || code > 0x10ffff)
        return -1;
    at += static_cast<std::size_t>(length);
    return code;
}

bool IsChinese(std::int32_t c)
{
    return (c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x20000 && c <= 0x2ebef) ||
           (c >= 0xf900 && c <= 0xfaff);
}

} // namespace

std::string_view ModeWord(Mode mode)
{
    return kModeWords[static_cast<std::size_t>(mode)];
}

std::optional<Mode> ModeFromWord(std::string_view word)
{
    for (std::size_t i = 0; i < kModeWords.size(); ++i)
        if (kModeWords[i] == word)
            return static_cast<Mode>(i);
    return std::nullopt;
}

std::string_view SetKindWord(SetKind kind)
{
    return kKindWords[static_cast<std::size_t>(kind)];
}

std::optional<SetKind> SetKindFromWord(std::string_view word)
{
    for (std::size_t i = 0; i < kKindWords.size(); ++i)
        if (kKindWords[i] == word)
            return static_cast<SetKind>(i);
    return std::nullopt;
}

bool IsValidPupilName(std::string_view name)
{
    int count = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::int32_t c = NextCodePoint(name, at);
        const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // The count rises only for accepted characters, so a 13th one fails, and an empty name
        // leaves it at 0 and fails below.
        if (c < 0 || !(letterOrDigit || IsChinese(c)) || ++count > 12)
            return false;
    }
    return count >= 1;
}

} // namespace tallix::records
