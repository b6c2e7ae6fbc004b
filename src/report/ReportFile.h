// The report file, read line by line. Every pass that needs report lines rewinds
// it and reads from the first line; the file is opened read-only and never changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// What the first reading of the lines found about their shape, for the report
// check. Line numbers count from 1; 0 where nothing was found.
struct LineShapes {
    // How a line ends: kCrLf, kLf or kCr; kNoEnd for the last line of a file without a line end.
    static constexpr std::uint8_t kCrLf = 0, kLf = 1, kCr = 2, kNoEnd = 255;
    std::size_t longLines = 0, firstLongLine = 0; // lines longer than kMaxLineLength
    std::uint8_t firstEnd = kNoEnd;               // how the first line ends
    std::size_t otherEndLine = 0;                 // the first line that ends otherwise
    std::uint8_t otherEnd = kNoEnd;
    // Control bytes that are no text (any below 26 but tab, form feed and the line ends).
    std::size_t controlLines = 0, firstControlLine = 0, firstControlColumn = 0;
    unsigned char firstControlByte = 0;
    // A Ctrl-Z ends the file where it stands; the bytes after it are counted.
    std::size_t ctrlZLine = 0, ctrlZColumn = 0, bytesAfterCtrlZ = 0;
};

// Where the first byte up to Ctrl-Z stands (a line end, a Ctrl-Z or another
// control byte): its place in `bytes`, or their size when there is none.
std::size_t FindUpToCtrlZ(std::string_view bytes);

// Where the bytes come from: a file on disk, or bytes in memory for tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual void Rewind() = 0;
    // Fills up to `size` bytes; 0 at the physical end. Throws UserError on a read error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// How a report is read. One of at most `keepInMemory` bytes is kept in memory
// once read, so that every later pass reads the same bytes again without going
// back to the disk; a larger one, or one whose size is not known, is read
// afresh by every pass, `buffer` bytes at a time, in bounded memory. The
// defaults are the program's; tests set small ones to stream small reports.
struct ReadLimits {
    std::size_t keepInMemory = std::size_t{256} << 20;
    std::size_t buffer = std::size_t{1} << 18;
    // Whether the usual lines of a kept report are found many at once; tests
    // turn it off to hold that way to the line-by-line one.
    bool manyLinesAtOnce = true;
};

class ReportFile {
public:
    // At most this many characters of a line are kept; the rest is skipped.
    static constexpr std::size_t kMaxLineLength = 255;
    static constexpr char kCtrlZ = 26;
    // The program's limit of a report kept in memory once read.
    static constexpr std::size_t kKeepInMemoryLimit = ReadLimits{}.keepInMemory;

    // `sizeHint`: the source's size if known (0 when not: then it is streamed), to
    // choose how to read it.
    explicit ReportFile(std::unique_ptr<ByteSource> source, std::size_t sizeHint = 0, ReadLimits limits = {});

    // Opens a regular file for reading; throws UserError naming the file when it
    // cannot be opened (a directory, a device or a pipe is refused: reading one
    // could never end).
    static ReportFile Open(const std::string& fileName, ReadLimits limits = {});
    // Reads bytes held in memory (the view must outlive the reader).
    static ReportFile FromBytes(std::string_view bytes, ReadLimits limits = {});

    // Back to the first line.
    void Rewind();
    // The number of the line ReadLine returned last, counted from 1 (0 before
    // the first read of a pass).
    std::size_t LineNumber() const { return lineNumber_; }
    // True at the physical end or at the first Ctrl-Z.
    bool AtEnd() { return lineNumber_ >= lines_.size() && AtEndOfBytes(); }
    // Reads the next line, which becomes ReportLine (empty at the end, which is
    // no error). A line ends at a carriage return (a line feed right after it
    // belongs to it) or at a line feed alone. The view holds until the next read.
    std::string_view ReadLine() {
        // Every pass after the first reads the lines already found.
        if (lineNumber_ < lines_.size()) {
            const LineSpan& span = lines_[lineNumber_++];
            pos_ = span.next;
            current_ = std::string_view(data_.get() + span.start, span.keptLength);
            return current_;
        }
        return ReadNewLine();
    }
    // Whether the line at the read position ends (or the file does) within the
    // next `count` bytes: reads at most that far ahead, and nothing is consumed.
    // The header scan refuses a file without line ends at once with it.
    bool LineEndsWithin(std::size_t count);
    // The characters the next ReadLine will keep, read ahead without reading
    // the rest of a long line (the view holds until the next read).
    std::string_view PeekLine();
    // The current line: the one last read.
    std::string_view ReportLine() const { return current_; }
    // What the lines read so far look like (complete once a pass has read the whole file).
    const LineShapes& Shapes() const { return shapes_; }
    // How many lines are known to lie where: after a pass over the whole file,
    // its line count (0 for a file too large to keep). A bound for sizing lists.
    std::size_t KnownLineCount() const { return lines_.size(); }
    // The characters kept of line `number` (counted from 1), one of the
    // KnownLineCount() lines, without a pass over those before it.
    std::string_view KnownLine(std::size_t number) const {
        const LineSpan& span = lines_[number - 1];
        return {data_.get() + span.start, span.keptLength};
    }
    // The whole report, read to its end now, when it is kept in memory (for
    // the repair step before the passes); false for a report read afresh by
    // every pass, which has no bytes to give.
    bool KeptBytes(std::string_view& bytes);
    // The source's size as it was opened (0 when it was not known).
    std::size_t SizeHint() const { return sizeHint_; }

private:
    // Where a line already read lies in the kept bytes (only lines within the
    // first 4 GiB are remembered; a line keeps at most 255 characters).
    struct LineSpan {
        std::uint32_t start;
        std::uint32_t next; // where the following line starts
        std::uint8_t keptLength;
    };
    static_assert(kMaxLineLength <= 255);

    bool AtEndOfBytes() {
        const int c = Peek();
        if (c == kCtrlZ && shapes_.ctrlZLine == 0) NoteCtrlZ();
        return c < 0 || c == kCtrlZ;
    }
    // Notes the shape of a line read for the first time: its length before
    // any cut and how it ends.
    void NoteShape(std::size_t line, std::size_t length, std::uint8_t end) {
        if (line <= shapedLines_) return;
        shapedLines_ = line;
        if (length > kMaxLineLength) NoteLongLine(line);
        if (end != shapes_.firstEnd && end != LineShapes::kNoEnd) NoteOtherEnd(line, end);
    }
    void NoteLongLine(std::size_t line);
    void NoteOtherEnd(std::size_t line, std::uint8_t end);
    void NoteControlByte(std::size_t line, std::size_t column, char byte);
    void NoteCtrlZ();
    std::string_view ReadNewLine();
    std::size_t NoteUsualLinesAhead();
    // Up to `count` bytes from the read position, reading more if need be.
    std::string_view Ahead(std::size_t count);
    // Remembers a line read (within the first 4 GiB, at most 255 characters kept).
    void NoteLine(std::size_t start, std::size_t next, std::size_t kept) {
        lines_.push_back(
            {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(next), static_cast<std::uint8_t>(kept)});
    }
    void Reserve(std::size_t capacity);
    // True when at least one byte is available at pos_ (reading more if need be).
    bool Fill() { return pos_ < size_ || FillMore(); }
    bool FillMore();
    // Reads the next chunk after the bytes held; false at the end of the source.
    bool ReadChunk();
    // The next byte, or -1 at the physical end.
    int Peek() { return Fill() ? static_cast<unsigned char>(data_.get()[pos_]) : -1; }
    std::size_t ScanLine(); // returns how many of the line's characters are kept
    const char* FindLineEnd(const char* begin, const char* end);

    std::unique_ptr<ByteSource> source_;
    std::size_t chunk_; // bytes asked of the source at a time
    bool keepAll_;
    bool manyLinesAtOnce_;
    struct FreeBytes {
        void operator()(char* bytes) const;
    };
    std::unique_ptr<char, FreeBytes> data_; // the kept bytes, or the current buffer (not zeroed)
    std::size_t capacity_ = 0;
    std::size_t size_ = 0; // bytes of data_ in use
    std::size_t pos_ = 0;
    bool physicalEnd_ = false;
    std::size_t sizeHint_ = 0;
    std::vector<LineSpan> lines_; // lines read so far, when the bytes are kept
    std::size_t lineNumber_ = 0;  // lines read since the last rewind
    std::string line_;            // a line read afresh, when the bytes are not kept
    std::string_view current_;
    LineShapes shapes_;
    std::size_t shapedLines_ = 0;     // the lines whose shape is noted
    std::size_t lastControlLine_ = 0; // the last line found to hold a control byte
    // What ScanLine found of the line it read: its whole length and its end.
    std::size_t scannedLength_ = 0;
    std::uint8_t scannedEnd_ = LineShapes::kNoEnd;
};

} // namespace zm
