// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/LargeImage.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tallix::platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below a huge page the ordinary allocation is as good.
constexpr std::size_t kSmallest = kHugePage / 2;

void Release(void* memory)
{
    std::free(memory);
}

} // namespace

QImage NewLargeImage(int width, int height, QImage::Format format)
{
    const std::size_t bytesPerLine = std::size_t(std::max(width, 0)) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(std::max(height, 0));
#if defined(__linux__)
    if (QImage::toPixelFormat(format).bitsPerPixel() == 32 && bytes >= kSmallest) {
        const std::size_t reserved = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* memory = std::aligned_alloc(kHugePage, reserved)) {
            madvise(memory, reserved, MADV_HUGEPAGE); // a hint: without huge pages all still works
            return QImage(static_cast<uchar*>(memory), width, height, qsizetype(bytesPerLine), format,
                          &Release, memory);
        }
    }
#endif
    return QImage(width, height, format);
}

} // namespace tallix::platform
