#pragma once
// Standard output as zolmark-report writes it: a buffer over a file descriptor
// that keeps the reason of the first write that failed, so that a full disk or
// a closed pipe is told with its cause.
#include <streambuf>
#include <string>
#include <vector>

namespace zm {

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor, std::size_t bufferSize = 64 * 1024);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The system's words for the first failed write ("No space left on
    // device"), or empty while every write went through.
    std::string FailureReason() const;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool WriteOut(const char* bytes, std::size_t count);
    bool Drain();

    int descriptor_;
    std::vector<char> buffer_;
    int error_ = 0;
};

} // namespace zm
