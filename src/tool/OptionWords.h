// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The words of a subcommand's command line: whole numbers, numbers within a dialog's range,
// letter sets that switch flags, and the "--name value" options of the generators, all read the
// same strict way (the whole word or nothing) with the same usage errors.

#include "tool/ToolCommands.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace tallix::tool {

template <typename T> std::optional<T> ParseWhole(std::string_view word)
{
    T value{};
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// `range` is any {low, high} pair of the settings' ranges.
template <typename Range> bool ParseInRange(std::string_view word, const Range& range, std::int32_t& out)
{
    const auto value = ParseWhole<std::int32_t>(word);
    if (!value || *value < range.low || *value > range.high)
        return false;
    out = *value;
    return true;
}

// Local midnight of a YYYY-MM-DD date, in seconds since the epoch; nothing for any other word or an
// impossible date.
std::optional<std::int64_t> ParseLocalDate(std::string_view word);

struct FlagLetter
{
    char letter;
    std::uint8_t* flag;
};

// A non-empty word of the given letters: their flags become 1, the others 0.
bool ParseFlagLetters(std::string_view word, std::initializer_list<FlagLetter> letters);

// The options of one subcommand. A value option takes the next word; a switch stands alone.
class OptionReader
{
public:
    OptionReader(std::string_view command, std::function<void(std::ostream&)> usage);

    void Value(std::string_view name, std::function<bool(std::string_view value)> read);
    void Switch(std::string_view name, std::function<void()> set);

    // Reads args[first..]; on an unknown option, a missing or bad value, tells `err` with the
    // usage and returns false.
    bool Read(const Args& args, std::size_t first, std::ostream& err) const;

    // A usage error of the command as a whole (a missing required option, ...): status 2.
    int Fail(std::string_view message, std::ostream& err) const;

private:
    struct Option
    {
        std::string_view name;
        std::function<bool(std::string_view)> read; // empty for a switch
        std::function<void()> set;
    };

    std::string_view m_command;
    std::function<void(std::ostream&)> m_usage;
    std::vector<Option> m_options;
};

} // namespace tallix::tool
