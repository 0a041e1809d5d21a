// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The vertical drill's settings record and its file prac2.cfg: the 56 little-endian bytes of
// the file, every field at a fixed offset and width, so a file keeps its meaning between
// releases of the program. The
// file is always produced and read through EncodeVerticalSettings / DecodeVerticalSettings,
// which spell out the byte order.

#include "common/SettingsFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tallix::vertical {

struct VerticalSettings
{
    std::int32_t exerciseCount = 10;
    std::uint8_t enableAdd = 1;
    std::uint8_t enableSub = 1;
    std::uint8_t enableMul = 1;
    std::uint8_t enableDiv = 1;
    std::uint8_t enableChain = 1;
    std::array<std::uint8_t, 3> filler9{}; // never interpreted
    std::int32_t augendDigits = 4;
    std::int32_t addendDigits = 4;
    std::int32_t minuendDigits = 3;
    std::int32_t subtrahendDigits = 3;
    std::int32_t multiplicandDigits = 2;
    std::int32_t multiplierDigits = 2;
    std::int32_t dividendDigits = 3;
    std::int32_t divisorDigits = 2;
    std::int32_t chainCount = 3;
    std::int32_t chainDigits = 4;
    std::uint8_t randomDigits = 0;
    std::array<std::uint8_t, 3> filler53{}; // never interpreted

    bool operator==(const VerticalSettings&) const = default;
};

inline constexpr std::size_t kVerticalSettingsSize = 56;
inline constexpr const char* kVerticalSettingsFileName = "prac2.cfg";

struct DigitRange
{
    std::int32_t low;
    std::int32_t high;
};
// The settings dialog's ranges; the generator and the board rely on them.
inline constexpr DigitRange kExerciseCountRange{1, 100};
inline constexpr DigitRange kWideDigitsRange{1,
                                             9}; // addends, minuend, subtrahend, multiplicand, chain addends
inline constexpr DigitRange kNarrowDigitsRange{1, 5}; // multiplier, dividend, divisor
inline constexpr DigitRange kChainCountRange{3, 9};
// The widths of a product's two factors add up to at most this, so a product has at most ten digits.
inline constexpr std::int32_t kMaxMultiplicationWidths = 10;

using VerticalSettingsBytes = std::array<std::uint8_t, kVerticalSettingsSize>;

VerticalSettingsBytes EncodeVerticalSettings(const VerticalSettings& settings);

// Overwrites `settings` with the first min(bytes.size(), 56) bytes, leaving the rest as it was.
void DecodeVerticalSettings(std::span<const std::uint8_t> bytes, VerticalSettings& settings);

// The eleven slider values of the settings dialog, in the record's order.
enum class VerticalSlider
{
    ExerciseCount,
    AugendDigits,
    AddendDigits,
    MinuendDigits,
    SubtrahendDigits,
    MultiplicandDigits,
    MultiplierDigits,
    DividendDigits,
    DivisorDigits,
    ChainCount,
    ChainDigits,
};
inline constexpr int kVerticalSliderCount = 11;

DigitRange RangeOf(VerticalSlider slider);
std::int32_t& SliderValue(VerticalSettings& settings, VerticalSlider slider);
std::int32_t SliderValue(const VerticalSettings& settings, VerticalSlider slider);

// The slider that `moved`'s coupling changes when `moved` has just taken its value in
// `settings`, with the value it gets; Count when nothing changes. Applied again to the slider it
// changed, and so on, this settles every coupling: the narrower operand follows the wider one,
// and the two multiplication widths are lowered alternately until they add up to at most 10.
struct CouplingStep
{
    VerticalSlider slider;
    std::int32_t value;
};
bool CouplingOf(const VerticalSettings& settings, VerticalSlider moved, CouplingStep& step);

// Sets `slider` to `value` (clamped to its range) and applies the couplings that follow.
void SetSlider(VerticalSettings& settings, VerticalSlider slider, std::int32_t value);

// Brings a record from a damaged file back into the dialog's ranges and couplings: every count
// clamped, every switch 0 or 1, a narrower operand no wider than its partner, the multiplication
// widths summing to at most 10, and all operations enabled when none was. Fillers are untouched.
// Returns true when anything changed.
bool RepairVerticalSettings(VerticalSettings& settings);

bool IsValidVerticalSettings(const VerticalSettings& settings);

// Resets to the defaults, reads up to 56 bytes of folder/fileName over them and repairs the
// result. Never throws.
SettingsLoadStatus LoadVerticalSettings(const std::filesystem::path& folder, VerticalSettings& settings,
                                        std::string_view fileName = kVerticalSettingsFileName);

// Writes the 56 bytes safely over folder/fileName. Never throws.
SettingsSaveStatus SaveVerticalSettings(const std::filesystem::path& folder, const VerticalSettings& settings,
                                        std::string_view fileName = kVerticalSettingsFileName);

} // namespace tallix::vertical
