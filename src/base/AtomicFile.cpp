// Writing a file whole or not at all through a temporary file and a rename.
#include "base/AtomicFile.h"

#include "base/NameExchange.h"
#include "base/UserError.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <pthread.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace zm {
namespace {

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a link at `path` ends at (the name itself when it is no link).
// Returns false with errno set when a link leads nowhere.
bool ResolveLink(const std::string& path, std::string& target) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (resolved == nullptr) return false;
    target = resolved.get();
    return true;
}

std::string NameBeside(const std::string& path, std::string_view tag, unsigned attempt) {
    return path + "." + std::string(tag) + "-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// Creates a new named temporary file beside `path`, with the mode open(2)
// gives a new file (0666 less the umask). O_EXCL never opens an existing name
// or a link.
int CreateNamedTemporary(const std::string& path, std::string& tempPath) {
    for (unsigned attempt = 0;; ++attempt) {
        tempPath = NameBeside(path, "tmp", attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST || attempt >= 100) return fd;
    }
}

// Creates the temporary file in the folder of `path`: without a name where the
// file system has such files (`unnamed`), otherwise named beside it.
int CreateTemporary(const std::string& path, std::string& tempPath, bool& unnamed) {
    const int fd = ::open(DirectoryOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    unnamed = fd >= 0;
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    return CreateNamedTemporary(path, tempPath);
}

// Gives the unnamed file `fd` a new name beside `path`. Returns false with
// errno set when it cannot.
bool LinkTemporary(int fd, const std::string& path, std::string& tempPath) {
    const std::string open = "/proc/self/fd/" + std::to_string(fd);
    for (unsigned attempt = 0;; ++attempt) {
        tempPath = NameBeside(path, "tmp", attempt);
        if (::linkat(AT_FDCWD, open.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        // Without /proc, the descriptor itself (which needs a privilege).
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, tempPath.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST || attempt >= 100) {
            tempPath.clear();
            return false;
        }
    }
}

// A name beside `path` that nothing has; empty when none was found.
std::string FreeNameBeside(const std::string& path, std::string_view tag) {
    struct stat st {};
    for (unsigned attempt = 0; attempt <= 100; ++attempt) {
        std::string name = NameBeside(path, tag, attempt);
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
    }
    return {};
}

// The signals that end a program, held back while a commit links and renames,
// so that it ends with every file in place or every old file put back.
class TerminationHeld {
public:
    TerminationHeld() {
        sigset_t held;
        ::sigemptyset(&held);
        for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~TerminationHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

private:
    sigset_t previous_;
};

void SyncDirectoryOf(const std::string& path) {
    // Makes the rename itself survive a crash; a folder that cannot be synced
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

AtomicFile::AtomicFile(std::string path, std::string_view errorPrefix, AtomicFileOptions options, WriteFunction write)
    : path_(std::move(path)), errorPrefix_(errorPrefix), write_(std::move(write)) {
    if (options.followLink) {
        if (!ResolveLink(path_, target_)) Fail(errno);
    } else {
        target_ = path_;
    }
    struct stat existing {};
    const bool exists = ::lstat(target_.c_str(), &existing) == 0;
    const bool regular = exists && S_ISREG(existing.st_mode);
    // A folder at the name: said before anything is written, not at the rename.
    if (exists && S_ISDIR(existing.st_mode)) Fail(EISDIR);
    // The rename would replace a file the user may not write to: refuse as
    // writing it in place would.
    if (regular && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

    fd_ = CreateTemporary(target_, tempPath_, unnamed_);
    if (fd_ < 0) {
        const int error = errno;
        tempPath_.clear();
        if (error == EACCES && regular && options.inPlaceWhenFolderReadOnly) {
            inPlace_ = true;
            return;
        }
        Fail(error);
    }
    // A file the user made private stays private; the special bits are not
    // carried over (the new file is the user's own, whoever owned the old one).
    if (regular && ::fchmod(fd_, existing.st_mode & 0777) != 0) {
        const int error = errno;
        Abandon();
        Fail(error);
    }
}

AtomicFile::~AtomicFile() {
    if (!committed_) Abandon();
}

void AtomicFile::Abandon() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
}

void AtomicFile::Fail(int error) const {
    const std::string reason = std::strerror(error);
    throw FileWriteError(errorPrefix_ + " \"" + path_ + "\": " + reason, reason);
}

void AtomicFile::Write(std::string_view bytes) {
    if (inPlace_) {
        pending_.append(bytes);
        return;
    }
    if (!write_(fd_, bytes)) {
        const int error = errno;
        Abandon();
        Fail(error);
    }
}

void AtomicFile::Commit() {
    if (inPlace_) {
        const int fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) Fail(errno);
        const bool written = ::ftruncate(fd, 0) == 0 && write_(fd, pending_) && ::fsync(fd) == 0;
        const int error = errno;
        if (::close(fd) != 0 && written) Fail(errno);
        if (!written) Fail(error);
        committed_ = true;
        return;
    }
    const TerminationHeld held;
    Prepare();
    // rename(2) replaces a link at the target's name, never the file it points to.
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        Abandon();
        Fail(error);
    }
    tempPath_.clear();
    committed_ = true;
    SyncDirectoryOf(target_);
}

void AtomicFile::Prepare() {
    if (inPlace_) return;
    const auto failWith = [this](int error) {
        Abandon();
        Fail(error);
    };
    if (::fsync(fd_) != 0) failWith(errno);
    if (unnamed_ && !LinkTemporary(fd_, target_, tempPath_)) failWith(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) failWith(errno);
}

void AtomicFile::Place() {
    if (inPlace_) {
        Commit(); // nothing to keep aside: it is written over
        return;
    }
    struct stat existing {};
    if (::lstat(target_.c_str(), &existing) != 0) {
        if (::rename(tempPath_.c_str(), target_.c_str()) != 0) Fail(errno);
    } else if (ExchangeNames(tempPath_, target_)) {
        asidePath_ = tempPath_; // the old file now has the temporary name
    } else {
        // A file system that cannot exchange two names: the old file goes
        // aside first, then the new one takes its name.
        if (errno != EINVAL && errno != ENOSYS) Fail(errno);
        std::string aside = FreeNameBeside(target_, "old");
        if (aside.empty() || ::rename(target_.c_str(), aside.c_str()) != 0) Fail(aside.empty() ? EEXIST : errno);
        if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
            const int error = errno;
            ::rename(aside.c_str(), target_.c_str());
            Fail(error);
        }
        asidePath_ = std::move(aside);
    }
    tempPath_.clear();
    placed_ = true;
}

void AtomicFile::PutBack() noexcept {
    if (!placed_) return;
    if (asidePath_.empty()) {
        ::unlink(target_.c_str());
    } else {
        ::rename(asidePath_.c_str(), target_.c_str());
    }
    asidePath_.clear();
    placed_ = false;
}

void AtomicFile::RemoveAside() noexcept {
    if (!asidePath_.empty()) ::unlink(asidePath_.c_str());
    asidePath_.clear();
}

void AtomicFile::CommitAll(const std::vector<AtomicFile*>& files) {
    const TerminationHeld held;
    std::size_t placed = 0;
    try {
        for (AtomicFile* file : files) file->Prepare();
        for (; placed < files.size(); ++placed) files[placed]->Place();
    } catch (...) {
        while (placed > 0) files[--placed]->PutBack();
        for (AtomicFile* file : files) file->Abandon();
        throw;
    }
    for (AtomicFile* file : files) {
        file->RemoveAside();
        file->committed_ = true;
        SyncDirectoryOf(file->target_);
    }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string_view errorPrefix,
                         AtomicFileOptions options, const WriteFunction& write) {
    AtomicFile file(path, errorPrefix, options, write);
    file.Write(bytes);
    file.Commit();
    return file.InPlace();
}

namespace {

// A stream's buffer that hands its bytes to an AtomicFile each time it fills;
// after the first failed write it takes nothing more and keeps the failure.
class AtomicFileBuffer final : public std::streambuf {
public:
    explicit AtomicFileBuffer(AtomicFile& file) : file_(file) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    // Writes what the buffer holds; false with Failure() when it cannot.
    bool Flush() {
        if (!failure_) {
            try {
                file_.Write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
            } catch (const UserError&) {
                failure_ = std::current_exception();
            }
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return !failure_;
    }
    // The failure as it was thrown, reason and all.
    const std::exception_ptr& Failure() const { return failure_; }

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
    AtomicFile& file_;
    std::exception_ptr failure_;
    std::array<char, 1 << 16> buffer_;
};

} // namespace

void WriteThrough(AtomicFile& file, const StreamProducer& produce) {
    AtomicFileBuffer buffer(file);
    std::ostream out(&buffer);
    produce(out);
    if (!buffer.Flush()) std::rethrow_exception(buffer.Failure());
}

bool WriteFileAtomically(const std::string& path, const StreamProducer& produce, std::string_view errorPrefix,
                         AtomicFileOptions options, const WriteFunction& write) {
    AtomicFile file(path, errorPrefix, options, write);
    WriteThrough(file, produce);
    file.Commit();
    return file.InPlace();
}

} // namespace zm
