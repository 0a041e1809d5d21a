// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalSettings.h"

#include <algorithm>
#include <vector>

namespace tallix::vertical {

namespace {

// Maps VerticalSettings to and from its 56-byte file record and keeps the slider values inside
// their ranges and couplings. Integer fields go through PutInt32 and GetInt32 as little-endian
// values at the offsets in kIntOffsets, indexed by slider. The byte switches and fillers are
// copied at their own offsets. SetSlider clamps a value and then follows CouplingOf step by step,
// each step moving a partner slider. RepairVerticalSettings uses that same path after clamping
// every field, and LoadVerticalSettings decodes the file and then repairs the result.
void PutInt32(VerticalSettingsBytes& bytes, std::size_t offset, std::int32_t value)
{
    // The unsigned copy makes the shifts well defined for negative values; byte i takes bits
    // 8i..8i+7, so 258 is written 02 01 00 00.
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFFu);
}

std::int32_t GetInt32(const VerticalSettingsBytes& bytes, std::size_t offset)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    // The unsigned-to-signed conversion wraps modulo 2^32, so bytes FF FF FF FF read back as -1.
    return static_cast<std::int32_t>(u);
}

// The integers of the record with their offsets, in the slider order.
constexpr std::size_t kIntOffsets[kVerticalSliderCount] = {0, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48};

// Both ends are inclusive.
bool InRange(std::int32_t value, DigitRange range)
{
    return value >= range.low && value <= range.high;
}

} // namespace

// Every slider not listed, i.e. the wide widths and the chain digits, gets 1..9.
DigitRange RangeOf(VerticalSlider slider)
{
    switch (slider) {
    case VerticalSlider::ExerciseCount:
        return kExerciseCountRange;
    case VerticalSlider::MultiplierDigits:
    case VerticalSlider::DividendDigits:
    case VerticalSlider::DivisorDigits:
        return kNarrowDigitsRange;
    case VerticalSlider::ChainCount:
        return kChainCountRange;
    default:
        return kWideDigitsRange;
    }
}

// Returns a reference, so encoding, decoding, repair and SetSlider all read and write fields by
// slider index.
std::int32_t& SliderValue(VerticalSettings& s, VerticalSlider slider)
{
    switch (slider) {
    case VerticalSlider::ExerciseCount:
        return s.exerciseCount;
    case VerticalSlider::AugendDigits:
        return s.augendDigits;
    case VerticalSlider::AddendDigits:
        return s.addendDigits;
    case VerticalSlider::MinuendDigits:
        return s.minuendDigits;
    case VerticalSlider::SubtrahendDigits:
        return s.subtrahendDigits;
    case VerticalSlider::MultiplicandDigits:
        return s.multiplicandDigits;
    case VerticalSlider::MultiplierDigits:
        return s.multiplierDigits;
    case VerticalSlider::DividendDigits:
        return s.dividendDigits;
    case VerticalSlider::DivisorDigits:
        return s.divisorDigits;
    case VerticalSlider::ChainCount:
        return s.chainCount;
    case VerticalSlider::ChainDigits:
        break;
    }
    return s.chainDigits;
}

std::int32_t SliderValue(const VerticalSettings& settings, VerticalSlider slider)
{
    // The const_cast only lends the non-const overload for a read; nothing is written.
    return SliderValue(const_cast<VerticalSettings&>(settings), slider);
}

VerticalSettingsBytes EncodeVerticalSettings(const VerticalSettings& s)
{
    VerticalSettingsBytes bytes{};
    // Slider i goes to kIntOffsets[i]: exercise count at 0, augend width at 12, and so on up to
    // chain digits at 48.
    for (int i = 0; i < kVerticalSliderCount; ++i)
        PutInt32(bytes, kIntOffsets[i], SliderValue(s, static_cast<VerticalSlider>(i)));
    bytes[4] = s.enableAdd;
    bytes[5] = s.enableSub;
    bytes[6] = s.enableMul;
    bytes[7] = s.enableDiv;
    bytes[8] = s.enableChain;
    // Fillers are copied through, so decoding and re-encoding gives back the same 56 bytes.
    std::copy(s.filler9.begin(), s.filler9.end(), bytes.begin() + 9);
    bytes[52] = s.randomDigits;
    std::copy(s.filler53.begin(), s.filler53.end(), bytes.begin() + 53);
    return bytes;
}

void DecodeVerticalSettings(std::span<const std::uint8_t> bytes, VerticalSettings& s)
{
    // The bytes lie over the record's own, so a field the file covers only in part keeps the
    // rest of its bytes, as reading a short file over the record does.
    VerticalSettingsBytes merged = EncodeVerticalSettings(s);
    // For a 14-byte file, the exercise count, the switches, the filler and the low two bytes of
    // the augend width come from the file, while its high two bytes stay as the record had them.
    std::copy_n(bytes.begin(), std::min(bytes.size(), kVerticalSettingsSize), merged.begin());
    for (int i = 0; i < kVerticalSliderCount; ++i)
        SliderValue(s, static_cast<VerticalSlider>(i)) = GetInt32(merged, kIntOffsets[i]);
    s.enableAdd = merged[4];
    s.enableSub = merged[5];
    s.enableMul = merged[6];
    s.enableDiv = merged[7];
    s.enableChain = merged[8];
    std::copy_n(merged.begin() + 9, 3, s.filler9.begin());
    s.randomDigits = merged[52];
    std::copy_n(merged.begin() + 53, 3, s.filler53.begin());
}

bool CouplingOf(const VerticalSettings& s, VerticalSlider moved, CouplingStep& step)
{
    using V = VerticalSlider;
    // set always returns true, so a case stores a step exactly when its condition before the &&
    // holds.
    auto set = [&step](V slider, std::int32_t value) {
        step = {slider, value};
        return true;
    };
    switch (moved) {
    case V::AugendDigits:
        // The code keeps the augend width at or below the addend width: a wider augend raises the
        // addend, and a narrower addend lowers the augend.
        return s.addendDigits < s.augendDigits && set(V::AddendDigits, s.augendDigits);
    case V::AddendDigits:
        return s.addendDigits < s.augendDigits && set(V::AugendDigits, s.addendDigits);
    case V::MinuendDigits:
        return s.minuendDigits < s.subtrahendDigits && set(V::SubtrahendDigits, s.minuendDigits);
    case V::SubtrahendDigits:
        return s.minuendDigits < s.subtrahendDigits && set(V::MinuendDigits, s.subtrahendDigits);
    case V::MultiplicandDigits:
        if (s.multiplicandDigits < s.multiplierDigits)
            return set(V::MultiplierDigits, s.multiplicandDigits);
        // Once the order is right, a sum above 10 lowers the partner by one. Starting from
        // multiplier 5 with multiplicand 9, the steps give 8, 4, 7, 3 and stop at 7 + 3 = 10.
        return s.multiplicandDigits + s.multiplierDigits > kMaxMultiplicationWidths &&
               set(V::MultiplierDigits, s.multiplierDigits - 1);
    case V::MultiplierDigits:
        if (s.multiplicandDigits < s.multiplierDigits)
            return set(V::MultiplicandDigits, s.multiplierDigits);
        return s.multiplicandDigits + s.multiplierDigits > kMaxMultiplicationWidths &&
               set(V::MultiplicandDigits, s.multiplicandDigits - 1);
    case V::DividendDigits:
        return s.dividendDigits < s.divisorDigits && set(V::DivisorDigits, s.dividendDigits);
    case V::DivisorDigits:
        return s.dividendDigits < s.divisorDigits && set(V::DividendDigits, s.divisorDigits);
    // The exercise count and the chain sliders have no partner.
    default:
        return false;
    }
}

void SetSlider(VerticalSettings& settings, VerticalSlider slider, std::int32_t value)
{
    const DigitRange range = RangeOf(slider);
    SliderValue(settings, slider) = std::clamp(value, range.low, range.high);
    CouplingStep step{};
    // Each step lowers a width or copies a width into the narrower range, so the chain is short;
    // the bound only guards against a coupling table that someone breaks later.
    for (int guard = 0; guard < 32 && CouplingOf(settings, slider, step); ++guard) {
        const DigitRange stepRange = RangeOf(step.slider);
        // The step's value is clamped to its own slider's range; copying a multiplicand of 8 into
        // the multiplier gives 5.
        SliderValue(settings, step.slider) = std::clamp(step.value, stepRange.low, stepRange.high);
        // The next coupling is taken from the slider just changed, which is how the multiplication
        // widths alternate.
        slider = step.slider;
    }
}

bool RepairVerticalSettings(VerticalSettings& s)
{
    // The copy lets the final comparison report any change.
    const VerticalSettings before = s;
    for (int i = 0; i < kVerticalSliderCount; ++i) {
        const auto slider = static_cast<VerticalSlider>(i);
        const DigitRange range = RangeOf(slider);
        SliderValue(s, slider) = std::clamp(SliderValue(s, slider), range.low, range.high);
    }
    // Any nonzero byte becomes 1.
    for (std::uint8_t* flag :
         {&s.enableAdd, &s.enableSub, &s.enableMul, &s.enableDiv, &s.enableChain, &s.randomDigits})
        *flag = *flag != 0 ? 1 : 0;
    // Turning every operation on here matches DrawOperation's fallback for a record with none
    // enabled.
    if (!s.enableAdd && !s.enableSub && !s.enableMul && !s.enableDiv && !s.enableChain)
        s.enableAdd = s.enableSub = s.enableMul = s.enableDiv = s.enableChain = 1;
    // The wider operand's width stands and the narrower one follows it, as the dialog's sliders
    // do when the wider one is moved.
    SetSlider(s, VerticalSlider::AddendDigits, s.addendDigits);
    SetSlider(s, VerticalSlider::MinuendDigits, s.minuendDigits);
    // Passing the multiplicand as the moved slider trims the multiplier first; 9 × 5 settles at 7
    // × 3.
    SetSlider(s, VerticalSlider::MultiplicandDigits, s.multiplicandDigits);
    SetSlider(s, VerticalSlider::DividendDigits, s.dividendDigits);
    // Uses the defaulted ==; the fillers take part but Repair never changes them.
    return !(s == before);
}

// Checks the same rules Repair enforces, but requires every switch to be exactly 0 or 1.
bool IsValidVerticalSettings(const VerticalSettings& s)
{
    for (int i = 0; i < kVerticalSliderCount; ++i) {
        const auto slider = static_cast<VerticalSlider>(i);
        if (!InRange(SliderValue(s, slider), RangeOf(slider)))
            return false;
    }
    for (std::uint8_t flag :
         {s.enableAdd, s.enableSub, s.enableMul, s.enableDiv, s.enableChain, s.randomDigits})
        if (flag > 1)
            return false;
    return (s.enableAdd || s.enableSub || s.enableMul || s.enableDiv || s.enableChain) &&
           s.augendDigits <= s.addendDigits && s.subtrahendDigits <= s.minuendDigits &&
           s.multiplierDigits <= s.multiplicandDigits &&
           s.multiplierDigits + s.multiplicandDigits <= kMaxMultiplicationWidths &&
           s.divisorDigits <= s.dividendDigits;
}

SettingsLoadStatus LoadVerticalSettings(const std::filesystem::path& folder, VerticalSettings& settings,
                                        std::string_view fileName)
{
    // Defaults come first because decoding lays the file over the current record, so bytes a short
    // or missing file does not cover keep their defaults.
    settings = VerticalSettings{};
    return LoadSettingsFile(folder / fileName, kVerticalSettingsSize, [&settings](const auto& bytes) {
        DecodeVerticalSettings(bytes, settings);
        // The callback repairs the record and returns true only when the decoded record needed no
        // repair.
        return !RepairVerticalSettings(settings);
    });
}

SettingsSaveStatus SaveVerticalSettings(const std::filesystem::path& folder, const VerticalSettings& settings,
                                        std::string_view fileName)
{
    const VerticalSettingsBytes bytes = EncodeVerticalSettings(settings);
    return WriteSettingsFile(folder / fileName, bytes);
}

} // namespace tallix::vertical
