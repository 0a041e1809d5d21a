// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/BitmapFile.h"

#include "platform/LargeImage.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tallix::platform {

namespace {

// Assembles the bytes as little-endian one at a time, so the address need not be aligned.
std::uint32_t Read32(const uchar* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t Read16(const uchar* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

// A 14-byte file header comes first, then an info header of at least 40 bytes.
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
// Beyond any picture of the library; keeps the size arithmetic far from overflow.
constexpr std::int64_t kLargestSide = 1 << 15;

struct PlainBitmap
{
    const uchar* pixels = nullptr; // the first stored row
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bytesPerPixel = 0;
    std::int64_t stride = 0;
    bool topDown = false;
};

// Accepts only uncompressed, single-plane pictures of 24 or 32 bits. A longer info header is
// allowed, since the pixel offset is checked against its actual size.
std::optional<PlainBitmap> ReadHeaders(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const std::int64_t size = bytes.size();
    if (size < kFileHeaderBytes + kInfoHeaderBytes || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const std::int64_t pixelsAt = Read32(data + 10);
    const std::uint32_t headerBytes = Read32(data + 14);
    if (headerBytes < kInfoHeaderBytes)
        return std::nullopt;
    PlainBitmap bitmap;
    // Read as signed, so a width of 2^31 or more becomes negative and is refused.
    bitmap.width = static_cast<std::int32_t>(Read32(data + 18));
    const std::int64_t signedHeight = static_cast<std::int32_t>(Read32(data + 22));
    const int planes = Read16(data + 26);
    const int bits = Read16(data + 28);
    const std::uint32_t compression = Read32(data + 30);
    // A negative height marks rows stored top first.
    bitmap.topDown = signedHeight < 0;
    bitmap.height = bitmap.topDown ? -signedHeight : signedHeight;
    if (planes != 1 || (bits != 24 && bits != 32) || compression != kUncompressed || bitmap.width <= 0 ||
        bitmap.height <= 0 || bitmap.width > kLargestSide || bitmap.height > kLargestSide)
        return std::nullopt;
    bitmap.bytesPerPixel = bits / 8;
    // Rows are padded to whole 4-byte words: a width of 3 at 24 bits gives 9 bytes, rounded up to
    // 12.
    bitmap.stride = (bitmap.width * bitmap.bytesPerPixel + 3) / 4 * 4;
    // The pixels must start after both headers, and every row must lie inside the file. With sides
    // of at most 32768, the products stay far within 64 bits.
    if (pixelsAt < kFileHeaderBytes + headerBytes || pixelsAt + bitmap.stride * bitmap.height > size)
        return std::nullopt;
    bitmap.pixels = data + pixelsAt;
    return bitmap;
}

// Copies the picture's rows into `target` with its top left corner at `at`, clipped to the target.
void CopyRows(const PlainBitmap& bitmap, QImage& target, const QPoint& at)
{
    // Clips to the target. For example, at.x = -2 skips the first two columns, and endX stops at
    // whichever comes first, the picture's right edge or the target's.
    const std::int64_t firstX = std::max<std::int64_t>(0, -at.x());
    const std::int64_t endX = std::min<std::int64_t>(bitmap.width, std::int64_t(target.width()) - at.x());
    const std::int64_t firstRow = std::max<std::int64_t>(0, -at.y());
    const std::int64_t endRow = std::min<std::int64_t>(bitmap.height, std::int64_t(target.height()) - at.y());
    if (firstX >= endX)
        return;
    for (std::int64_t row = firstRow; row < endRow; ++row) {
        // Bottom-up files store the last row first, so row 0 is read from the end.
        const uchar* source = bitmap.pixels +
                              bitmap.stride * (bitmap.topDown ? row : bitmap.height - 1 - row) +
                              firstX * bitmap.bytesPerPixel;
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(int(row + at.y()))) + at.x();
        // A pixel's blue, green and red bytes, read as one little-endian word, are the opaque
        // pixel less its alpha. The last pixel of the stored row is read bytewise: its word could
        // reach past the end of the file.
        const std::int64_t wordEnd = std::min(endX, bitmap.width - 1);
        std::int64_t x = firstX;
        for (; x < wordEnd; ++x, source += bitmap.bytesPerPixel) {
            std::uint32_t word;
            std::memcpy(&word, source, sizeof word);
            line[x] = qToLittleEndian(word) | 0xFF000000u;
        }
        if (x < endX)
            line[x] = qRgb(source[2], source[1], source[0]);
    }
}

} // namespace

// Returns a null image for bad headers, or when NewLargeImage gives a null image.
QImage DecodePlainBitmap(const QByteArray& bytes)
{
    const std::optional<PlainBitmap> bitmap = ReadHeaders(bytes);
    if (!bitmap)
        return {};
    QImage picture = NewLargeImage(int(bitmap->width), int(bitmap->height), QImage::Format_RGB32);
    if (!picture.isNull())
        CopyRows(*bitmap, picture, QPoint(0, 0));
    return picture;
}

bool CopyPlainBitmap(const QByteArray& bytes, QImage& target, const QPoint& at)
{
    // Rows are written as 32-bit QRgb words, so only an RGB32 target is taken. A picture clipped
    // entirely away copies nothing and still returns true.
    if (target.format() != QImage::Format_RGB32)
        return false;
    const std::optional<PlainBitmap> bitmap = ReadHeaders(bytes);
    if (!bitmap)
        return false;
    CopyRows(*bitmap, target, at);
    return true;
}

} // namespace tallix::platform
