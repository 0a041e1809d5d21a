#include "common/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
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

SettingsWriteStatus WriteSettingsFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return SettingsWriteStatus::FolderFailed;
    }

    std::filesystem::path temporary = file;
    temporary += ".new";
    bool written = false;
    {
        // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO in the temporary file's place is not
        // followed or waited on; anything but a regular file there fails the save.
        Descriptor fd(::open(temporary.c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
        if (fd.Get() >= 0 && IsRegular(fd.Get()))
            written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0 && fd.Close();
        else if (fd.Get() >= 0)
            return SettingsWriteStatus::WriteFailed; // not ours to remove
    }
    if (!written) {
        std::filesystem::remove(temporary, ec);
        return SettingsWriteStatus::WriteFailed;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return SettingsWriteStatus::ReplaceFailed;
    }
    SyncFolder(folder);
    return SettingsWriteStatus::Written;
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
