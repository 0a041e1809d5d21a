#pragma once

// Reading and safely replacing the small raw settings files the drills keep. A settings file
// is read as a prefix of at most a given size (a short file changes only what it covers), and
// written to a temporary file that is renamed over the old one, so that a failed or interrupted
// save leaves the previous file whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace tallix {

enum class SettingsLoadStatus
{
    Loaded,     // the file was read and every value was in range
    Repaired,   // the file was read; out-of-range values were brought back into range
    Missing,    // no file: the defaults stand
    Unreadable, // the file exists but could not be read: the defaults stand
};

enum class SettingsSaveStatus
{
    Saved,
    FolderFailed,  // the folder could not be created
    WriteFailed,   // the temporary file could not be written completely
    ReplaceFailed, // the temporary file could not be renamed over the settings file
};

enum class SettingsReadResult
{
    Read,
    Missing,
    Unreadable,
};

// Reads up to `maxBytes` bytes of `file` into `bytes` (resized to what was read). Never throws.
SettingsReadResult ReadSettingsFile(const std::filesystem::path& file, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& bytes);

// Writes `bytes` to a temporary file in `folder` (created when missing) and renames it over
// folder/fileName. Never throws.
SettingsSaveStatus WriteSettingsFile(const std::filesystem::path& folder, std::string_view fileName,
                                     std::span<const std::uint8_t> bytes);

} // namespace tallix
