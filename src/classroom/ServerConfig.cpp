// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "classroom/ServerConfig.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace tallix::classroom {

namespace {

// Strips spaces, tabs and carriage returns from both ends, so a file saved with CRLF line endings
// parses like any other. For "  ab \r", first is 2 and last is 3, so the result is substr(2, 2) =
// "ab". A line of blanks only gives an empty view.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// stat follows symbolic links, so a link to a regular file counts. A directory, a missing path or
// any stat failure does not.
bool IsRegularFile(const std::filesystem::path& file)
{
    struct stat info
    {
    };
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::vector<std::filesystem::path> SystemConfigFolders(const char* xdgConfigDirs)
{
    std::vector<std::filesystem::path> folders;
    // A null pointer, as getenv returns for an unset variable, is read as an empty list.
    std::string_view rest = xdgConfigDirs ? xdgConfigDirs : "";
    // Entries are split at each colon, and empty and relative entries are skipped.
    // "/opt/xdg::conf:/etc" yields /opt/xdg, then /etc. Only when no absolute entry is left does
    // /etc/xdg stand in.
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (entry.starts_with('/'))
            folders.emplace_back(entry);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    if (folders.empty())
        folders.emplace_back("/etc/xdg");
    return folders;
}

std::optional<std::filesystem::path> FindServerConfig(const std::vector<std::filesystem::path>& folders)
{
    // The folders are tried in the given order and the first regular file wins. Files in later
    // folders are neither read nor merged with it.
    for (const std::filesystem::path& folder : folders)
        if (const auto file = folder / "tallix" / "records.conf"; IsRegularFile(file))
            return file;
    return std::nullopt;
}

ConfigRead ParseServerConfig(std::string_view text)
{
    ConfigRead read;
    ServerConfig config;
    bool haveConnection = false, haveClass = false, havePassword = false;
    // Counts every line, blank and comment lines too, so error messages match the file's own line
    // numbering.
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.starts_with('#'))
            continue;
        // The line is split at the first "=", so a value may contain more of them. "connection =
        // host=db dbname=x" gives the key "connection" and the value "host=db dbname=x".
        const auto equals = line.find('=');
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (equals == std::string_view::npos) {
            read.error = where + "not \"key = value\"";
            return read;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string value(Trim(line.substr(equals + 1)));
        // Stores a key's value only once. A second line with the same key fails the whole read
        // instead of overriding the first.
        auto take = [&](bool& seen, std::string& field) {
            if (seen) {
                read.error = where + std::string(key) + " is given twice";
                return false;
            }
            seen = true;
            field = value;
            return true;
        };
        bool ok = false;
        if (key == "connection")
            ok = take(haveConnection, config.connection);
        else if (key == "class")
            ok = take(haveClass, config.className);
        else if (key == "pupil_password")
            ok = take(havePassword, config.pupilPassword);
        else
            read.error = where + "unknown key \"" + std::string(key) + "\"";
        // The first bad line ends the read with only an error set and no config. An unknown key
        // leaves ok false, so it ends here too.
        if (!ok)
            return read;
    }
    // connection and class must be present and non-empty. pupil_password only needs to be present,
    // so "pupil_password =" passes.
    if (!haveConnection || config.connection.empty())
        read.error = "no connection";
    else if (!haveClass || config.className.empty())
        read.error = "no class";
    else if (!havePassword)
        read.error = "no pupil_password";
    else
        read.config = std::move(config);
    return read;
}

ConfigRead SystemServerConfig()
{
    const auto file = FindServerConfig(SystemConfigFolders(std::getenv("XDG_CONFIG_DIRS")));
    // When no file is found, the result has no config, no file and an empty error. Callers can
    // tell this apart from a file that was found but is broken.
    if (!file)
        return {};
    std::ifstream in(*file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ConfigRead read;
    // Reading to the end sets eof. Only a stream that failed before the end, such as one that
    // never opened, gives "cannot read it".
    if (!in.good() && !in.eof())
        read.error = "cannot read it";
    else
        read = ParseServerConfig(text);
    // The path is recorded even when reading or parsing failed, and every error message is
    // prefixed with it.
    read.file = file;
    if (!read.error.empty())
        read.error = file->string() + ": " + read.error;
    return read;
}

} // namespace tallix::classroom
