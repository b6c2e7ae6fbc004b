// The repair step's parts, each a test on the text and its repair. Internal to
// src/repair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm::repair {

// One line of a text and the line end after it (empty for a last line without one).
struct TextLine {
    std::string_view text;
    std::string_view end;
};
// The lines of a text; a line ends at CR LF, CR or LF.
std::vector<TextLine> SplitLines(std::string_view bytes);
// The line at `at` (which moves past it): the first look walks lines one at a
// time, as it stops at the first line a report as the game writes it has.
TextLine NextLine(std::string_view bytes, std::size_t& at);

// What one repair made: the new text and, when it left out or joined lines,
// for each new line (from 1) the line of its input it starts on.
struct Repaired {
    std::string text;
    std::vector<std::uint32_t> fromLine; // empty: the lines are the input's
    std::size_t figure = 0;              // what the finding says: lines left out, depth, width
};

// How far the first look goes: the heading lines and the start of the city
// table are well inside it.
constexpr std::size_t kFirstLook = 64 * 1024;

// What the first look at the lines finds, walking them up to the first line
// longer than a mail program leaves (a report as the game writes it has one
// among its first dozen lines): the longest line seen, whether one ends in a
// soft break "=", whether a city line is cut short with its rest on the next.
struct FirstLook {
    std::size_t longest = 0;
    bool softBreak = false, cut = false;
};
FirstLook LookAtFirstLines(std::string_view bytes);

// Re-encodings (Reencoding.cpp).
enum class ByteOrderMark { None, Utf8, Utf16Le, Utf16Be };
ByteOrderMark MarkOf(std::string_view bytes);
// UTF-16 after its mark, read back to Windows-1252; nothing when a unit pair
// is broken or a character has no Windows-1252 byte.
std::optional<Repaired> FromUtf16(std::string_view bytes, bool littleEndian);
// UTF-8 read back to Windows-1252: only when the whole text is valid UTF-8,
// holds at least one sequence of more than one byte (unless `anyway`, after a
// byte order mark) and every character has a Windows-1252 byte.
std::optional<Repaired> FromUtf8(std::string_view bytes, bool anyway);

// What mail programs do (MailForms.cpp).
struct MailHeaders {
    std::size_t lines = 0; // the header lines and the blank line after them
    bool quotedPrintable = false;
};
// The headers of a saved mail message before the report's first line.
std::optional<MailHeaders> FindMailHeaders(std::string_view bytes);
// Whether the text starts like mail headers at all (for the refusal's hint).
bool StartsLikeMailHeaders(std::string_view bytes);
// A quoted-printable body: lines of at most 76 characters, one at least
// ending in a soft break "=", and every other "=" starting an escape. A
// report as the game writes it has lines of over 100 characters, so such a
// text cannot be read without decoding.
bool LooksQuotedPrintable(std::string_view bytes, const FirstLook& look);
Repaired DecodeQuotedPrintable(std::string_view bytes);
// The quote marks of a reply or a forward, the same on every line.
std::optional<Repaired> WithoutQuotePrefix(std::string_view bytes);

// What editors and mail programs do to the lines (LineForms.cpp).
// Tabs expanded at 8 columns; nothing when that does not put a city line's
// "/" between EMP and POP at column 61 (then `firstTabLine` says where the
// first tab stands, and `tabLines` how many lines hold one).
std::optional<Repaired> ExpandTabs(std::string_view bytes, std::size_t& firstTabLine, std::size_t& tabLines);
// Whether the first look finds the lines cut short: no line longer than 80
// characters among a report's heading lines, and a city line cut.
bool LooksWrapped(const FirstLook& look);
// The cut lines joined again, when every long line was cut at the same width
// and the joined lines read as a report; otherwise nothing, with the first
// cut line and the column it ends at.
std::optional<Repaired> Unwrapped(std::string_view bytes, std::size_t& firstCutLine, std::size_t& cutColumn);

} // namespace zm::repair
