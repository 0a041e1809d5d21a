// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Names for parameterised and typed cases, so that a failing case says which one it is. GoogleTest
// takes only letters, digits and underscores there, and ctest lists these names as they are.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace tallix::test {

namespace detail {

inline bool IsNameCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// Texts of the program's own (UTF-16) pass on their ASCII letters and digits; anything wider
// only separates words.
template <typename Part> std::string PartText(const Part& part)
{
    if constexpr (std::is_convertible_v<const Part&, std::u16string_view>) {
        std::string text;
        for (const char16_t c : std::u16string_view(part))
            text += IsNameCharacter(c) ? static_cast<char>(c) : ' ';
        return text;
    } else {
        std::ostringstream out;
        out << part;
        return out.str();
    }
}

} // namespace detail

// The parts written one after another, each run of other characters becoming one underscore
// and none left at either end: TestName("Blocks", 2, "AtLife", 200) is "Blocks2AtLife200",
// TestName("crowded-fives") is "crowded_fives".
template <typename... Parts> std::string TestName(const Parts&... parts)
{
    const std::string text = (std::string() + ... + detail::PartText(parts));
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (!detail::IsNameCharacter(static_cast<unsigned char>(c))) {
            gap = true;
            continue;
        }
        if (gap && !name.empty())
            name += '_';
        name += c;
        gap = false;
    }
    return name;
}

// The name generator of a case table whose rows carry their own `name`.
struct NamedCase
{
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return TestName(info.param.name);
    }
};

// The name generator of a typed suite whose types say their own `kTestName`.
struct NamedType
{
    template <typename Type> static std::string GetName(int) { return TestName(Type::kTestName); }
};

} // namespace tallix::test
