/*
 * Gathers stream output in a fixed buffer and passes it to a descriptor when the buffer is full,
 * on a flush and at destruction. Every write goes through WriteOut, which keeps the first errno
 * and refuses all later writes. The descriptor is never closed here.
 */
#include "cli/DescriptorOutput.h"

#include "base/AtomicFile.h"

#include <cerrno>
#include <cstring>

namespace zm {

DescriptorOutput::DescriptorOutput(int descriptor, std::size_t bufferSize)
    : descriptor_(descriptor), buffer_(bufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// A failure of this last write can no longer be asked for, so flush the stream before calling
// FailureReason.
DescriptorOutput::~DescriptorOutput() { Drain(); }

std::string DescriptorOutput::FailureReason() const { return error_ == 0 ? std::string() : std::strerror(error_); }

// After one failure nothing more is written: what follows would be cut anyway.
bool DescriptorOutput::WriteOut(const char* bytes, std::size_t count) {
    if (error_ == 0 && !WriteAllToDescriptor(descriptor_, {bytes, count})) error_ = errno;
    return error_ == 0;
}

bool DescriptorOutput::Drain() {
    const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied even when the write failed; the pending bytes are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // An end-of-file argument asks only for the drain, so success is reported without storing a
    // character.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// A long piece goes out directly rather than through the buffer.
std::streamsize DescriptorOutput::xsputn(const char* text, std::streamsize count) {
    if (count <= epptr() - pptr()) {
        std::memcpy(pptr(), text, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // The buffered bytes go first to keep the order: with 536 bytes free, a piece of 600 follows
    // them straight to the descriptor.
    if (!Drain() || !WriteOut(text, static_cast<std::size_t>(count))) return 0;
    return count;
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

} // namespace zm
