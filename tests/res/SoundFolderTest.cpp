// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "catalogue/PictureCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tallix {
namespace {

struct Wav
{
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};

// Builds an unsigned value from `bytes` bytes stored little-endian at `at`, taking the highest
// byte first and shifting it up; bytes 0x44 0xAC 0x00 0x00 give 44100. The caller keeps `at +
// bytes` inside `b`.
uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + i];
    }
    return v;
}

// Reads a RIFF/WAVE file chunk by chunk; returns false when it is not one.
bool ReadWav(const std::string& path, Wav& wav)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    // Every file needs at least a 44-byte canonical header, with "RIFF" at offset 0 and "WAVE" at
    // offset 8.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    // Chunks begin at offset 12, each with a 4-byte id and a 4-byte little-endian size before its
    // body.
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than the file holds rejects the whole file.
        if (body + size > b.size()) {
            return false;
        }
        if (id == "fmt ") {
            wav.format = static_cast<int>(Le(b, body, 2));
            wav.channels = static_cast<int>(Le(b, body + 2, 2));
            wav.rate = static_cast<int>(Le(b, body + 4, 4));
            // Bits per sample sit at offset 14, after the format, channels, rate, byte rate and
            // block align.
            wav.bits = static_cast<int>(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            // An odd trailing byte is dropped instead of read past the chunk.
            for (size_t i = body; i + 1 < body + size; i += 2) {
                wav.samples.push_back(static_cast<int16_t>(Le(b, i, 2)));
            }
            return true;
        }
        // Chunk bodies are padded to even length: a 5-byte body puts the next chunk 6 bytes on.
        at = body + size + (size & 1);
    }
    return false;
}

class SoundFile : public ::testing::TestWithParam<SoundInfo>
{
};

TEST_P(SoundFile, IsAudibleUnclippedSixteenBitPcmOfTheRightLength)
{
    const SoundInfo& info = GetParam();
    Wav wav;
    ASSERT_TRUE(ReadWav(std::string(TALLIX_MEDIA_DIR) + "/" + info.path, wav)) << info.path;
    EXPECT_EQ(wav.format, 1) << "not PCM";
    EXPECT_EQ(wav.bits, 16);
    ASSERT_GE(wav.channels, 1);
    ASSERT_GT(wav.rate, 8000);
    // Samples of all channels are interleaved, so 44100 stereo samples at 22050 Hz give 1000 ms.
    const double ms = 1000.0 * static_cast<double>(wav.samples.size()) / wav.channels / wav.rate;
    EXPECT_GT(ms, 20.0);
    EXPECT_LE(ms, info.maxMs);

    int peak = 0;
    int atLimit = 0;
    double energy = 0;
    for (int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Both +32767 and -32767 count, and so does -32768.
        atLimit += s >= 32767 || s <= -32767;
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
    EXPECT_EQ(atLimit, 0) << "clipped samples";
    // The peak must stay below 95% of full scale (about 31129) and above 10% (about 3277); the RMS
    // must exceed 3% (about 983).
    EXPECT_LT(peak, 32767 * 0.95) << "no headroom";
    EXPECT_GT(peak, 32767 * 0.1) << "nearly silent";
    EXPECT_GT(rms, 32767 * 0.03) << "too quiet";
}

INSTANTIATE_TEST_SUITE_P(Media, SoundFile, ::testing::ValuesIn(SoundCatalogue()),
                         [](const ::testing::TestParamInfo<SoundInfo>& tested) {
                             std::string name = tested.param.path;
                             // "wav/a/b_c.wav" becomes "a/b_c" and then "aXbXc"; the path needs at
                             // least 8 characters.
                             name = name.substr(4, name.size() - 8); // drop "wav/" and ".wav"
                             for (char& c : name) {
                                 if (c == '/' || c == '_') {
                                     c = 'X';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace tallix
