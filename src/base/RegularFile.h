// A file opened to be read, as the report and the settings file are: without
// waiting (opening a FIFO without a writer would block for ever) and only when
// it is a regular file or a link to one.
#pragma once

#include <cstddef>
#include <string>

namespace zm {

struct RegularFile {
    enum class Refusal { None, CannotOpen, Directory, NotRegular };
    int fd = -1;          // open, still non-blocking, when nothing refused it
    std::size_t size = 0; // as the system tells it (0 says nothing for a kernel file)
    Refusal refusal = Refusal::None;
    int error = 0; // the errno of CannotOpen
};

// The caller closes `fd`; a refused file is closed already.
RegularFile OpenRegularFile(const std::string& path);

} // namespace zm
