// Replacing a file's contents in one step through a temporary file and a rename.
#include "settings/AtomicFile.h"

#include "base/LoadError.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zm {
namespace {

[[noreturn]] void Fail(std::string_view errorPrefix, const std::string& path, int error) {
    throw LoadError(std::string(errorPrefix) + " \"" + path + "\": " + std::strerror(error));
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Creates a new temporary file beside `path`, with the mode open(2) gives a new
// file (0666 less the umask).
int CreateTemporary(const std::string& path, std::string& tempPath) {
    for (unsigned attempt = 0;; ++attempt) {
        tempPath = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt >= 100) return fd;
    }
}

// A stream's buffer that writes to a file descriptor each time it fills; after
// the first failed write it takes nothing more and keeps the system's reason.
class DescriptorBuffer final : public std::streambuf {
public:
    DescriptorBuffer(int fd, const WriteFunction& write) : fd_(fd), write_(write) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    // Writes what the buffer holds; false with Error() when it cannot.
    bool Flush() {
        if (error_ == 0 && !write_(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())))) {
            error_ = errno != 0 ? errno : EIO;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return error_ == 0;
    }
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!Flush()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Flush() ? 0 : -1; }

private:
    int fd_;
    const WriteFunction& write_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_;
};

// Fills a temporary file beside `path` with `fill` (false with errno set when
// it cannot) and renames it over `path`.
void ReplaceFileWith(const std::string& path, std::string_view errorPrefix, const std::function<bool(int fd)>& fill) {
    // The rename would replace a file the user may not write to: refuse as
    // writing it in place would.
    if (::faccessat(AT_FDCWD, path.c_str(), F_OK, 0) == 0 &&
        ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        Fail(errorPrefix, path, errno);
    }
    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath);
    if (fd < 0) Fail(errorPrefix, path, errno);

    // Everything after this point removes the temporary file when it fails.
    auto abandon = [&](int error) {
        ::unlink(tempPath.c_str());
        Fail(errorPrefix, path, error);
    };
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777); // a settings file the user made private stays private
    }
    bool filled = false;
    try {
        filled = fill(fd);
    } catch (...) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        throw;
    }
    if (!filled || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        abandon(error);
    }
    if (::close(fd) != 0) abandon(errno);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) abandon(errno);

    // Make the rename itself survive a crash; a directory that cannot be synced
    // does not undo the write.
    const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

bool WriteAllToDescriptor(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string_view errorPrefix,
                           const WriteFunction& write) {
    ReplaceFileWith(path, errorPrefix, [&](int fd) { return write(fd, bytes); });
}

void ReplaceFileAtomically(const std::string& path, const StreamProducer& produce, std::string_view errorPrefix,
                           const WriteFunction& write) {
    ReplaceFileWith(path, errorPrefix, [&](int fd) {
        DescriptorBuffer buffer(fd, write);
        std::ostream out(&buffer);
        produce(out);
        if (!buffer.Flush()) {
            errno = buffer.Error();
            return false;
        }
        return true;
    });
}

} // namespace zm
