// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/MixedDrillSettings.h"

#include "common/SettingsFile.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <vector>

namespace tallix::mixed {

namespace {

// Little-endian: byte offset+i holds bits 8i to 8i+7, so 10 is written 0A 00 00 00. A negative
// value goes through its unsigned bit pattern, so -1 becomes FF FF FF FF.
void PutInt32(MixedSettingsBytes& bytes, std::size_t offset, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFFu);
}

// The inverse of PutInt32: FF FF FF FF reads back as -1 through the cast to int32.
std::int32_t GetInt32(const MixedSettingsBytes& bytes, std::size_t offset)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// For example, maxDigits 12 with range 1..8 becomes 8 and the result is true; a value already in
// range returns false.
bool ClampInt(std::int32_t& value, IntRange range)
{
    const std::int32_t clamped = std::clamp(value, range.low, range.high);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

// Any byte above 1 becomes 1, for example 7 becomes 1; 0 and 1 are kept.
bool ClampFlag(std::uint8_t& flag)
{
    if (flag <= 1)
        return false;
    flag = 1;
    return true;
}

// Both bounds are inclusive.
bool InRange(std::int32_t value, IntRange range)
{
    return value >= range.low && value <= range.high;
}

} // namespace

MixedSettingsBytes EncodeMixedDrillSettings(const MixedDrillSettings& s)
{
    // Starts from all zeros, then places each field at its fixed offset: 0..3 and 5..7 reserved, 4
    // and 28 reserved flags, 8..27 the five int32s, 29..33 the five flags, 34..35 reserved.
    MixedSettingsBytes bytes{};
    std::copy(s.reserved0.begin(), s.reserved0.end(), bytes.begin());
    bytes[4] = s.reservedFlag4;
    std::copy(s.reserved5.begin(), s.reserved5.end(), bytes.begin() + 5);
    PutInt32(bytes, 8, s.exerciseCount);
    PutInt32(bytes, 12, s.stepCount);
    PutInt32(bytes, 16, s.maxDigits);
    PutInt32(bytes, 20, s.maxDecimals);
    PutInt32(bytes, 24, s.maxBracketDepth);
    bytes[28] = s.reservedFlag28;
    bytes[29] = s.allowAdd;
    bytes[30] = s.allowSubtract;
    bytes[31] = s.allowMultiply;
    bytes[32] = s.allowDivide;
    bytes[33] = s.askResult;
    std::copy(s.reserved34.begin(), s.reserved34.end(), bytes.begin() + 34);
    return bytes;
}

void DecodeMixedDrillSettings(std::span<const std::uint8_t> bytes, MixedDrillSettings& s)
{
    // Lay the available bytes over the current record's bytes, so that a partial field
    // keeps its remaining bytes, exactly as reading a short file over the record does.
    MixedSettingsBytes merged = EncodeMixedDrillSettings(s);
    // Bytes past 36 are ignored. For example, with a 10-byte input, offsets 0..9 come from it, so
    // exerciseCount takes its two low bytes from the input and keeps its two high bytes from the
    // current value.
    const std::size_t n = std::min(bytes.size(), kMixedSettingsSize);
    std::copy_n(bytes.begin(), n, merged.begin());

    std::copy_n(merged.begin(), 4, s.reserved0.begin());
    s.reservedFlag4 = merged[4];
    std::copy_n(merged.begin() + 5, 3, s.reserved5.begin());
    s.exerciseCount = GetInt32(merged, 8);
    s.stepCount = GetInt32(merged, 12);
    s.maxDigits = GetInt32(merged, 16);
    s.maxDecimals = GetInt32(merged, 20);
    s.maxBracketDepth = GetInt32(merged, 24);
    s.reservedFlag28 = merged[28];
    s.allowAdd = merged[29];
    s.allowSubtract = merged[30];
    s.allowMultiply = merged[31];
    s.allowDivide = merged[32];
    s.askResult = merged[33];
    std::copy_n(merged.begin() + 34, 2, s.reserved34.begin());
}

// Each clamp runs even after an earlier one has changed something, because |= does not
// short-circuit.
bool ClampMixedDrillSettings(MixedDrillSettings& s)
{
    bool changed = false;
    changed |= ClampInt(s.exerciseCount, kExerciseCountRange);
    changed |= ClampInt(s.stepCount, kStepCountRange);
    changed |= ClampInt(s.maxDigits, kMaxDigitsRange);
    changed |= ClampInt(s.maxDecimals, kMaxDecimalsRange);
    changed |= ClampInt(s.maxBracketDepth, kMaxBracketDepthRange);
    changed |= ClampFlag(s.allowAdd);
    changed |= ClampFlag(s.allowSubtract);
    changed |= ClampFlag(s.allowMultiply);
    changed |= ClampFlag(s.allowDivide);
    changed |= ClampFlag(s.askResult);
    // With no operation allowed the generator could never expand a number; the default
    // set is the one a pupil would expect after the file was lost.
    if (!s.allowAdd && !s.allowSubtract && !s.allowMultiply && !s.allowDivide) {
        // This runs after the flags were clamped, so it only sees 0 or 1 values.
        s.allowAdd = s.allowSubtract = s.allowMultiply = s.allowDivide = 1;
        changed = true;
    }
    return changed;
}

// This tests exactly the conditions ClampMixedDrillSettings corrects, so a record is valid exactly
// when clamping would change nothing.
bool IsValidMixedDrillSettings(const MixedDrillSettings& s)
{
    return InRange(s.exerciseCount, kExerciseCountRange) && InRange(s.stepCount, kStepCountRange) &&
           InRange(s.maxDigits, kMaxDigitsRange) && InRange(s.maxDecimals, kMaxDecimalsRange) &&
           InRange(s.maxBracketDepth, kMaxBracketDepthRange) && s.allowAdd <= 1 && s.allowSubtract <= 1 &&
           s.allowMultiply <= 1 && s.allowDivide <= 1 && s.askResult <= 1 &&
           (s.allowAdd || s.allowSubtract || s.allowMultiply || s.allowDivide);
}

SettingsLoadStatus LoadMixedDrillSettings(const std::filesystem::path& folder, MixedDrillSettings& settings,
                                          std::string_view fileName)
{
    // The reset comes first, so bytes a missing or short file does not cover keep their defaults.
    settings = MixedDrillSettings{};
    return LoadSettingsFile(folder / fileName, kMixedSettingsSize, [&settings](const auto& bytes) {
        DecodeMixedDrillSettings(bytes, settings);
        // The callback reports whether the decoded record needed no clamping at all.
        return !ClampMixedDrillSettings(settings);
    });
}

SettingsSaveStatus SaveMixedDrillSettings(const std::filesystem::path& folder,
                                          const MixedDrillSettings& settings, std::string_view fileName)
{
    const MixedSettingsBytes bytes = EncodeMixedDrillSettings(settings);
    return WriteSettingsFile(folder / fileName, bytes);
}

} // namespace tallix::mixed
