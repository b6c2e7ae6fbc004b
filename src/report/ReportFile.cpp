// The report file's line reader.
#include "report/ReportFile.h"

#include "report/LoadError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zm {
namespace {

constexpr std::size_t kBufferSize = 1 << 18;

std::string CannotOpenMessage(const std::string& fileName, const std::string& reason) {
    return "Cannot open file \"" + fileName + "\": " + reason;
}

class FileSource final : public ByteSource {
public:
    FileSource(int fd, std::string fileName) : fd_(fd), fileName_(std::move(fileName)) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    void Rewind() override {
        if (::lseek(fd_, 0, SEEK_SET) < 0) Fail();
    }
    std::size_t Read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, size);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) Fail();
        }
    }

private:
    [[noreturn]] void Fail() const {
        throw LoadError("Read error in file \"" + fileName_ + "\": " + std::strerror(errno));
    }
    int fd_;
    std::string fileName_;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    void Rewind() override { pos_ = 0; }
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, bytes_.size() - pos_);
        std::memcpy(buffer, bytes_.data() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

ReportFile::ReportFile(std::unique_ptr<ByteSource> source)
    : source_(std::move(source)), buffer_(kBufferSize) {
    line_.reserve(kMaxLineLength);
}

ReportFile ReportFile::Open(const std::string& fileName) {
    // Non-blocking, so that opening a pipe without a writer cannot hang.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw LoadError(CannotOpenMessage(fileName, std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool isDirectory = S_ISDIR(st.st_mode);
        ::close(fd);
        throw LoadError(CannotOpenMessage(fileName, isDirectory ? "it is a directory" : "it is not a regular file"));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return ReportFile(std::make_unique<FileSource>(fd, fileName));
}

ReportFile ReportFile::FromBytes(std::string_view bytes) {
    return ReportFile(std::make_unique<MemorySource>(bytes));
}

void ReportFile::Rewind() {
    source_->Rewind();
    pos_ = len_ = 0;
    physicalEnd_ = false;
    line_.clear();
}

bool ReportFile::Fill() {
    if (pos_ < len_) return true;
    if (physicalEnd_) return false;
    len_ = source_->Read(buffer_.data(), buffer_.size());
    pos_ = 0;
    if (len_ == 0) physicalEnd_ = true;
    return len_ > 0;
}

int ReportFile::Peek() { return Fill() ? static_cast<unsigned char>(buffer_[pos_]) : -1; }

bool ReportFile::AtEnd() {
    const int c = Peek();
    return c < 0 || c == kCtrlZ;
}

const std::string& ReportFile::ReadLine() {
    line_.clear();
    while (Fill()) {
        // Scan the buffered bytes for the end of the line in one go.
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + len_;
        const char* p = begin;
        while (p != end && *p != '\r' && *p != '\n' && *p != kCtrlZ) ++p;
        const std::size_t room = kMaxLineLength - line_.size();
        line_.append(begin, std::min(static_cast<std::size_t>(p - begin), room));
        pos_ += static_cast<std::size_t>(p - begin);
        if (p == end) continue;
        if (*p == kCtrlZ) break; // The file ends here; the Ctrl-Z stays unread.
        const bool carriageReturn = *p == '\r';
        Advance();
        if (carriageReturn && Peek() == '\n') Advance();
        break;
    }
    return line_;
}

} // namespace zm
