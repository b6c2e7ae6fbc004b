// The streamed replacement of a file: the bytes arrive whole however many
// buffers they fill, and a failed write or a producer that throws part-way
// keeps the old file and leaves no temporary file.
#include "base/AtomicFile.h"

#include "base/UserError.h"
#include "settings/SettingsTestDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace zm {
namespace {

std::size_t Entries(const test::TempDir& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

// Lines enough for several of the stream's buffers.
std::string ManyLines() {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST(AtomicFileTest, StreamedBytesArriveWholeAndReplaceTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.file("cities.csv");
    test::WriteBytes(path, "old");
    const std::string text = ManyLines();
    WriteFileAtomically(
        path, [&](std::ostream& out) { out << text; }, "Cannot write");
    EXPECT_EQ(test::ReadBytes(path), text);
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(AtomicFileTest, AFailureAfterTheFirstBufferKeepsTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.file("cities.csv");
    test::WriteBytes(path, "old");
    const std::string text = ManyLines();
    int writes = 0;
    const WriteFunction fullAfterOne = [&](int fd, std::string_view bytes) {
        if (++writes == 1) return WriteAllToDescriptor(fd, bytes);
        errno = ENOSPC;
        return false;
    };
    try {
        WriteFileAtomically(
            path, [&](std::ostream& out) { out << text; }, "Cannot write the CSV file", {}, fullAfterOne);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the CSV file \"" + path + "\": No space left on device");
    }
    EXPECT_EQ(writes, 2); // nothing more is written after the failure
    EXPECT_EQ(test::ReadBytes(path), "old");
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(AtomicFileTest, AProducerThatThrowsKeepsTheOldFileAndItsException) {
    test::TempDir dir;
    const std::string path = dir.file("cities.csv");
    test::WriteBytes(path, "old");
    const auto halfThenThrow = [&](std::ostream& out) {
        out << ManyLines();
        throw std::runtime_error("stopped");
    };
    EXPECT_THROW(WriteFileAtomically(path, halfThenThrow, "Cannot write"), std::runtime_error);
    EXPECT_EQ(test::ReadBytes(path), "old");
    EXPECT_EQ(Entries(dir), 1u);
}

} // namespace
} // namespace zm
