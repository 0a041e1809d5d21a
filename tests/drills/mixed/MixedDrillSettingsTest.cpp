// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/MixedDrillSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tallix::mixed;

namespace fs = std::filesystem;
using tallix::SettingsLoadStatus;
using tallix::SettingsSaveStatus;
using tallix::mixed::MixedDrillSettings;

namespace {

std::vector<std::uint8_t> ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards.
class MixedSettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the running test, so each test gets its own folder, and
        // clearing it first drops anything left from an earlier run that stopped before TearDown.
        m_folder = fs::temp_directory_path() / (std::string("tallix-mixed-") + info->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Tests that plant or inspect files use this path and expect the loader and saver to read and
    // write the same name inside the folder.
    fs::path File() const { return m_folder / "prac4.cfg"; }

    fs::path m_folder;
};

// Every byte of a record whose fields all differ, so each offset is checked on its own.
TEST(MixedDrillSettingsRecord, EncodesEveryFieldAtItsOffsetLittleEndian)
{
    // Each field gets a distinct byte pattern, so a field written at the wrong offset or in the
    // wrong byte order shows up as a mismatch in the expected array.
    MixedDrillSettings s;
    s.reserved0 = {0xA0, 0xA1, 0xA2, 0xA3};
    s.reservedFlag4 = 0xA4;
    s.reserved5 = {0xA5, 0xA6, 0xA7};
    s.exerciseCount = 0x01020304;
    s.stepCount = 0x11121314;
    // -2 is 0xFFFFFFFE as a 32-bit two's complement value, stored low byte first as FE FF FF FF.
    s.maxDigits = -2; // two's complement, little-endian
    s.maxDecimals = 0x31323334;
    s.maxBracketDepth = 0x41424344;
    s.reservedFlag28 = 0xBC;
    s.allowAdd = 0xD1;
    s.allowSubtract = 0xD2;
    s.allowMultiply = 0xD3;
    s.allowDivide = 0xD4;
    s.askResult = 0xD5;
    s.reserved34 = {0xE2, 0xE3};

    // The record is 36 bytes: reserved bytes 0 to 7 with a flag at 4, five 32-bit integers at 8,
    // 12, 16, 20 and 24, a flag at 28, the four operation bytes at 29 to 32, the form byte at 33
    // and reserved bytes 34 and 35.
    const tallix::mixed::MixedSettingsBytes expected = {
        0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, // reserved
        0x04, 0x03, 0x02, 0x01,                         // exerciseCount
        0x14, 0x13, 0x12, 0x11,                         // stepCount
        0xFE, 0xFF, 0xFF, 0xFF,                         // maxDigits
        0x34, 0x33, 0x32, 0x31,                         // maxDecimals
        0x44, 0x43, 0x42, 0x41,                         // maxBracketDepth
        0xBC, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5,             // flag, four operations, form
        0xE2, 0xE3};                                    // reserved
    EXPECT_EQ(tallix::mixed::EncodeMixedDrillSettings(s), expected);

    MixedDrillSettings decoded;
    // Decoding the same bytes must give back the struct, so encoding and decoding are checked as
    // inverses on one record.
    tallix::mixed::DecodeMixedDrillSettings(expected, decoded);
    EXPECT_EQ(decoded, s);
}

TEST(MixedDrillSettingsRecord, DefaultsAreTenOneDigitExercisesOfThreeSteps)
{
    // Traced by offset, the defaults are count 10 at 8, steps 3 at 12, digits 1 at 16, decimals 0
    // at 20, depth 1 at 24, flag 0 at 28, then five 1 bytes for the four operations and the result
    // form.
    const tallix::mixed::MixedSettingsBytes expected = {
        0,  0, 0, 0, 0, 0, 0, 0, // reserved, never set
        10, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0,
        0,  0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, // flag, all four operations, result form
        0,  0};
    EXPECT_EQ(tallix::mixed::EncodeMixedDrillSettings(MixedDrillSettings{}), expected);
    EXPECT_TRUE(tallix::mixed::IsValidMixedDrillSettings(MixedDrillSettings{}));
}

TEST(MixedDrillSettingsRecord, ShortInputOverwritesOnlyTheBytesItHas)
{
    struct Case
    {
        std::vector<std::uint8_t> bytes;
        MixedDrillSettings expected;
    };
    MixedDrillSettings twelve;
    twelve.reserved0 = {1, 2, 3, 4};
    twelve.reservedFlag4 = 5;
    twelve.reserved5 = {6, 7, 8};
    twelve.exerciseCount = 42;
    // Only bytes 8 and 9 are given (2 and 1). Bytes 10 and 11 keep the zero upper bytes of the
    // default 10, so the count becomes 0x0102, which is 258.
    MixedDrillSettings ten; // half of exerciseCount: its upper bytes stay those of the default 10
    ten.reserved0 = {9, 9, 9, 9};
    ten.reserved5 = {9, 9, 9};
    ten.reservedFlag4 = 9;
    ten.exerciseCount = 0x0000'0102;
    MixedDrillSettings thirty;
    thirty.exerciseCount = 20;
    thirty.stepCount = 5;
    thirty.maxDigits = 2;
    thirty.maxDecimals = 1;
    thirty.maxBracketDepth = 0;
    thirty.reservedFlag28 = 7;
    thirty.allowAdd = 0; // the rest of the flags keep their defaults

    // An empty input changes nothing. Thirty bytes reach byte 29, allowAdd, so subtract, multiply,
    // divide and the form byte stay 1.
    const Case cases[] = {
        {{}, MixedDrillSettings{}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 42, 0, 0, 0}, twelve},
        {{9, 9, 9, 9, 9, 9, 9, 9, 2, 1}, ten},
        {{0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0}, thirty},
    };
    // Each case decodes into a freshly defaulted struct, so any field the bytes don't reach must
    // still hold its default.
    for (const auto& c : cases) {
        MixedDrillSettings s;
        tallix::mixed::DecodeMixedDrillSettings(c.bytes, s);
        EXPECT_EQ(s, c.expected) << c.bytes.size() << " bytes";
    }
}

TEST(MixedDrillSettingsRecord, ClampingBringsEveryValueIntoTheDialogsRange)
{
    struct Case
    {
        const char* what;
        void (*damage)(MixedDrillSettings&);
        void (*repaired)(MixedDrillSettings&);
    };
    // The repairs show the ranges: count and steps 1 to 100, digits 1 to 8, decimals 0 to 8, depth
    // 0 to 5. Any nonzero flag byte becomes 1, and no operation at all turns all four on.
    const Case cases[] = {
        {"count 150", [](MixedDrillSettings& s) { s.exerciseCount = 150; },
         [](MixedDrillSettings& s) { s.exerciseCount = 100; }},
        {"count 0", [](MixedDrillSettings& s) { s.exerciseCount = 0; },
         [](MixedDrillSettings& s) { s.exerciseCount = 1; }},
        {"steps -7", [](MixedDrillSettings& s) { s.stepCount = -7; },
         [](MixedDrillSettings& s) { s.stepCount = 1; }},
        {"steps huge", [](MixedDrillSettings& s) { s.stepCount = 0x7FFFFFFF; },
         [](MixedDrillSettings& s) { s.stepCount = 100; }},
        {"digits 0", [](MixedDrillSettings& s) { s.maxDigits = 0; },
         [](MixedDrillSettings& s) { s.maxDigits = 1; }},
        {"digits 12", [](MixedDrillSettings& s) { s.maxDigits = 12; },
         [](MixedDrillSettings& s) { s.maxDigits = 8; }},
        {"decimals -1", [](MixedDrillSettings& s) { s.maxDecimals = -1; },
         [](MixedDrillSettings& s) { s.maxDecimals = 0; }},
        {"decimals 9", [](MixedDrillSettings& s) { s.maxDecimals = 9; },
         [](MixedDrillSettings& s) { s.maxDecimals = 8; }},
        {"depth 6", [](MixedDrillSettings& s) { s.maxBracketDepth = 6; },
         [](MixedDrillSettings& s) { s.maxBracketDepth = 5; }},
        {"depth -3", [](MixedDrillSettings& s) { s.maxBracketDepth = -3; },
         [](MixedDrillSettings& s) { s.maxBracketDepth = 0; }},
        {"flag bytes 2..255",
         [](MixedDrillSettings& s) {
             s.allowAdd = 2;
             s.allowSubtract = 0;
             s.allowMultiply = 255;
             s.askResult = 7;
         },
         [](MixedDrillSettings& s) {
             s.allowAdd = 1;
             s.allowSubtract = 0;
             s.allowMultiply = 1;
             s.askResult = 1;
         }},
        {"no operation",
         [](MixedDrillSettings& s) { s.allowAdd = s.allowSubtract = s.allowMultiply = s.allowDivide = 0; },
         [](MixedDrillSettings& s) { s.allowAdd = s.allowSubtract = s.allowMultiply = s.allowDivide = 1; }},
        {"equation form is not damage", [](MixedDrillSettings& s) { s.askResult = 0; },
         [](MixedDrillSettings& s) { s.askResult = 0; }},
    };
    for (const auto& c : cases) {
        MixedDrillSettings s;
        s.reserved0 = {1, 2, 3, 4};
        s.reserved34 = {5, 6};
        // Clamping sets nonzero operation and form bytes to 1, but 200 in this reserved flag must
        // come through unchanged.
        s.reservedFlag28 = 200; // reserved bytes are never touched
        c.damage(s);
        // The expected value is the damaged struct with only the repaired field changed back, so
        // any other field that clamping touched would fail the comparison.
        MixedDrillSettings expected = s;
        c.repaired(expected);
        const bool wasValid = tallix::mixed::IsValidMixedDrillSettings(s);
        // Clamp reports a change exactly when IsValid rejected the input. The last case keeps
        // askResult 0, so it must report false.
        EXPECT_EQ(tallix::mixed::ClampMixedDrillSettings(s), !wasValid) << c.what;
        EXPECT_EQ(s, expected) << c.what;
        EXPECT_TRUE(tallix::mixed::IsValidMixedDrillSettings(s)) << c.what;
    }
}

TEST_F(MixedSettingsFile, MissingFileLeavesTheDefaults)
{
    MixedDrillSettings s;
    // A value already in the struct must be replaced by the default, showing that loading resets
    // it before reading.
    s.exerciseCount = 77; // loading starts from the defaults, not from what was there
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(m_folder, s), SettingsLoadStatus::Missing);
    EXPECT_EQ(s, MixedDrillSettings{});
    // A folder that does not exist is reported as Missing, the same as a missing file in an
    // existing folder.
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(m_folder / "not" / "there", s),
              SettingsLoadStatus::Missing);
}

TEST_F(MixedSettingsFile, TwelveByteFileChangesOnlyReservedBytesAndCount)
{
    // Twelve bytes in range give Loaded, not Repaired. Every field after the count keeps its
    // default.
    WriteAll(File(), {1, 2, 3, 4, 5, 6, 7, 8, 20, 0, 0, 0});
    MixedDrillSettings s;
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(m_folder, s), SettingsLoadStatus::Loaded);
    MixedDrillSettings expected;
    expected.reserved0 = {1, 2, 3, 4};
    expected.reservedFlag4 = 5;
    expected.reserved5 = {6, 7, 8};
    expected.exerciseCount = 20;
    EXPECT_EQ(s, expected);
}

TEST_F(MixedSettingsFile, LongerFileIsReadForItsFirst36BytesOnly)
{
    const auto defaults = tallix::mixed::EncodeMixedDrillSettings(MixedDrillSettings{});
    std::vector<std::uint8_t> bytes(defaults.begin(), defaults.end());
    // Byte 8 is the low byte of exerciseCount, so the count becomes 55.
    bytes[8] = 55;
    // The four extra 0xFF bytes come after the record and must be ignored, so reserved34 stays at
    // its default zeros.
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    WriteAll(File(), bytes);
    MixedDrillSettings s;
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(m_folder, s), SettingsLoadStatus::Loaded);
    EXPECT_EQ(s.exerciseCount, 55);
    EXPECT_EQ(s.reserved34, (std::array<std::uint8_t, 2>{0, 0}));
}

TEST_F(MixedSettingsFile, DamagedFileIsRepairedOnLoading)
{
    // Count 150, steps 0, digits -1, decimals 200, depth 9, no operation, form byte 3.
    WriteAll(File(), {9,    8,    7,   6, 1, 2, 3, 4, 150, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF,
                      0xFF, 0xFF, 200, 0, 0, 0, 9, 0, 0,   0, 1, 0, 0, 0, 0, 3, 0xEE, 0xDD});
    MixedDrillSettings s;
    // The bytes decode to digits -1 (FF FF FF FF), decimals 200, depth 9, all operation bytes 0
    // and form byte 3. Each is clamped, which makes the status Repaired.
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(m_folder, s), SettingsLoadStatus::Repaired);
    EXPECT_EQ(s.exerciseCount, 100);
    EXPECT_EQ(s.stepCount, 1);
    EXPECT_EQ(s.maxDigits, 1);
    EXPECT_EQ(s.maxDecimals, 8);
    EXPECT_EQ(s.maxBracketDepth, 5);
    // A sum of 4 means all four operations were switched on after none was allowed.
    EXPECT_EQ(s.allowAdd + s.allowSubtract + s.allowMultiply + s.allowDivide, 4);
    EXPECT_EQ(s.askResult, 1);
    // Reserved bytes survive the repair.
    EXPECT_EQ(s.reserved0, (std::array<std::uint8_t, 4>{9, 8, 7, 6}));
    EXPECT_EQ(s.reservedFlag4, 1);
    EXPECT_EQ(s.reserved5, (std::array<std::uint8_t, 3>{2, 3, 4}));
    // Byte 28 holds 1 in the file and is kept as written, not treated as a value to clamp.
    EXPECT_EQ(s.reservedFlag28, 1);
    EXPECT_EQ(s.reserved34, (std::array<std::uint8_t, 2>{0xEE, 0xDD}));
}

TEST_F(MixedSettingsFile, UnreadableFileLeavesTheDefaults)
{
    // A directory stands at the file's path, so reading fails and is reported as Unreadable rather
    // than Missing.
    fs::create_directories(File()); // a folder where the file should be
    MixedDrillSettings s;
    s.stepCount = 9;
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(m_folder, s), SettingsLoadStatus::Unreadable);
    // Even on a failed read, the struct ends at the defaults, not at the preset 9 steps.
    EXPECT_EQ(s, MixedDrillSettings{});
}

TEST_F(MixedSettingsFile, SaveAndLoadRoundTripCarriesReservedBytes)
{
    MixedDrillSettings s;
    s.reserved0 = {0xDE, 0xAD, 0xBE, 0xEF};
    s.reservedFlag4 = 1;
    s.reserved5 = {0x55, 0x66, 0x77};
    s.exerciseCount = 100;
    s.stepCount = 57;
    s.maxDigits = 8;
    s.maxDecimals = 3;
    s.maxBracketDepth = 0;
    s.reservedFlag28 = 0x80;
    s.allowSubtract = 0;
    s.allowDivide = 0;
    s.askResult = 0;
    s.reserved34 = {0x12, 0x34};

    // Neither the config nor the Tallix folder exists yet, so the save must create the whole
    // chain.
    const fs::path folder = m_folder / "config" / "Tallix"; // created on the first save
    ASSERT_EQ(tallix::mixed::SaveMixedDrillSettings(folder, s), SettingsSaveStatus::Saved);
    const auto bytes = ReadAll(folder / "prac4.cfg");
    // The size is checked before std::equal, which walks only the file's bytes against the 36-byte
    // encoding.
    ASSERT_EQ(bytes.size(), 36u);
    const auto encoded = tallix::mixed::EncodeMixedDrillSettings(s);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), encoded.begin()));

    MixedDrillSettings loaded;
    EXPECT_EQ(tallix::mixed::LoadMixedDrillSettings(folder, loaded), SettingsLoadStatus::Loaded);
    EXPECT_EQ(loaded, s);

    // Saving again over an existing, longer file leaves exactly 36 bytes and no temporary file.
    WriteAll(folder / "prac4.cfg", std::vector<std::uint8_t>(100, 0xAB));
    // The existing file is 100 bytes of 0xAB, and the save must replace it, not write over its
    // first 36 bytes.
    ASSERT_EQ(tallix::mixed::SaveMixedDrillSettings(folder, s), SettingsSaveStatus::Saved);
    EXPECT_EQ(fs::file_size(folder / "prac4.cfg"), 36u);
    // Counting entries shows that only prac4.cfg is left in the folder, so the save leaves no
    // other file behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(MixedSettingsFile, FailedSaveLeavesTheOldFileIntact)
{
    MixedDrillSettings old;
    old.exerciseCount = 33;
    // A first successful save sets up the file whose contents every later failure must leave
    // unchanged.
    ASSERT_EQ(tallix::mixed::SaveMixedDrillSettings(m_folder, old), SettingsSaveStatus::Saved);
    const auto before = ReadAll(File());

    // The file is marked read-only: it is left as it is.
    ASSERT_EQ(::chmod(File().c_str(), 0444), 0);
    MixedDrillSettings changed;
    changed.exerciseCount = 44;
    EXPECT_EQ(tallix::mixed::SaveMixedDrillSettings(m_folder, changed), SettingsSaveStatus::ReadOnly);
    EXPECT_EQ(ReadAll(File()), before);

    // A folder that cannot be made (a file stands in its way) fails without touching anything.
    WriteAll(m_folder / "plain", {1});
    // Because plain is a regular file, the folder plain/sub cannot be created, which gives
    // FolderFailed.
    EXPECT_EQ(tallix::mixed::SaveMixedDrillSettings(m_folder / "plain" / "sub", changed),
              SettingsSaveStatus::FolderFailed);

    MixedDrillSettings loaded;
    // Loading after both failures must still see the count 33 from the first save.
    tallix::mixed::LoadMixedDrillSettings(m_folder, loaded);
    EXPECT_EQ(loaded.exerciseCount, 33);
}

TEST_F(MixedSettingsFile, FailedRenameRemovesTheTemporaryFile)
{
    // A directory with an entry sits at the target path, so the final replacement step cannot put
    // the new file there.
    fs::create_directories(File() / "blocker"); // prac4.cfg is a non-empty folder
    EXPECT_EQ(tallix::mixed::SaveMixedDrillSettings(m_folder, MixedDrillSettings{}),
              SettingsSaveStatus::ReplaceFailed);
    // Exactly one entry, the blocking prac4.cfg directory, means the temporary file written before
    // the replace was removed after the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_directory(File() / "blocker"));
}

} // namespace
