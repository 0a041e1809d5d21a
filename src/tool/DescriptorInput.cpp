// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/DescriptorInput.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tallix::tool {

// Called when the get area is used up. It refills the 64 KiB buffer with a single read.
DescriptorInput::int_type DescriptorInput::underflow()
{
    // Characters still in the buffer are returned without a new read.
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    ssize_t got = 0;
    do {
        got = ::read(m_descriptor, m_buffer.data(), m_buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    // A read of zero bytes is the end of the input.
    if (got == 0)
        return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace tallix::tool
