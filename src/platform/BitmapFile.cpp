#include "platform/BitmapFile.h"

#include "platform/LargeImage.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace tallix::platform {

namespace {

std::uint32_t Read32(const uchar* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t Read16(const uchar* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
// Beyond any picture of the library; keeps the size arithmetic far from overflow.
constexpr std::int64_t kLargestSide = 1 << 15;

} // namespace

QImage DecodePlainBitmap(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const std::int64_t size = bytes.size();
    if (size < kFileHeaderBytes + kInfoHeaderBytes || data[0] != 'B' || data[1] != 'M')
        return {};
    const std::int64_t pixelsAt = Read32(data + 10);
    const std::uint32_t headerBytes = Read32(data + 14);
    if (headerBytes < kInfoHeaderBytes)
        return {};
    const std::int64_t width = static_cast<std::int32_t>(Read32(data + 18));
    const std::int64_t signedHeight = static_cast<std::int32_t>(Read32(data + 22));
    const int planes = Read16(data + 26);
    const int bits = Read16(data + 28);
    const std::uint32_t compression = Read32(data + 30);
    const bool topDown = signedHeight < 0;
    const std::int64_t height = topDown ? -signedHeight : signedHeight;
    if (planes != 1 || (bits != 24 && bits != 32) || compression != kUncompressed || width <= 0 ||
        height <= 0 || width > kLargestSide || height > kLargestSide)
        return {};
    const std::int64_t bytesPerPixel = bits / 8;
    const std::int64_t stride = (width * bytesPerPixel + 3) / 4 * 4;
    if (pixelsAt < kFileHeaderBytes + headerBytes || pixelsAt + stride * height > size)
        return {};

    QImage picture = NewLargeImage(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (std::int64_t row = 0; row < height; ++row) {
        const uchar* source = data + pixelsAt + stride * (topDown ? row : height - 1 - row);
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(int(row)));
        // A pixel's blue, green and red bytes, read as one little-endian word, are the opaque
        // pixel less its alpha. The row's last pixel is read bytewise: its word could reach past
        // the end of the file.
        for (std::int64_t x = 0; x + 1 < width; ++x, source += bytesPerPixel) {
            std::uint32_t word;
            std::memcpy(&word, source, sizeof word);
            target[x] = qToLittleEndian(word) | 0xFF000000u;
        }
        target[width - 1] = qRgb(source[2], source[1], source[0]);
    }
    return picture;
}

} // namespace tallix::platform
