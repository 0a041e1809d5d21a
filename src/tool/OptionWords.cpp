// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/OptionWords.h"

#include <algorithm>
#include <ctime>
#include <ostream>

namespace tallix::tool {

// Every letter is checked before any flag is set, so a rejected word leaves the flags as they
// were. Repeated letters are allowed, and an empty word is rejected.
bool ParseFlagLetters(std::string_view word, std::initializer_list<FlagLetter> letters)
{
    if (word.empty())
        return false;
    for (const char c : word) {
        if (std::none_of(letters.begin(), letters.end(), [c](const FlagLetter& l) { return l.letter == c; }))
            return false;
    }
    for (const FlagLetter& l : letters)
        *l.flag = word.find(l.letter) != std::string_view::npos ? 1 : 0;
    return true;
}

// Accepts "YYYY-MM-DD" and returns local midnight of that day as a time_t.
std::optional<std::int64_t> ParseLocalDate(std::string_view word)
{
    if (word.size() != 10 || word[4] != '-' || word[7] != '-')
        return std::nullopt;
    const auto year = ParseWhole<int>(word.substr(0, 4));
    const auto month = ParseWhole<int>(word.substr(5, 2));
    const auto day = ParseWhole<int>(word.substr(8, 2));
    // Only the ranges are checked here. Whether the day exists in that month is left to mktime
    // below.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    std::tm date{};
    date.tm_year = *year - 1900;
    date.tm_mon = *month - 1;
    date.tm_mday = *day;
    // -1 lets mktime work out daylight saving time for that date itself.
    date.tm_isdst = -1;
    const std::time_t t = std::mktime(&date);
    if (t == -1 || date.tm_mday != *day) // 2026-02-30 rolls into March
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

OptionReader::OptionReader(std::string_view command, std::function<void(std::ostream&)> usage)
    : m_command(command), m_usage(std::move(usage))
{
}

void OptionReader::Value(std::string_view name, std::function<bool(std::string_view value)> read)
{
    m_options.push_back({name, std::move(read), {}});
}

void OptionReader::Switch(std::string_view name, std::function<void()> set)
{
    m_options.push_back({name, {}, std::move(set)});
}

// Options may come in any order. A repeated option runs its callback again, and the first problem
// stops the reading with a message and the usage text.
bool OptionReader::Read(const Args& args, std::size_t first, std::ostream& err) const
{
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string_view name = args[i];
        // When two options share a name, the one registered first is used.
        const auto option = std::find_if(m_options.begin(), m_options.end(),
                                         [name](const Option& o) { return o.name == name; });
        if (option == m_options.end()) {
            Fail("unknown option " + std::string(name), err);
            return false;
        }
        // A switch has no value callback, so it takes no argument.
        if (!option->read) {
            option->set();
            continue;
        }
        if (i + 1 >= args.size()) {
            Fail(std::string(name) + " needs a value", err);
            return false;
        }
        // The next word is always taken as the value, even when it starts with "--".
        const std::string_view value = args[++i];
        if (!option->read(value)) {
            Fail("bad value for " + std::string(name) + ": " + std::string(value), err);
            return false;
        }
    }
    return true;
}

// Always returns 2, so callers can return its result as the usage status.
int OptionReader::Fail(std::string_view message, std::ostream& err) const
{
    err << "tallix-tool " << m_command << ": " << message << '\n';
    m_usage(err);
    return 2;
}

} // namespace tallix::tool
