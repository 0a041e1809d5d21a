// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Reading and writing a drill's small settings file safely, with the standard library's types
// over the POSIX calls it needs.
//
// Reading opens without blocking and accepts only a regular file: a folder, a FIFO (whose open
// would otherwise wait for a writer) or a device in the file's place is unreadable, never
// waited on. Writing goes to a temporary file beside the target, which is flushed to the disk
// before it is renamed over the target, so a crash or a power cut leaves either the old file
// or the new one, whole (see WriteSettingsFile). The caller decides whether a file that could
// not be read may be replaced; these functions never ask.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tallix {

enum class SettingsReadStatus
{
    Read,       // a regular file; `bytes` holds its first bytes
    Missing,    // nothing at that path
    Unreadable, // something is there but could not be read as a regular file
};

struct SettingsReadResult
{
    SettingsReadStatus status = SettingsReadStatus::Missing;
    std::vector<std::uint8_t> bytes;
};

// Reads at most `maxBytes` from the start of `file`. Never blocks, never throws.
SettingsReadResult ReadSettingsFile(const std::filesystem::path& file, std::size_t maxBytes);

// What loading a drill's settings came to, and what saving them did.
enum class SettingsLoadStatus
{
    Loaded,     // the file was read and every value was in range
    Repaired,   // the file was read; out-of-range values were brought back into range
    Missing,    // no file: the defaults stand
    Unreadable, // something is there but could not be read: the defaults stand
};

// Reads at most `maxBytes` of `file` and hands what was read to `decode`, which fills the settings
// and says whether every value was in range. A missing or unreadable file leaves the defaults.
template <typename Decode>
SettingsLoadStatus LoadSettingsFile(const std::filesystem::path& file, std::size_t maxBytes, Decode decode)
{
    const SettingsReadResult read = ReadSettingsFile(file, maxBytes);
    switch (read.status) {
    case SettingsReadStatus::Missing:
        return SettingsLoadStatus::Missing;
    case SettingsReadStatus::Unreadable:
        return SettingsLoadStatus::Unreadable;
    case SettingsReadStatus::Read:
        break;
    }
    return decode(read.bytes) ? SettingsLoadStatus::Loaded : SettingsLoadStatus::Repaired;
}

enum class SettingsSaveStatus
{
    Saved,
    FolderFailed,  // the folder could not be created
    WriteFailed,   // the temporary file could not be written and flushed completely
    ReplaceFailed, // the temporary file could not be renamed over the settings file
    ReadOnly,      // the settings file is marked read-only: the user keeps it as it is
};

// Writes `bytes` to `file` whole or not at all, creating the folder when it is missing. Never
// throws, never blocks on what it finds in the folder.
//
// Every save writes a temporary file of its own (a unique name beside the target, created
// exclusively), flushes it to the disk and renames it over the target, so two copies of the
// program saving at once each replace the file with a complete record and a reader never sees a
// partial one; whatever fails removes that temporary again. A symbolic link at `file` (a dotfiles
// set-up) stays a link: its target is replaced. The target keeps its permission bits, and one
// whose owner may not write it is left alone (ReadOnly).
SettingsSaveStatus WriteSettingsFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// The program's configuration folder: $XDG_CONFIG_HOME/tallix, else $HOME/.config/tallix.
// Only absolute paths count; without either there is no folder, and nothing may be written.
std::optional<std::filesystem::path> ConfigurationFolder();

} // namespace tallix
