// The report file's line reader.
#include "report/ReportFile.h"

#include "base/UserError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>

namespace zm {
namespace {

std::vector<std::string> AllLines(std::string_view bytes) {
    ReportFile file = ReportFile::FromBytes(bytes);
    std::vector<std::string> lines;
    while (!file.AtEnd()) lines.emplace_back(file.ReadLine());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(ReportFile, LineEnds) {
    const std::pair<std::string, Lines> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},       // a line feed alone ends a line
        {"a\rb\r", {"a", "b"}},       // so does a carriage return alone
        {"a\r\n\nb", {"a", "", "b"}}, // the line feed after a CR belongs to it
        {"a\n\r\nb\r\r\n", {"a", "", "b", ""}},
        {"", {}},
        {"last", {"last"}},
        {"a\x1a"
         "b\r\nc",
         {"a"}}, // Ctrl-Z ends the file
        {"\x1a"
         "abc",
         {}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(AllLines(bytes), lines) << bytes;
}

TEST(ReportFile, KeepsTheFirst255CharactersOfALongLine) {
    const std::string bytes = std::string(300, 'a') + "\r\nnext\r\n";
    EXPECT_EQ(AllLines(bytes), (Lines{std::string(255, 'a'), "next"}));
    // A long line's rest may span many buffers and end the file.
    const std::string huge = "x" + std::string(3'000'000, 'b') +
                             "\x1a"
                             "after";
    EXPECT_EQ(AllLines(huge), (Lines{"x" + std::string(254, 'b')}));
}

TEST(ReportFile, ReadingAtTheEndGivesEmptyLines) {
    ReportFile file = ReportFile::FromBytes("only\r\n");
    EXPECT_EQ(file.ReadLine(), "only");
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_EQ(file.ReadLine(), "");
}

TEST(ReportFile, RewindStartsAgainAtTheFirstLine) {
    ReportFile file = ReportFile::FromBytes("one\r\ntwo\r\n");
    file.ReadLine();
    file.ReadLine();
    file.Rewind();
    EXPECT_EQ(file.ReadLine(), "one");
}

TEST(ReportFile, CrLfAcrossTheBufferEdgeIsOneLineEnd) {
    // The reader buffers 256 KiB: put the CR last in the first buffer.
    const std::size_t buffer = 1 << 18;
    std::string bytes;
    while (bytes.size() + 10 < buffer) bytes += "123456789\n";
    bytes.append(buffer - 1 - bytes.size(), 'z');
    bytes += "\r\nnext";
    const Lines lines = AllLines(bytes);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "next");
    EXPECT_EQ(lines[lines.size() - 2].back(), 'z');
}

// The line rules written out plainly, to hold the reader to on random bytes.
Lines ReferenceLines(std::string_view bytes) {
    Lines lines;
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] != ReportFile::kCtrlZ) {
        std::string line;
        while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n' && bytes[i] != ReportFile::kCtrlZ) {
            if (line.size() < ReportFile::kMaxLineLength) line += bytes[i];
            ++i;
        }
        lines.push_back(line);
        if (i < bytes.size() && bytes[i] == '\r') {
            ++i;
            if (i < bytes.size() && bytes[i] == '\n') ++i;
        } else if (i < bytes.size() && bytes[i] == '\n') {
            ++i;
        }
    }
    return lines;
}

// Reports of some hundred kilobytes, with line ends, other control characters,
// long lines and a Ctrl-Z anywhere, read in full and in passes that stop early.
TEST(ReportFile, AgreesWithThePlainRulesOnRandomBytes) {
    std::mt19937 random(1222);
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        const std::size_t size = random() % 600'000;
        while (bytes.size() < size) {
            const auto pick = static_cast<unsigned>(random() % 1000);
            if (pick < 8) {
                bytes += '\r';
            } else if (pick < 16) {
                bytes += '\n';
            } else if (pick < 20) {
                bytes += "\r\n";
            } else if (pick == 20 && round % 4 == 0) {
                bytes += ReportFile::kCtrlZ;
            } else if (pick == 21) {
                bytes.append(random() % 700, 'L');
            } else if (pick < 26) {
                bytes += static_cast<char>(random() % ReportFile::kCtrlZ); // other control characters, a CR or an LF
            } else {
                bytes += static_cast<char>(' ' + random() % 90);
            }
        }
        const Lines expected = ReferenceLines(bytes);
        ReportFile file = ReportFile::FromBytes(bytes);
        for (int pass = 0; pass < 3; ++pass) {
            file.Rewind();
            const std::size_t stop = pass == 1 ? expected.size() / 3 : expected.size();
            Lines lines;
            while (!file.AtEnd() && lines.size() < stop) lines.emplace_back(file.ReadLine());
            ASSERT_EQ(lines, Lines(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(stop)))
                << "round " << round << " pass " << pass;
            if (pass != 1) {
                EXPECT_TRUE(file.AtEnd());
            }
        }
    }
}

// Reads from a string and counts how often it is rewound.
class CountingSource final : public ByteSource {
public:
    explicit CountingSource(std::string bytes, int& rewinds) : bytes_(std::move(bytes)), rewinds_(rewinds) {}
    void Rewind() override {
        pos_ = 0;
        ++rewinds_;
    }
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min<std::size_t>({size, bytes_.size() - pos_, 7}); // small reads on purpose
        bytes_.copy(buffer, n, pos_);
        pos_ += n;
        return n;
    }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    int& rewinds_;
};

// The control bytes a line holds, against the plain rule (any byte below Ctrl-Z
// but tab and form feed, the line ends aside), at every place of a line of 40
// characters and beyond the 255 kept (which are not searched): the first one
// found, and how many lines.
TEST(ReportFile, NotesTheFirstControlByteOfTheLinesAsThePlainRuleFindsIt) {
    for (int byte = 0; byte < 32; ++byte) {
        if (byte == '\r' || byte == '\n' || byte == ReportFile::kCtrlZ) continue;
        const bool control = byte < ReportFile::kCtrlZ && byte != '\t' && byte != '\f';
        for (std::size_t at : {0, 1, 14, 15, 16, 17, 31, 32, 39, 254, 300}) {
            std::string line(at < 40 ? 40 : at + 10, 'a');
            line[at] = static_cast<char>(byte);
            const std::string bytes = "first\r\n" + line + "\r\n" + line + "\r\nlast\r\n";
            ReportFile file = ReportFile::FromBytes(bytes);
            while (!file.AtEnd()) file.ReadLine();
            const LineShapes& shapes = file.Shapes();
            const bool kept = at < ReportFile::kMaxLineLength;
            EXPECT_EQ(shapes.controlLines, control && kept ? 2u : 0u) << byte << " at " << at;
            if (control && kept) {
                EXPECT_EQ(shapes.firstControlLine, 2u);
                EXPECT_EQ(shapes.firstControlColumn, at + 1);
                EXPECT_EQ(shapes.firstControlByte, byte);
            }
        }
    }
}

// The control bytes of random reports, against the plain rule written out (any
// byte below Ctrl-Z but tab and form feed among a line's kept characters),
// whether the report is kept or read afresh in small pieces.
TEST(ReportFile, NotesControlBytesAsThePlainRuleOnRandomBytes) {
    std::mt19937 random(1224);
    for (int round = 0; round < 30; ++round) {
        std::string bytes;
        const std::size_t size = random() % 20'000;
        while (bytes.size() < size) {
            const auto pick = static_cast<unsigned>(random() % 1000);
            if (pick < 20) {
                bytes += "\r\n";
            } else if (pick == 20) {
                bytes.append(random() % 400, 'L');
            } else if (pick < 22 + static_cast<unsigned>(round % 3)) {
                bytes += static_cast<char>(random() % ReportFile::kCtrlZ);
            } else {
                bytes += static_cast<char>(' ' + random() % 90);
            }
        }
        LineShapes expected;
        const Lines lines = ReferenceLines(bytes);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const auto control = std::find_if(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) < ReportFile::kCtrlZ && c != '\t' && c != '\f';
            });
            if (control == line.end()) continue;
            if (expected.controlLines++ == 0) {
                expected.firstControlLine = n + 1;
                expected.firstControlColumn = static_cast<std::size_t>(control - line.begin()) + 1;
                expected.firstControlByte = static_cast<unsigned char>(*control);
            }
        }
        int rewinds = 0;
        for (const std::size_t sizeHint : {bytes.size(), std::size_t{0}}) {
            ReportFile file(std::make_unique<CountingSource>(bytes, rewinds), sizeHint);
            for (int pass = 0; pass < 2; ++pass) {
                file.Rewind();
                while (!file.AtEnd()) file.ReadLine();
            }
            const LineShapes& shapes = file.Shapes();
            EXPECT_EQ(shapes.controlLines, expected.controlLines) << round << " " << sizeHint;
            EXPECT_EQ(shapes.firstControlLine, expected.firstControlLine) << round << " " << sizeHint;
            EXPECT_EQ(shapes.firstControlColumn, expected.firstControlColumn) << round << " " << sizeHint;
            EXPECT_EQ(shapes.firstControlByte, expected.firstControlByte) << round << " " << sizeHint;
        }
    }
}

// Random reports biased to what makes a line unusual (line ends of every kind,
// control bytes, long lines, a Ctrl-Z), read by the reader that finds the usual
// lines many at once and by the line-by-line one, both kept, in small chunks or
// whole: the same lines, line numbers and shapes after every read, in passes
// that stop early and with looks ahead on the way.
std::string RandomReport(std::mt19937& random, std::size_t size) {
    std::string bytes;
    // Most reports keep to one line end with few unusual bytes, as a real one
    // does; others mix everything. Rates in 100,000 bytes.
    const int usualEnd = static_cast<int>(random() % 3);
    const unsigned unusual = std::array{2U, 40U, 400U}[random() % 3];
    const auto lineEnd = [&](int kind) { return kind == 0 ? "\r\n" : kind == 1 ? "\n" : "\r"; };
    while (bytes.size() < size) {
        const auto pick = static_cast<unsigned>(random() % 100'000);
        if (pick < 1200) {
            bytes += lineEnd(usualEnd);
        } else if (pick < 1300) {
            bytes.append(250 + random() % 12, 'L'); // about the 255 kept
        } else if (pick < 1350) {
            bytes.append(random() % 900, 'L');
        } else if (pick < 1550) {
            bytes += random() % 2 == 0 ? '\t' : '\f';
        } else if (pick < 1550 + unusual) {
            bytes += lineEnd(static_cast<int>(random() % 3));
        } else if (pick < 1550 + 2 * unusual) {
            bytes += static_cast<char>(random() % ReportFile::kCtrlZ);
        } else if (pick < 1550 + 2 * unusual + unusual / 16 + 1) {
            bytes += ReportFile::kCtrlZ;
        } else {
            bytes += static_cast<char>(' ' + random() % 90);
        }
    }
    return bytes;
}

void ExpectSameShapes(const LineShapes& got, const LineShapes& want, const std::string& where) {
    EXPECT_EQ(got.longLines, want.longLines) << where;
    EXPECT_EQ(got.firstLongLine, want.firstLongLine) << where;
    EXPECT_EQ(got.firstEnd, want.firstEnd) << where;
    EXPECT_EQ(got.otherEndLine, want.otherEndLine) << where;
    EXPECT_EQ(got.otherEnd, want.otherEnd) << where;
    EXPECT_EQ(got.controlLines, want.controlLines) << where;
    EXPECT_EQ(got.firstControlLine, want.firstControlLine) << where;
    EXPECT_EQ(got.firstControlColumn, want.firstControlColumn) << where;
    EXPECT_EQ(got.firstControlByte, want.firstControlByte) << where;
    EXPECT_EQ(got.ctrlZLine, want.ctrlZLine) << where;
    EXPECT_EQ(got.ctrlZColumn, want.ctrlZColumn) << where;
    EXPECT_EQ(got.bytesAfterCtrlZ, want.bytesAfterCtrlZ) << where;
}

TEST(ReportFile, ManyLinesAtOnceAgreeWithTheLineByLineWay) {
    std::mt19937 random(1226);
    for (int round = 0; round < 150; ++round) {
        const std::string bytes = RandomReport(random, random() % 60'000);
        const std::size_t chunk = round % 3 == 0 ? 1 + random() % 300 : round % 3 == 1 ? 4096 : std::size_t{1} << 18;
        const bool wholeFirst = round % 2 == 0; // as the load reads it, before the repair step
        ReportFile fast = ReportFile::FromBytes(bytes, {.buffer = chunk});
        ReportFile plain = ReportFile::FromBytes(bytes, {.buffer = chunk, .manyLinesAtOnce = false});
        std::string_view ignored;
        if (wholeFirst) {
            fast.KeptBytes(ignored);
            plain.KeptBytes(ignored);
        }
        for (int pass = 0; pass < 3; ++pass) {
            fast.Rewind();
            plain.Rewind();
            const std::size_t stop = pass == 0 ? random() % 400 : SIZE_MAX;
            for (std::size_t n = 0; n < stop && !plain.AtEnd(); ++n) {
                const std::string where = "round " + std::to_string(round) + " pass " + std::to_string(pass) +
                                          " line " + std::to_string(n + 1);
                ASSERT_FALSE(fast.AtEnd()) << where;
                if (random() % 16 == 0) {
                    const std::size_t count = random() % 300;
                    ASSERT_EQ(fast.LineEndsWithin(count), plain.LineEndsWithin(count)) << where;
                    ASSERT_EQ(fast.PeekLine(), plain.PeekLine()) << where;
                }
                ASSERT_EQ(fast.ReadLine(), plain.ReadLine()) << where;
                ASSERT_EQ(fast.LineNumber(), plain.LineNumber()) << where;
                ExpectSameShapes(fast.Shapes(), plain.Shapes(), where);
                if (::testing::Test::HasFailure()) return;
            }
            EXPECT_EQ(fast.AtEnd(), plain.AtEnd());
            ExpectSameShapes(fast.Shapes(), plain.Shapes(), "round " + std::to_string(round) + " end");
        }
        ASSERT_EQ(fast.KnownLineCount(), plain.KnownLineCount()) << round;
        for (std::size_t n = 1; n <= fast.KnownLineCount(); ++n) ASSERT_EQ(fast.KnownLine(n), plain.KnownLine(n));
    }
}

// Beyond some four million lines a report is no report, and the reader stops
// remembering where lines lie: the lines after them are read afresh by every
// pass, their shapes noted once, alike by both ways.
TEST(ReportFile, ManyLinesAtOnceStopAtTheRememberedLinesLimit) {
    std::string bytes = "heading\r\n";
    for (int n = 0; n < (1 << 22) + 20; ++n) bytes += "x\r\n";
    bytes += "control \x01 byte\r\n" + std::string(300, 'L') + "\r\nlast\n";
    ReportFile fast = ReportFile::FromBytes(bytes);
    ReportFile plain = ReportFile::FromBytes(bytes, {.manyLinesAtOnce = false});
    for (ReportFile* file : {&fast, &plain}) {
        for (int pass = 0; pass < 2; ++pass) {
            file->Rewind();
            std::string_view last;
            while (!file->AtEnd()) last = file->ReadLine();
            EXPECT_EQ(last, "last");
            EXPECT_EQ(file->LineNumber(), (1U << 22) + 24);
        }
    }
    EXPECT_EQ(fast.KnownLineCount(), plain.KnownLineCount());
    EXPECT_LT(fast.KnownLineCount(), fast.LineNumber());
    ExpectSameShapes(fast.Shapes(), plain.Shapes(), "the limit");
    EXPECT_EQ(fast.Shapes().controlLines, 1U);
    EXPECT_EQ(fast.Shapes().longLines, 1U);
    EXPECT_EQ(fast.Shapes().otherEndLine, (1U << 22) + 24);
}

// A report small enough is read from its source once; a larger one again by
// every pass. Both give the same lines on every pass.
TEST(ReportFile, EveryPassReadsTheSameLinesWhetherKeptOrNot) {
    const std::string bytes = "one\r\n" + std::string(400, 'L') +
                              "\ntwo\rthree\r\n\r\nfour\x1a"
                              "five";
    const Lines expected = {"one", std::string(255, 'L'), "two", "three", "", "four"};
    for (std::size_t sizeHint : {bytes.size(), ReportFile::kKeepInMemoryLimit + 1}) {
        int rewinds = 0;
        ReportFile file(std::make_unique<CountingSource>(bytes, rewinds), sizeHint);
        for (int pass = 0; pass < 3; ++pass) {
            file.Rewind();
            Lines lines;
            // A pass may stop early; the next one starts again at the first line.
            while (!file.AtEnd() && (pass != 1 || lines.size() < 2)) lines.emplace_back(file.ReadLine());
            if (pass == 1) {
                EXPECT_EQ(lines, Lines(expected.begin(), expected.begin() + 2));
            } else {
                EXPECT_EQ(lines, expected);
            }
            EXPECT_EQ(file.ReadLine(), pass == 1 ? "two" : "");
        }
        EXPECT_EQ(rewinds, sizeHint == bytes.size() ? 0 : 3);
    }
}

TEST(ReportFile, RefusesWhatCannotBeReadAsAReport) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/report.txt", "Cannot open file \"/nonexistent/report.txt\": No such file or directory"},
        {dir.string(), "Cannot open file \"" + dir.string() + "\": it is a directory"},
        {"/dev/zero", "Cannot open file \"/dev/zero\": it is not a regular file"},
    };
    for (const auto& [name, message] : cases) {
        try {
            ReportFile::Open(name);
            ADD_FAILURE() << name;
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(ReportFile, ReadsARegularFile) {
    const auto path = std::filesystem::temp_directory_path() / "zm-reportfile-test.txt";
    std::ofstream(path, std::ios::binary) << "first\r\nsecond";
    ReportFile file = ReportFile::Open(path.string());
    EXPECT_EQ(file.ReadLine(), "first");
    EXPECT_EQ(file.ReadLine(), "second");
    EXPECT_TRUE(file.AtEnd());
    std::filesystem::remove(path);
}

// The sixteen-byte search against the rule byte by byte: every length up to
// three steps and a tail, one byte at each place, each byte value around the limit.
TEST(ReportFile, FindUpToCtrlZAsByteByByte) {
    for (std::size_t size = 0; size <= 50; ++size) {
        std::string bytes(size, 'a');
        EXPECT_EQ(FindUpToCtrlZ(bytes), size) << size;
        for (std::size_t at = 0; at < size; ++at) {
            for (int value : {0, 9, 10, 13, 25, 26, 27, 127, 128, 255}) {
                bytes[at] = static_cast<char>(value);
                EXPECT_EQ(FindUpToCtrlZ(bytes), value <= ReportFile::kCtrlZ ? at : size)
                    << size << " " << at << " " << value;
                // The first of two is found.
                if (at + 1 < size) {
                    bytes[at + 1] = '\n';
                    EXPECT_EQ(FindUpToCtrlZ(bytes), value <= ReportFile::kCtrlZ ? at : at + 1);
                    bytes[at + 1] = 'a';
                }
            }
            bytes[at] = 'a';
        }
    }
}

} // namespace
} // namespace zm
