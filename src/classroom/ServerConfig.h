// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The classroom server's configuration: one file, tallix/records.conf, that the school's
// administrator puts in a system configuration folder (XDG_CONFIG_DIRS, /etc/xdg by default).
// The user's own folder (XDG_CONFIG_HOME) is never read, so that a pupil cannot point the program
// at another server. Lines are "key = value"; "#" starts a comment line:
//
//   connection = host=db.school.example dbname=tallix sslmode=verify-full sslrootcert=/etc/tallix/ca.pem
//   class = 三年级二班
//   pupil_password = ...

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::classroom {

struct ServerConfig
{
    std::string connection; // libpq keywords (host, port, dbname, user, sslmode, sslrootcert, ...)
    std::string className;
    std::string pupilPassword;
};

struct ConfigRead
{
    std::optional<ServerConfig> config; // none: no file, or `error`
    std::optional<std::filesystem::path> file;
    std::string error; // a file that was found but could not be read or understood
};

// The folders XDG_CONFIG_DIRS names (its value passed here), in order of precedence; relative
// entries are ignored; /etc/xdg when nothing is left.
std::vector<std::filesystem::path> SystemConfigFolders(const char* xdgConfigDirs);

// The first folder's tallix/records.conf that exists.
std::optional<std::filesystem::path> FindServerConfig(const std::vector<std::filesystem::path>& folders);

ConfigRead ParseServerConfig(std::string_view text);

// The configuration in force on this machine (from the environment's XDG_CONFIG_DIRS).
ConfigRead SystemServerConfig();

// The role pupils' machines connect as.
inline constexpr const char* kPupilRole = "tallix_pupil";

} // namespace tallix::classroom
