// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/OptionWords.h"

#include <algorithm>
#include <ostream>

namespace tallix::tool {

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

bool OptionReader::Read(const Args& args, std::size_t first, std::ostream& err) const
{
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string_view name = args[i];
        const auto option = std::find_if(m_options.begin(), m_options.end(),
                                         [name](const Option& o) { return o.name == name; });
        if (option == m_options.end()) {
            Fail("unknown option " + std::string(name), err);
            return false;
        }
        if (!option->read) {
            option->set();
            continue;
        }
        if (i + 1 >= args.size()) {
            Fail(std::string(name) + " needs a value", err);
            return false;
        }
        const std::string_view value = args[++i];
        if (!option->read(value)) {
            Fail("bad value for " + std::string(name) + ": " + std::string(value), err);
            return false;
        }
    }
    return true;
}

int OptionReader::Fail(std::string_view message, std::ostream& err) const
{
    err << "tallix-tool " << m_command << ": " << message << '\n';
    m_usage(err);
    return 2;
}

} // namespace tallix::tool
