// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The mixed-operation drill's settings record and its file prac4.cfg.
//
// The record is exactly the 36 little-endian bytes of the file, nothing more: every field has a
// fixed offset and width, so a file keeps its meaning between releases of the program. The struct
// below mirrors that layout field by field (checked at compile time); the file itself is
// always produced and read through EncodeMixedDrillSettings / DecodeMixedDrillSettings,
// which spell out the byte order and do not depend on the compiler's struct layout.

#include "common/SettingsFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tallix::mixed {

// Settings of the mixed-operation drill: set size, exercise shape and form.
struct MixedDrillSettings
{
    // Never interpreted; carried through unchanged from file to file.
    std::array<std::uint8_t, 4> reserved0{};
    std::uint8_t reservedFlag4 = 0;
    std::array<std::uint8_t, 3> reserved5{};

    std::int32_t exerciseCount = 10;  // 1..100, rows of a set
    std::int32_t stepCount = 3;       // 1..100, operators per exercise
    std::int32_t maxDigits = 1;       // 1..8, every digit integer stays below 10^maxDigits
    std::int32_t maxDecimals = 0;     // 0..8, most decimal places of any number
    std::int32_t maxBracketDepth = 1; // 0..5, deepest bracket nesting

    std::uint8_t reservedFlag28 = 0; // never interpreted
    std::uint8_t allowAdd = 1;       // 0/1
    std::uint8_t allowSubtract = 1;  // 0/1
    std::uint8_t allowMultiply = 1;  // 0/1
    std::uint8_t allowDivide = 1;    // 0/1, at least one of the four is 1
    std::uint8_t askResult = 1;      // 1 result form ("... = ?"), 0 equation form

    std::array<std::uint8_t, 2> reserved34{};

    bool operator==(const MixedDrillSettings&) const = default;
};

static_assert(sizeof(MixedDrillSettings) == 36);
static_assert(offsetof(MixedDrillSettings, exerciseCount) == 8);
static_assert(offsetof(MixedDrillSettings, maxBracketDepth) == 24);
static_assert(offsetof(MixedDrillSettings, reservedFlag28) == 28);
static_assert(offsetof(MixedDrillSettings, askResult) == 33);
static_assert(offsetof(MixedDrillSettings, reserved34) == 34);

inline constexpr std::size_t kMixedSettingsSize = 36;
inline constexpr const char* kMixedSettingsFileName = "prac4.cfg";
// Where the drill keeps its settings, with the pupil's consent, while prac4.cfg cannot be read.
inline constexpr const char* kMixedSettingsSpareFileName = "prac4-saved.cfg";

// The ranges of the settings dialog's sliders; the generator relies on them.
struct IntRange
{
    std::int32_t low;
    std::int32_t high;
};
inline constexpr IntRange kExerciseCountRange{1, 100};
inline constexpr IntRange kStepCountRange{1, 100};
inline constexpr IntRange kMaxDigitsRange{1, 8};
inline constexpr IntRange kMaxDecimalsRange{0, 8};
inline constexpr IntRange kMaxBracketDepthRange{0, 5};

using MixedSettingsBytes = std::array<std::uint8_t, kMixedSettingsSize>;

// The 36 bytes of the record, integers little-endian.
MixedSettingsBytes EncodeMixedDrillSettings(const MixedDrillSettings& settings);

// Overwrites `settings` with the first min(bytes.size(), 36) bytes, leaving the rest as it
// was: a short file changes only the fields (or parts of fields) it covers. No validation.
void DecodeMixedDrillSettings(std::span<const std::uint8_t> bytes, MixedDrillSettings& settings);

// Brings every value into the dialog's ranges: each int32 is clamped to its slider's range,
// each flag byte other than 0 becomes 1, and a record with no operation allowed gets all four
// back. Reserved bytes are untouched. Returns true when anything changed.
bool ClampMixedDrillSettings(MixedDrillSettings& settings);

// True when every value already lies in the dialog's ranges (what the generator needs).
bool IsValidMixedDrillSettings(const MixedDrillSettings& settings);

// Resets `settings` to the defaults, reads up to 36 bytes of folder/fileName over it and
// clamps the result. Only a regular file is read, and reading never blocks: a folder or a FIFO
// in the file's place is Unreadable. Never throws; the record is always usable by the
// generator afterwards.
SettingsLoadStatus LoadMixedDrillSettings(const std::filesystem::path& folder, MixedDrillSettings& settings,
                                          std::string_view fileName = kMixedSettingsFileName);

// Writes the 36 bytes to a temporary file in `folder` (created when missing), flushes it to
// the disk and renames it over folder/fileName, so an interrupted or failed save leaves the
// previous file whole. Never throws. It replaces whatever file is there: a caller that could
// not read that file must not call it for that name.
SettingsSaveStatus SaveMixedDrillSettings(const std::filesystem::path& folder,
                                          const MixedDrillSettings& settings,
                                          std::string_view fileName = kMixedSettingsFileName);

} // namespace tallix::mixed
