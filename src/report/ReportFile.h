// The report file, read line by line. Every pass that needs report lines rewinds
// it and reads from the first line; the file is opened read-only and never changed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// Where the bytes come from: a file on disk, or bytes in memory for tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual void Rewind() = 0;
    // Fills up to `size` bytes; 0 at the physical end. Throws LoadError on a read error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

class ReportFile {
public:
    // At most this many characters of a line are kept; the rest is skipped.
    static constexpr std::size_t kMaxLineLength = 255;
    static constexpr char kCtrlZ = 26;

    explicit ReportFile(std::unique_ptr<ByteSource> source);

    // Opens a regular file for reading; throws LoadError naming the file when it
    // cannot be opened (a directory, a device or a pipe is refused: reading one
    // could never end).
    static ReportFile Open(const std::string& fileName);
    // Reads bytes held in memory (the view must outlive the reader).
    static ReportFile FromBytes(std::string_view bytes);

    // Back to the first line.
    void Rewind();
    // True at the physical end or at the first Ctrl-Z.
    bool AtEnd();
    // Reads the next line into ReportLine (empty at the end, which is no error).
    // A line ends at a carriage return (a line feed right after it belongs to it)
    // or at a line feed alone.
    const std::string& ReadLine();
    // The current line: the one last read.
    const std::string& ReportLine() const { return line_; }

private:
    bool Fill();           // true when at least one byte is buffered
    int Peek();            // next byte, or -1 at the physical end
    void Advance() { ++pos_; }

    std::unique_ptr<ByteSource> source_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool physicalEnd_ = false;
    std::string line_;
};

} // namespace zm
