// Writing a file whole or not at all: the new bytes go into a temporary file in
// the target's folder, are flushed to the disk and checked, and the temporary
// file is then renamed over the target. A crash, a full disk or a failed report
// part-way leaves the old file as it was and no temporary file behind. A link at
// the target's name is replaced, never written through (unless asked to follow it).
//
// The temporary file has no name while it is written (O_TMPFILE), so that a
// program ended by a signal (SIGTERM, SIGXFSZ past `ulimit -f`) leaves nothing;
// it is linked under a name only at the commit, whose steps run with the
// signals that end a program held back. A file system without unnamed files
// gets a named temporary file as before.
#pragma once

#include "base/UserError.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

// Writes all the bytes to an open file descriptor. Returns false with errno set
// when it cannot; tests pass one that fails like a full disk.
using WriteFunction = std::function<bool(int fd, std::string_view bytes)>;

// The system's write(2), repeated until every byte is written.
bool WriteAllToDescriptor(int fd, std::string_view bytes);

// The prefix of the message of a file that cannot be written; the file name and
// the system's reason follow.
inline constexpr std::string_view kCannotWriteFile = "Cannot write file";

// The failure of a replacement: the whole message, and the system's reason alone
// for a caller that words its own message.
class FileWriteError final : public UserError {
public:
    FileWriteError(const std::string& message, std::string reason) : UserError(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

struct AtomicFileOptions {
    // A link at the target's name: its target is rewritten (the temporary file
    // goes into that file's folder). Otherwise the link itself is replaced.
    bool followLink = false;
    // A target that may be written in a folder that may not: truncated and
    // written in place (then flushed and checked), as no rename can be had there.
    bool inPlaceWhenFolderReadOnly = false;
};

// One replacement of a file: create, Write, then Commit. Destroyed without a
// commit, it removes its temporary file and leaves the target as it was.
// Every failure throws FileWriteError with the prefix, the target's name and
// the system's reason.
//
// An existing target keeps its permission bits (never setuid, setgid or sticky:
// the new file is the user's own); a new one gets 0666 less the umask. A target
// the user may not write to is refused, as writing it in place would be.
class AtomicFile {
public:
    AtomicFile(std::string path, std::string_view errorPrefix = kCannotWriteFile, AtomicFileOptions options = {},
               WriteFunction write = WriteAllToDescriptor);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes to the new file.
    void Write(std::string_view bytes);
    // Makes the new contents the target's: flushed, closed and renamed (or, in
    // place, truncated, written and flushed).
    void Commit();
    // Whether the target is written in place (its folder may not be written).
    bool InPlace() const { return inPlace_; }

    // Commits files that go as a set: each new file takes its target's place
    // with the old file kept aside under a temporary name, and only once every
    // one is in place are the old ones removed. A failure puts every old file
    // back (and removes the new ones that had none), so the folder never holds
    // a mix of two sets; it throws the failing file's FileWriteError.
    static void CommitAll(const std::vector<AtomicFile*>& files);

private:
    // The commit's steps: the new file under a temporary name, then in the
    // target's place with the old one aside, then the old one removed (or put back).
    void Prepare();
    void Place();
    void PutBack() noexcept;
    void RemoveAside() noexcept;
    // Fails with this object's message and the reason `error` (an errno value).
    [[noreturn]] void Fail(int error) const;
    void Abandon() noexcept;

    std::string path_;   // the name as given, for messages
    std::string target_; // the name the rename replaces
    std::string errorPrefix_;
    WriteFunction write_;
    std::string tempPath_; // the temporary file's name, once it has one
    int fd_ = -1;
    bool unnamed_ = false;  // fd_ is a file without a name yet
    bool placed_ = false;   // Place() put the new file at the target's name
    std::string asidePath_; // where Place() put the old file; empty when there was none
    bool inPlace_ = false;
    std::string pending_; // the bytes of an in-place write, written at the commit
    bool committed_ = false;
};

// Replaces the file at `path` with `bytes` in one step. Returns whether it was
// written in place (only with options.inPlaceWhenFolderReadOnly).
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string_view errorPrefix = kCannotWriteFile, AtomicFileOptions options = {},
                         const WriteFunction& write = WriteAllToDescriptor);

// The same replacement, with the bytes that `produce` writes to the stream it is
// given: they reach the temporary file as they are written, a buffer at a time,
// and are never held whole (in place, they are, until the commit). A `produce`
// that throws leaves the old file and no temporary file; its exception passes on.
using StreamProducer = std::function<void(std::ostream& out)>;
// Writes what `produce` writes into the file's new contents, a buffer at a
// time, without the commit: files that go as a set are all written first.
void WriteThrough(AtomicFile& file, const StreamProducer& produce);
bool WriteFileAtomically(const std::string& path, const StreamProducer& produce,
                         std::string_view errorPrefix = kCannotWriteFile, AtomicFileOptions options = {},
                         const WriteFunction& write = WriteAllToDescriptor);

} // namespace zm
