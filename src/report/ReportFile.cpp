// The report file's line reader.
#include "report/ReportFile.h"

#include "base/RegularFile.h"
#include "base/UserError.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace zm {
namespace {

// Beyond this many lines a report is no report: stop remembering where lines are.
constexpr std::size_t kMaxRememberedLines = std::size_t{1} << 22;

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
        throw UserError("Read error in file \"" + fileName_ + "\": " + std::strerror(errno));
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

// A size of 0 says nothing (a file of the kernel's reads as empty and may hold
// any amount): such a source is streamed, in the bounded buffer.
ReportFile::ReportFile(std::unique_ptr<ByteSource> source, std::size_t sizeHint, ReadLimits limits)
    : source_(std::move(source)), chunk_(std::max<std::size_t>(limits.buffer, 1)),
      keepAll_(sizeHint > 0 && sizeHint <= limits.keepInMemory), manyLinesAtOnce_(limits.manyLinesAtOnce),
      sizeHint_(sizeHint) {
    Reserve(keepAll_ ? std::max(sizeHint + 1, chunk_) : chunk_);
    // Room for the lines of a kept report, at a line per 64 bytes (a report's
    // lines are longer): the index is not moved again and again as it grows.
    if (keepAll_) lines_.reserve(std::min(sizeHint / 64 + 1, kMaxRememberedLines));
    line_.reserve(kMaxLineLength);
}

ReportFile ReportFile::Open(const std::string& fileName, ReadLimits limits) {
    const RegularFile file = OpenRegularFile(fileName);
    switch (file.refusal) {
    case RegularFile::Refusal::None: break;
    case RegularFile::Refusal::CannotOpen: throw UserError(CannotOpenMessage(fileName, std::strerror(file.error)));
    case RegularFile::Refusal::Directory: throw UserError(CannotOpenMessage(fileName, "it is a directory"));
    case RegularFile::Refusal::NotRegular: throw UserError(CannotOpenMessage(fileName, "it is not a regular file"));
    }
    // Opened without waiting; read as any file is.
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags >= 0) ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    return ReportFile(std::make_unique<FileSource>(file.fd, fileName), file.size, limits);
}

ReportFile ReportFile::FromBytes(std::string_view bytes, ReadLimits limits) {
    return ReportFile(std::make_unique<MemorySource>(bytes), bytes.size(), limits);
}

void ReportFile::Rewind() {
    pos_ = 0;
    lineNumber_ = 0;
    line_.clear();
    current_ = {};
    if (keepAll_) return; // the bytes read so far are all still here
    source_->Rewind();
    size_ = 0;
    physicalEnd_ = false;
}

void ReportFile::FreeBytes::operator()(char* bytes) const { ::operator delete(bytes); }

namespace {

// Room for a report's bytes, from the heap like every other block of a load,
// so that the next load reuses its pages. (Large pages were tried: they saved
// only part of the first load's page faults, and made later loads fault heap
// pages in again.) Not zeroed; memory that runs out throws std::bad_alloc.
char* AllocateBytes(std::size_t capacity) { return static_cast<char*>(::operator new(capacity)); }

} // namespace

void ReportFile::Reserve(std::size_t capacity) {
    std::unique_ptr<char, FreeBytes> grown(AllocateBytes(capacity));
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
}

// A chunk at a time: a file refused after its first lines is hardly read. A
// kept report's buffer, sized for the whole file when it was opened, grows only
// for a file that grew meanwhile.
bool ReportFile::ReadChunk() {
    if (keepAll_ && capacity_ == size_) Reserve(std::max(capacity_ * 2, size_ + chunk_));
    const std::size_t n = source_->Read(data_.get() + size_, std::min(capacity_ - size_, chunk_));
    size_ += n;
    if (n == 0) physicalEnd_ = true;
    return n > 0;
}

bool ReportFile::FillMore() {
    if (physicalEnd_) return false;
    if (!keepAll_) size_ = pos_ = 0;
    return ReadChunk();
}

bool ReportFile::KeptBytes(std::string_view& bytes) {
    if (!keepAll_) return false;
    while (FillMore()) {
    }
    bytes = std::string_view(data_.get(), size_);
    return true;
}

std::string_view ReportFile::Ahead(std::size_t count) {
    while (size_ - pos_ < count && !physicalEnd_) {
        if (!keepAll_) {
            if (pos_ > 0) {
                // The bytes not read yet go to the front of the buffer, to make room.
                std::memmove(data_.get(), data_.get() + pos_, size_ - pos_);
                size_ -= pos_;
                pos_ = 0;
            }
            // A look further ahead than the buffer holds widens it.
            if (size_ == capacity_) Reserve(count);
        }
        ReadChunk();
    }
    return {data_.get() + pos_, std::min(count, size_ - pos_)};
}

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n' || c == ReportFile::kCtrlZ; }

// Where the line at the start of `bytes` ends (its size when no end is among them).
std::size_t LineEndIn(std::string_view bytes) {
    return static_cast<std::size_t>(std::find_if(bytes.begin(), bytes.end(), IsLineEnd) - bytes.begin());
}

} // namespace

bool ReportFile::LineEndsWithin(std::size_t count) {
    const std::string_view ahead = Ahead(count);
    return ahead.size() < count || LineEndIn(ahead) < ahead.size();
}

std::string_view ReportFile::PeekLine() {
    const std::string_view ahead = Ahead(kMaxLineLength);
    return ahead.substr(0, LineEndIn(ahead));
}

// Sixteen bytes a step: the first reading of the lines asks this of every
// byte of the report. One test finds the line ends and the control bytes
// together, as nearly every line has no control byte: the search stops once a
// line, at its end.
namespace {

// The bytes up to Ctrl-Z among the sixteen at `p`, a bit each.
unsigned UpToCtrlZBits16(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // A byte is at most Ctrl-Z exactly when the smaller of the two is the byte.
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(ReportFile::kCtrlZ)), v)));
}

} // namespace

std::size_t FindUpToCtrlZ(std::string_view bytes) {
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    const char* p = begin;
    for (; end - p >= 16; p += 16) {
        const unsigned found = UpToCtrlZBits16(p);
        if (found != 0) return static_cast<std::size_t>(p - begin) + static_cast<std::size_t>(__builtin_ctz(found));
    }
    while (p != end && static_cast<unsigned char>(*p) > ReportFile::kCtrlZ) ++p;
    return static_cast<std::size_t>(p - begin);
}

// The line's end (a carriage return, a line feed or a Ctrl-Z) in [begin, end),
// or `end`. The control bytes on the way that the line keeps (its first 255
// characters) are noted, the first time the line is read.
const char* ReportFile::FindLineEnd(const char* begin, const char* end) {
    const auto next = [end](const char* from) {
        return from + FindUpToCtrlZ(std::string_view(from, static_cast<std::size_t>(end - from)));
    };
    const char* p = next(begin);
    for (; p != end && !IsLineEnd(*p); p = next(p + 1)) {
        const std::size_t column = scannedLength_ + static_cast<std::size_t>(p - begin) + 1;
        if (column <= kMaxLineLength) NoteControlByte(lineNumber_ + 1, column, *p);
    }
    return p;
}

std::size_t ReportFile::ScanLine() {
    std::size_t kept = 0;
    scannedLength_ = 0;
    scannedEnd_ = LineShapes::kNoEnd;
    while (Fill()) {
        const char* begin = data_.get() + pos_;
        const char* end = data_.get() + size_;
        const char* p = FindLineEnd(begin, end);
        const std::size_t taken = std::min(static_cast<std::size_t>(p - begin), kMaxLineLength - kept);
        // Kept bytes stay where they are; a buffer about to be refilled must be copied.
        if (!keepAll_) line_.append(begin, taken);
        kept += taken;
        scannedLength_ += static_cast<std::size_t>(p - begin);
        pos_ += static_cast<std::size_t>(p - begin);
        if (p == end) continue;
        if (*p == kCtrlZ) break; // The file ends here; the Ctrl-Z stays unread.
        const bool carriageReturn = *p == '\r';
        ++pos_;
        scannedEnd_ = carriageReturn ? LineShapes::kCr : LineShapes::kLf;
        if (carriageReturn) {
            // The line feed after it is usually at hand; otherwise it is read.
            if (pos_ < size_ ? data_.get()[pos_] == '\n' : Peek() == '\n') {
                ++pos_;
                scannedEnd_ = LineShapes::kCrLf;
            }
        }
        break;
    }
    return kept;
}

namespace {

// The bytes up to Ctrl-Z among 64, a bit each (the test of FindUpToCtrlZ).
std::uint64_t UpToCtrlZBits(const char* p) {
    const auto bits = [p](int at) { return static_cast<std::uint64_t>(UpToCtrlZBits16(p + at)) << at; };
    return bits(0) | bits(16) | bits(32) | bits(48);
}

} // namespace

// Notes at once every whole line from the read position among the bytes at
// hand, 64 bytes a step, while the lines are usual ones: of at most 255
// characters, ending as the first line did, with no control byte but tabs and
// form feeds. Such a line changes no shape but the count of lines shaped. What
// is left (an unusual line, one that goes on beyond the bytes at hand, a
// carriage return last among them, a Ctrl-Z, the last few bytes) is read line
// by line, which notes its shape. Returns how many lines it noted.
std::size_t ReportFile::NoteUsualLinesAhead() {
    const char* const bytes = data_.get();
    // Noted lines lie within the first 4 GiB.
    const std::size_t end = std::min<std::size_t>(size_, UINT32_MAX - 1);
    const std::size_t before = lines_.size();
    std::size_t lineStart = pos_;
    const auto noted = [&] {
        shapedLines_ = std::max(shapedLines_, lines_.size());
        return lines_.size() - before;
    };
    for (std::size_t block = pos_; block + 64 <= end; block += 64) {
        for (std::uint64_t found = UpToCtrlZBits(bytes + block); found != 0; found &= found - 1) {
            const std::size_t at = block + static_cast<std::size_t>(__builtin_ctzll(found));
            const char c = bytes[at];
            if (at < lineStart || c == '\t' || c == '\f') continue; // a CR LF's LF, or a printed report's own
            if (c != '\r' && c != '\n') return noted();             // a control byte or a Ctrl-Z
            std::size_t next = at + 1;
            std::uint8_t lineEnd = LineShapes::kLf;
            if (c == '\r') {
                if (next == size_) return noted(); // whether a line feed follows is not known yet
                lineEnd = bytes[next] == '\n' ? LineShapes::kCrLf : LineShapes::kCr;
                if (lineEnd == LineShapes::kCrLf) ++next;
            }
            if (lineEnd != shapes_.firstEnd || at - lineStart > kMaxLineLength || lines_.size() >= kMaxRememberedLines)
                return noted();
            NoteLine(lineStart, next, at - lineStart);
            lineStart = next;
        }
        if (lineStart + kMaxLineLength < block + 64) return noted(); // a long line
    }
    return noted();
}

std::string_view ReportFile::ReadNewLine() {
    // At the end of the lines found so far, the usual ones among the bytes at
    // hand are noted in one go and read from there.
    const bool newToRemember = keepAll_ && lineNumber_ == lines_.size() && lines_.size() < kMaxRememberedLines;
    if (newToRemember && manyLinesAtOnce_ && NoteUsualLinesAhead() > 0) return ReadLine();
    const bool remember = newToRemember && !AtEnd();
    const std::size_t start = pos_;
    line_.clear();
    const std::size_t kept = ScanLine();
    ++lineNumber_;
    NoteShape(lineNumber_, scannedLength_, scannedEnd_);
    if (keepAll_) {
        // The kept characters stand together at the line's start.
        // A file that grew beyond 4 GiB while it was read is no report: its
        // later lines are found afresh each time.
        if (remember && pos_ <= UINT32_MAX) NoteLine(start, pos_, kept);
        current_ = std::string_view(data_.get() + start, kept);
    } else {
        current_ = line_;
    }
    return current_;
}

// The shapes of the lines, noted as each line is first read.

void ReportFile::NoteLongLine(std::size_t line) {
    if (shapes_.longLines++ == 0) shapes_.firstLongLine = line;
}

void ReportFile::NoteOtherEnd(std::size_t line, std::uint8_t end) {
    if (shapes_.firstEnd == LineShapes::kNoEnd) {
        shapes_.firstEnd = end;
    } else if (shapes_.otherEndLine == 0) {
        shapes_.otherEndLine = line;
        shapes_.otherEnd = end;
    }
}

void ReportFile::NoteControlByte(std::size_t line, std::size_t column, char byte) {
    // Tabs and form feeds are a printed report's own.
    if (byte == '\t' || byte == '\f' || line <= shapedLines_) return;
    if (line == lastControlLine_) return;
    lastControlLine_ = line;
    if (shapes_.controlLines++ == 0) {
        shapes_.firstControlLine = line;
        shapes_.firstControlColumn = column;
        shapes_.firstControlByte = static_cast<unsigned char>(byte);
    }
}

void ReportFile::NoteCtrlZ() {
    // The Ctrl-Z ends the line read last, or starts a line of its own.
    const char* bytes = data_.get();
    std::size_t lineStart = pos_;
    while (lineStart > 0 && bytes[lineStart - 1] != '\n' && bytes[lineStart - 1] != '\r') --lineStart;
    const bool ownLine = lineStart == pos_;
    shapes_.ctrlZLine = ownLine ? lineNumber_ + 1 : std::max<std::size_t>(lineNumber_, 1);
    shapes_.ctrlZColumn = pos_ - lineStart + 1;
    // A kept report is read to its physical end to count what the Ctrl-Z hides.
    if (keepAll_) {
        while (FillMore()) {
        }
    }
    shapes_.bytesAfterCtrlZ = size_ - pos_ - 1;
}

} // namespace zm
