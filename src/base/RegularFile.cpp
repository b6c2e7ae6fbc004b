/*
 * Opens a path for reading and then checks the type on the descriptor itself, so the file judged
 * is the one later read, even if the name changes meanwhile. Refusals come back in the result;
 * nothing is thrown for them here.
 */
#include "base/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zm {

RegularFile OpenRegularFile(const std::string& path) {
    RegularFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        file.refusal = RegularFile::Refusal::CannotOpen;
        file.error = errno;
        return file;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.refusal = S_ISDIR(st.st_mode) ? RegularFile::Refusal::Directory : RegularFile::Refusal::NotRegular;
        ::close(fd);
        return file;
    }
    file.fd = fd;
    file.size = static_cast<std::size_t>(st.st_size);
    return file;
}

} // namespace zm
