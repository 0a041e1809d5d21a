#pragma once

// The logic speaks UTF-16 standard strings; Qt's widgets and painters take QString.

#include <QString>

#include <string_view>

namespace tallix::platform {

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tallix::platform
