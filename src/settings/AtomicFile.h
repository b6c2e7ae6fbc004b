// Replacing a file's contents in one step: the new bytes go into a temporary file
// in the same directory, which is then renamed over the old one. A crash or a
// full disk part-way leaves the old file as it was.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zm {

// Writes all the bytes to an open file descriptor. Returns false with errno set
// when it cannot; tests pass one that fails like a full disk.
using WriteFunction = std::function<bool(int fd, std::string_view bytes)>;

// The system's write(2), repeated until every byte is written.
bool WriteAllToDescriptor(int fd, std::string_view bytes);

// Replaces the file at `path` with `bytes`. A new file gets the usual permissions
// (0666 less the umask); an existing one keeps its own, and one the user may not
// write to is refused. Throws LoadError with
// `errorPrefix`, the file name and the system's reason; no temporary file is left
// behind.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string_view errorPrefix,
                           const WriteFunction& write = WriteAllToDescriptor);

// The same replacement, with the bytes that `produce` writes to the stream it is
// given: they reach the temporary file as they are written, a buffer at a time,
// and are never held whole. A `produce` that throws leaves the old file and no
// temporary file; its exception passes on.
using StreamProducer = std::function<void(std::ostream& out)>;
void ReplaceFileAtomically(const std::string& path, const StreamProducer& produce, std::string_view errorPrefix,
                           const WriteFunction& write = WriteAllToDescriptor);

} // namespace zm
