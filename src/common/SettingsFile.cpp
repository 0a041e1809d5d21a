// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "common/SettingsFile.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tallix {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now and reports whether the close succeeded (it can report a failed write).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool IsRegular(int fd)
{
    struct stat info
    {
    };
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const std::filesystem::path& folder)
{
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

// The file a path finally names once every symbolic link on the way is followed; a link that
// leads in a circle or too deep stays as it is, and replacing it then fails or replaces the link.
std::filesystem::path FollowLinks(std::filesystem::path path)
{
    constexpr int kMostLinks = 40; // as the kernel allows
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
            return path;
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec)
            return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Creates a new, empty temporary file beside `target` under a name nobody else uses, and returns
// its descriptor (or -1) with its path in `temporary`. O_EXCL and O_NOFOLLOW: whatever already
// stands under a name (a stale file, a folder, a FIFO, a link) is left alone and another name is
// tried. The file is made as a new settings file would be (0644 less the umask).
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    constexpr int kTries = 64;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                 "-" + std::to_string(counter.fetch_add(1)) + "-" + std::to_string(entropy());
        temporary = target.parent_path() / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

} // namespace

SettingsReadResult ReadSettingsFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    SettingsReadResult result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait until something writes to it.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        result.status = errno == ENOENT ? SettingsReadStatus::Missing : SettingsReadStatus::Unreadable;
        return result;
    }
    result.status = SettingsReadStatus::Unreadable;
    if (!IsRegular(fd.Get()))
        return result;
    result.bytes.resize(maxBytes);
    std::size_t done = 0;
    while (done < maxBytes) {
        const ssize_t n = ::read(fd.Get(), result.bytes.data() + done, maxBytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    result.bytes.resize(done);
    result.status = SettingsReadStatus::Read;
    return result;
}

SettingsSaveStatus WriteSettingsFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path target = FollowLinks(file);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return SettingsSaveStatus::FolderFailed;
    }

    std::optional<mode_t> keptMode;
    struct stat existing
    {
    };
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        if ((existing.st_mode & S_IWUSR) == 0)
            return SettingsSaveStatus::ReadOnly;
        keptMode = existing.st_mode & 07777;
    }

    std::filesystem::path temporary;
    Descriptor fd(CreateTemporaryBeside(target, temporary));
    if (fd.Get() < 0)
        return SettingsSaveStatus::WriteFailed;
    const bool written = (!keptMode || ::fchmod(fd.Get(), *keptMode) == 0) && WriteAll(fd.Get(), bytes) &&
                         ::fsync(fd.Get()) == 0 && fd.Close();
    if (!written) {
        ::unlink(temporary.c_str());
        return SettingsSaveStatus::WriteFailed;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return SettingsSaveStatus::ReplaceFailed;
    }
    SyncFolder(folder);
    return SettingsSaveStatus::Saved;
}

std::optional<std::filesystem::path> ConfigurationFolder()
{
    if (const auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME"))
        return *config / "tallix";
    if (const auto home = AbsoluteFromEnvironment("HOME"))
        return *home / ".config" / "tallix";
    return std::nullopt;
}

} // namespace tallix
