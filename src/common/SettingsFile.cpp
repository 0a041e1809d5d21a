#include "common/SettingsFile.h"

#include <array>
#include <fstream>
#include <system_error>

namespace tallix {

SettingsReadResult ReadSettingsFile(const std::filesystem::path& file, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return ec ? SettingsReadResult::Unreadable : SettingsReadResult::Missing;

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return SettingsReadResult::Unreadable;

    std::vector<char> buffer(maxBytes);
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad())
        return SettingsReadResult::Unreadable;
    const auto count = static_cast<std::size_t>(in.gcount());
    bytes.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(buffer[i]);
    return SettingsReadResult::Read;
}

SettingsSaveStatus WriteSettingsFile(const std::filesystem::path& folder, std::string_view fileName,
                                     std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return SettingsSaveStatus::FolderFailed;
    }

    const std::filesystem::path target = folder / std::filesystem::path(fileName);
    std::filesystem::path temporary = target;
    temporary += ".new";

    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            out.close();
            written = !out.fail();
        }
    }
    if (written) {
        // A full disk can still leave a short file behind a successful close on some systems.
        written = std::filesystem::file_size(temporary, ec) == bytes.size() && !ec;
    }
    if (!written) {
        std::filesystem::remove(temporary, ec);
        return SettingsSaveStatus::WriteFailed;
    }

    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return SettingsSaveStatus::ReplaceFailed;
    }
    return SettingsSaveStatus::Saved;
}

} // namespace tallix
