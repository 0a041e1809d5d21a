// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Standard input for the tool's commands, read straight from a file descriptor. std::cin hands
// a failed read on to its stream as the end of the input, so a folder given as standard input
// would read as an empty one; this buffer throws std::system_error instead, with errno's reason,
// which std::istream turns into badbit and a direct reader of the buffer sees as it is.

#include <array>
#include <streambuf>

namespace tallix::tool {

class DescriptorInput : public std::streambuf
{
public:
    explicit DescriptorInput(int descriptor) : m_descriptor(descriptor) {}

protected:
    int_type underflow() override;

private:
    int m_descriptor;
    std::array<char, 65536> m_buffer{};
};

} // namespace tallix::tool
