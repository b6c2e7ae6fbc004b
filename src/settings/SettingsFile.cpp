// Reading and writing the settings file.
#include "settings/SettingsFile.h"

#include "base/RegularFile.h"
#include "base/UserError.h"
#include "report/TextRules.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zm {
namespace {

[[noreturn]] void CannotRead(const std::string& path, std::string_view reason) {
    throw UserError(std::string(kCannotReadSettings) + " \"" + path + "\": " + std::string(reason));
}

// Turns an errno value into the system's text and hands it to the overload above, so both kinds of
// refusal give a message of the same form.
[[noreturn]] void CannotRead(const std::string& path, int error) { CannotRead(path, std::strerror(error)); }

int OpenSettingsFile(const std::string& path) {
    const RegularFile file = OpenRegularFile(path);
    // CannotRead does not return, so the cases that call it cannot fall into the next one;
    // NotRegular has no errno value and leaves the switch for the fixed reason below.
    switch (file.refusal) {
    case RegularFile::Refusal::None: return file.fd;
    case RegularFile::Refusal::CannotOpen: CannotRead(path, file.error);
    case RegularFile::Refusal::Directory: CannotRead(path, EISDIR);
    case RegularFile::Refusal::NotRegular: break;
    }
    CannotRead(path, kNotARegularFile);
}

} // namespace

Figure SettingsLines::AirFactoryProduction() const {
    Figure value = 0;
    // The whole line is converted and only the message shortens it. "$14" gives 20, while "20 "
    // with a trailing space is refused.
    if (!TryToInteger(Lines[1], value)) ThrowConversionError(ShownText(Lines[1]));
    return value;
}

std::string ShownText(std::string_view text) {
    // A text of 64 characters stays whole; one of 65 becomes its first 63 and the mark, 64 again.
    if (text.size() <= kShownTextLength) return std::string(text);
    // "…" in the settings file's code page.
    return std::string(text.substr(0, kShownTextLength - 1)) + '\x85';
}

SettingsLines ParseSettings(std::string_view text) {
    const std::size_t ctrlZ = text.find('\x1a');
    if (ctrlZ != std::string_view::npos) text = text.substr(0, ctrlZ);
    SettingsLines settings;
    std::size_t pos = 0;
    for (std::string& line : settings.Lines) {
        // When the text runs out early, the remaining lines keep their empty default.
        if (pos >= text.size()) break;
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            line = text.substr(pos);
            pos = text.size();
            break;
        }
        line = text.substr(pos, end - pos);
        pos = end + 1;
        // Steps over the line feed of a CR LF pair, which would otherwise read as an extra empty
        // line: "a\r\n\r\nb" gives "a", "" and "b".
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return settings;
}

SettingsLines ReadSettingsFile(const std::string& path) {
    const int fd = OpenSettingsFile(path);
    std::string text;
    char buffer[4096];
    // Only five lines are ever read: stop once they are in (ten line-end
    // characters hold at least five line ends), a Ctrl-Z ends the text or the
    // read limit is reached, so that a stray large file is never read whole.
    std::size_t lineEnds = 0;
    bool ended = false;
    while (lineEnds < 10 && !ended && text.size() < kSettingsReadLimit) {
        // The smaller size keeps the text within the limit: after two full buffers (8192 bytes) at
        // most 2048 more are asked for.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, kSettingsReadLimit - text.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            CannotRead(path, error);
        }
        if (n == 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\r' || buffer[i] == '\n') ++lineEnds;
            // The block is still appended whole; ParseSettings cuts the text at the Ctrl-Z.
            if (buffer[i] == '\x1a') ended = true;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ParseSettings(text);
}

std::string SettingsText(const SettingsLines& settings) {
    std::string text;
    // A line reads back unchanged only if it holds no carriage return, line feed or Ctrl-Z.
    for (const std::string& line : settings.Lines) text.append(line).append("\r\n");
    return text;
}

SettingsLines MakeSettings(Figure airFactoryProduction, std::string recent1, std::string recent2) {
    // The order is fixed by position: AirFactoryProduction reads index 1, and the recent files are
    // taken from indexes 3 and 4.
    return SettingsLines{{std::string(kAirFactoriesHeading), std::to_string(airFactoryProduction),
                          std::string(kFilesHeading), std::move(recent1), std::move(recent2)}};
}

SettingsLines FirstRunSettings() { return MakeSettings(20, std::string(kNoRecentFile), std::string(kNoRecentFile)); }

bool WriteSettingsFile(const std::string& path, const SettingsLines& settings, const WriteFunction& write) {
    const AtomicFileOptions options{.followLink = true, .inPlaceWhenFolderReadOnly = true};
    return WriteFileAtomically(path, SettingsText(settings), kCannotWriteSettings, options, write);
}

} // namespace zm
