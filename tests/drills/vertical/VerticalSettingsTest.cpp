// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalSettings.h"

#include <gtest/gtest.h>

#include <iterator>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace tallix;
using namespace tallix::vertical;

namespace {

// Gives each test its own empty folder under the system temporary folder, named from the run's
// random seed and the test's name, and deletes it with everything in it when the object goes out
// of scope.
class TempFolder
{
public:
    TempFolder()
    {
        m_path = std::filesystem::temp_directory_path() /
                 ("tallix-vertical-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first matters when a folder with the same seed and test name is left from an
        // earlier run: a stale settings file there would make the missing-file test load it
        // instead of reporting Missing.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& Path() const { return m_path; }

    // Writes the given bytes as the whole settings file, replacing any earlier one, so tests can
    // plant short or damaged files that the encoder would never produce.
    void Write(const std::vector<std::uint8_t>& bytes) const
    {
        std::ofstream out(m_path / kVerticalSettingsFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path m_path;
};

// Stores value as four little-endian bytes from offset, so -5 becomes FB FF FF FF; the caller must
// leave four bytes from offset inside the vector, as nothing here checks it.
void PutInt(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

} // namespace

TEST(VerticalSettings, DefaultsEncodeToTheFileLayout)
{
    const VerticalSettingsBytes bytes = EncodeVerticalSettings(VerticalSettings{});
    // The layout read off these bytes: a four-byte count at 0, one switch byte each at 4 to 8,
    // three filler bytes, then four-byte widths in pairs from 12 (addition 12 and 16, subtraction
    // 20 and 24, multiplication 28 and 32, division 36 and 40, chain 44 and 48) and a last
    // four-byte field at 52, 56 bytes in all; the damaged-file cases use these offsets.
    const std::vector<std::uint8_t> expected = {10, 0, 0, 0, 1, 1, 1, 1,
                                                1,  0, 0, 0,             // count, five switches, filler
                                                4,  0, 0, 0, 4, 0, 0, 0, // addition
                                                3,  0, 0, 0, 3, 0, 0, 0, // subtraction
                                                2,  0, 0, 0, 2, 0, 0, 0, // multiplication
                                                3,  0, 0, 0, 2, 0, 0, 0, // division
                                                3,  0, 0, 0, 4, 0, 0, 0, // chain
                                                0,  0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
    EXPECT_TRUE(IsValidVerticalSettings(VerticalSettings{}));
}

// Every changed value differs from its default, and the pairs pass as they are: an addend of 9
// over an augend of 2 is allowed, and 7 by 3 keeps the multiplication widths at ten, so loading
// reports Loaded rather than Repaired.
TEST(VerticalSettings, FileRoundTripKeepsEveryField)
{
    TempFolder folder;
    VerticalSettings settings;
    settings.exerciseCount = 57;
    settings.enableMul = 0;
    settings.augendDigits = 2;
    settings.addendDigits = 9;
    settings.multiplicandDigits = 7;
    settings.multiplierDigits = 3;
    settings.chainCount = 9;
    settings.randomDigits = 1;
    ASSERT_EQ(SaveVerticalSettings(folder.Path(), settings), SettingsSaveStatus::Saved);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / kVerticalSettingsFileName), kVerticalSettingsSize);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file is left beside it
    VerticalSettings loaded;
    // A count that differs from the saved 57 shows that loading overwrites what the caller passed
    // in.
    loaded.exerciseCount = 3;
    EXPECT_EQ(LoadVerticalSettings(folder.Path(), loaded), SettingsLoadStatus::Loaded);
    EXPECT_EQ(loaded, settings);
}

TEST(VerticalSettings, MissingFileGivesTheDefaults)
{
    TempFolder folder;
    VerticalSettings settings;
    settings.exerciseCount = 99;
    // A missing file resets the caller's settings to the defaults, dropping the count of 99, and
    // reports Missing rather than an error.
    EXPECT_EQ(LoadVerticalSettings(folder.Path(), settings), SettingsLoadStatus::Missing);
    EXPECT_EQ(settings, VerticalSettings{});
}

TEST(VerticalSettings, ShortFileReplacesOnlyTheBytesItHas)
{
    TempFolder folder;
    // Count 20, addition off, and the first byte of the augend width only.
    folder.Write({20, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 2});
    VerticalSettings settings;
    // A file shorter than the layout still reports Loaded: the one byte at 12 replaces only the
    // low byte of the default augend width 4, giving 2, and every field past it stays at its
    // default.
    EXPECT_EQ(LoadVerticalSettings(folder.Path(), settings), SettingsLoadStatus::Loaded);
    VerticalSettings expected;
    expected.exerciseCount = 20;
    expected.enableAdd = 0;
    expected.augendDigits = 2;
    EXPECT_EQ(settings, expected);
}

TEST(VerticalSettings, SaveFailureIsReported)
{
    TempFolder folder;
    // A folder where the file should be makes the rename fail; a file where the folder should be
    // makes the folder fail.
    std::filesystem::create_directories(folder.Path() / kVerticalSettingsFileName / "x");
    // This case checks only that saving fails, not which failure status it reports.
    EXPECT_NE(SaveVerticalSettings(folder.Path(), VerticalSettings{}), SettingsSaveStatus::Saved);
    std::ofstream(folder.Path() / "blocker") << "x";
    EXPECT_EQ(SaveVerticalSettings(folder.Path() / "blocker" / "sub", VerticalSettings{}),
              SettingsSaveStatus::FolderFailed);
}

// One damaged field: the four-byte value written at offset, the slider read back afterwards and
// the value repair must leave on it.
struct DamagedCase
{
    const char* name;
    std::size_t offset;
    std::int32_t value;
    VerticalSlider slider;
    std::int32_t repaired;
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedFile, IsRepairedIntoTheDialogsRanges)
{
    const DamagedCase& c = GetParam();
    TempFolder folder;
    // Starting from the encoded defaults damages exactly one field, so Repaired can come only from
    // the value at c.offset; the vector has the full layout size, so the file is never short.
    std::vector<std::uint8_t> bytes(kVerticalSettingsSize);
    const VerticalSettingsBytes defaults = EncodeVerticalSettings(VerticalSettings{});
    std::copy(defaults.begin(), defaults.end(), bytes.begin());
    PutInt(bytes, c.offset, c.value);
    folder.Write(bytes);
    VerticalSettings settings;
    EXPECT_EQ(LoadVerticalSettings(folder.Path(), settings), SettingsLoadStatus::Repaired);
    // The slider checked need not be the damaged one: AddendZero writes the addend and reads the
    // augend, which ends at 1 instead of its default 4.
    EXPECT_EQ(SliderValue(settings, c.slider), c.repaired);
    EXPECT_TRUE(IsValidVerticalSettings(settings));
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedFile,
    ::testing::Values(DamagedCase{"CountNegative", 0, -5, VerticalSlider::ExerciseCount, 1},
                      DamagedCase{"CountHuge", 0, 1000000, VerticalSlider::ExerciseCount, 100},
                      DamagedCase{"AugendHuge", 12, 40, VerticalSlider::AugendDigits, 4},
                      DamagedCase{"AddendZero", 16, 0, VerticalSlider::AugendDigits, 1},
                      DamagedCase{"SubtrahendWider", 24, 7, VerticalSlider::SubtrahendDigits, 3},
                      DamagedCase{"MultiplierWider", 32, 5, VerticalSlider::MultiplierDigits, 2},
                      DamagedCase{"MultiplicandNine", 28, 9, VerticalSlider::MultiplicandDigits, 9},
                      DamagedCase{"DividendHuge", 36, 12, VerticalSlider::DividendDigits, 5},
                      DamagedCase{"DivisorWider", 40, 4, VerticalSlider::DivisorDigits, 3},
                      DamagedCase{"ChainCountTwo", 44, 2, VerticalSlider::ChainCount, 3},
                      DamagedCase{"ChainDigitsHuge", 48, 2000000000, VerticalSlider::ChainDigits, 9}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(VerticalSettings, RepairLowersMultiplicationWidthsToTenAndEnablesAnOperation)
{
    VerticalSettings settings;
    settings.multiplicandDigits = 9;
    settings.multiplierDigits = 5;
    // With every operation switched off, repair turns all five back on, as the sum of 5 checks,
    // not just one.
    settings.enableAdd = settings.enableSub = settings.enableMul = settings.enableDiv = settings.enableChain =
        0;
    settings.randomDigits = 7;
    EXPECT_TRUE(RepairVerticalSettings(settings));
    EXPECT_LE(settings.multiplicandDigits + settings.multiplierDigits, 10);
    EXPECT_LE(settings.multiplierDigits, settings.multiplicandDigits);
    // The expected 7 and 3 match lowering alternately, multiplier first: 9+5 goes to 9+4, 8+4, 8+3
    // and then 7+3, the first sum of ten.
    EXPECT_EQ(settings.multiplicandDigits, 7);
    EXPECT_EQ(settings.multiplierDigits, 3);
    EXPECT_EQ(settings.enableAdd + settings.enableSub + settings.enableMul + settings.enableDiv +
                  settings.enableChain,
              5);
    EXPECT_EQ(settings.randomDigits, 1);
    EXPECT_TRUE(IsValidVerticalSettings(settings));
}

// A slider moved to value and its partner; movedAfter can differ from value when the moved slider
// is clamped, as DivisorClamped turns 9 into 5.
struct CouplingCase
{
    const char* name;
    VerticalSlider moved;
    std::int32_t value;
    VerticalSlider other;
    std::int32_t movedAfter;
    std::int32_t otherAfter;
};

class SliderCoupling : public ::testing::TestWithParam<CouplingCase>
{
};

TEST_P(SliderCoupling, SettlesAsTheDialogDoes)
{
    const CouplingCase& c = GetParam();
    VerticalSettings settings; // 4+4, 3-3, 2x2, 3/2
    // One SetSlider call leaves both the moved slider and its partner settled, so both are read
    // straight after it.
    SetSlider(settings, c.moved, c.value);
    EXPECT_EQ(SliderValue(settings, c.moved), c.movedAfter);
    EXPECT_EQ(SliderValue(settings, c.other), c.otherAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SliderCoupling,
    ::testing::Values(CouplingCase{"AugendPullsAddend", VerticalSlider::AugendDigits, 7,
                                   VerticalSlider::AddendDigits, 7, 7},
                      CouplingCase{"AddendPushesAugend", VerticalSlider::AddendDigits, 2,
                                   VerticalSlider::AugendDigits, 2, 2},
                      CouplingCase{"AddendAboveLeavesAugend", VerticalSlider::AddendDigits, 8,
                                   VerticalSlider::AugendDigits, 8, 4},
                      CouplingCase{"MinuendPushesSubtrahend", VerticalSlider::MinuendDigits, 1,
                                   VerticalSlider::SubtrahendDigits, 1, 1},
                      CouplingCase{"SubtrahendPullsMinuend", VerticalSlider::SubtrahendDigits, 6,
                                   VerticalSlider::MinuendDigits, 6, 6},
                      CouplingCase{"MultiplicandPushesMultiplier", VerticalSlider::MultiplicandDigits, 1,
                                   VerticalSlider::MultiplierDigits, 1, 1},
                      CouplingCase{"MultiplierPullsMultiplicand", VerticalSlider::MultiplierDigits, 4,
                                   VerticalSlider::MultiplicandDigits, 4, 4},
                      CouplingCase{"DividendPushesDivisor", VerticalSlider::DividendDigits, 1,
                                   VerticalSlider::DivisorDigits, 1, 1},
                      CouplingCase{"DivisorPullsDividend", VerticalSlider::DivisorDigits, 5,
                                   VerticalSlider::DividendDigits, 5, 5},
                      CouplingCase{"DivisorClamped", VerticalSlider::DivisorDigits, 9,
                                   VerticalSlider::DividendDigits, 5, 5}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(VerticalSettings, MultiplicationWidthsAreLoweredAlternately)
{
    VerticalSettings settings;
    SetSlider(settings, VerticalSlider::MultiplierDigits, 5); // pulls the multiplicand to 5
    ASSERT_EQ(settings.multiplicandDigits, 5);
    SetSlider(settings, VerticalSlider::MultiplicandDigits, 8);
    // 8+5 -> multiplier 4 -> multiplicand 7 -> multiplier 3, where the sum is 10.
    EXPECT_EQ(settings.multiplicandDigits, 7);
    EXPECT_EQ(settings.multiplierDigits, 3);

    // CouplingOf reports only the next step of the settle, not where it ends: for 8 by 5 after the
    // multiplicand moved, that step lowers the multiplier to 4, and for the chain digits it gives
    // no step.
    CouplingStep step{};
    VerticalSettings over;
    over.multiplicandDigits = 8;
    over.multiplierDigits = 5;
    ASSERT_TRUE(CouplingOf(over, VerticalSlider::MultiplicandDigits, step));
    EXPECT_EQ(step.slider, VerticalSlider::MultiplierDigits);
    EXPECT_EQ(step.value, 4);
    EXPECT_FALSE(CouplingOf(over, VerticalSlider::ChainDigits, step));
}
