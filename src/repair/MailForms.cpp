// What mail programs leave around a report: the headers of a saved message,
// a quoted-printable body, the quote marks of a reply or a forward.
#include "repair/RepairSteps.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zm::repair {
namespace {

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A header field's name: printable characters but the colon, then a colon.
std::string_view FieldName(std::string_view line) {
    const std::size_t colon = line.find(':');
    // An empty view stands for "no field". "Subject: Turn 12" gives "Subject"; "Dear all: hello"
    // gives nothing, as the blank before the colon fails the loop below.
    if (colon == 0 || colon == std::string_view::npos || colon > 76) return {};
    for (char c : line.substr(0, colon)) {
        if (c <= ' ' || c > '~') return {};
    }
    return line.substr(0, colon);
}

// Names that every saved message has some of; a report's first line is none.
bool IsMailField(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "From",     "To",          "Cc",           "Subject",      "Date",         "Message-ID",
        "Received", "Return-Path", "Delivered-To", "MIME-Version", "Content-Type", "Reply-To"};
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view known) { return SameLetters(name, known); });
}

// The "From " line an mbox file starts each message with.
bool IsMboxLine(std::string_view line) { return line.substr(0, 5) == "From "; }

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// "=" and two hexadecimal digits at `at`.
bool EscapeAt(std::string_view text, std::size_t at) {
    // The caller keeps `at` inside the text; the length test comes before the two digits are read,
    // so "=4" at the end is no escape.
    return text[at] == '=' && at + 2 < text.size() && IsHexDigit(text[at + 1]) && IsHexDigit(text[at + 2]);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

} // namespace

// Both views point into `bytes` and last no longer than its buffer. At the end `at` stays put and
// the line is empty, so a loop must test `at`, as SplitLines does.
TextLine NextLine(std::string_view bytes, std::size_t& at) {
    // A plain walk: find_first_of looks each byte up in the set of two.
    const std::size_t start = at;
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (end == bytes.size()) {
        at = bytes.size();
        return {bytes.substr(start), {}};
    }
    // CR LF counts as one end: for "ab\r\ncd" `end` is 2, the length 2, and the next line starts
    // at 4.
    const std::size_t endLength = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
    at = end + endLength;
    return {bytes.substr(start, end - start), bytes.substr(end, endLength)};
}

std::vector<TextLine> SplitLines(std::string_view bytes) {
    std::vector<TextLine> lines;
    for (std::size_t at = 0; at < bytes.size();) lines.push_back(NextLine(bytes, at));
    return lines;
}

bool StartsLikeMailHeaders(std::string_view bytes) {
    std::size_t at = 0;
    const std::string_view first = NextLine(bytes.substr(0, kFirstLook), at).text;
    return IsMboxLine(first) || IsMailField(FieldName(first));
}

std::optional<MailHeaders> FindMailHeaders(std::string_view bytes) {
    if (!StartsLikeMailHeaders(bytes)) return std::nullopt;
    MailHeaders headers;
    // Two known names are needed, so a text that merely opens with "Date:" is not cut. An mbox
    // line adds none: the blank after "From" leaves it no field name.
    std::size_t known = 0;
    bool inTransferEncoding = false;
    for (const TextLine& line : SplitLines(bytes.substr(0, kFirstLook))) {
        ++headers.lines;
        if (line.text.empty()) {
            // The report follows the blank line.
            if (known < 2) return std::nullopt;
            return headers;
        }
        // A line starting with a blank or tab continues the field above and keeps
        // `inTransferEncoding` as it was, so an encoding folded onto the next line is still found.
        const bool folded = line.text[0] == ' ' || line.text[0] == '\t';
        const std::string_view name = folded ? std::string_view() : FieldName(line.text);
        if (!folded && name.empty() && !(headers.lines == 1 && IsMboxLine(line.text))) return std::nullopt;
        if (!folded) {
            known += IsMailField(name) ? 1 : 0;
            inTransferEncoding = SameLetters(name, "Content-Transfer-Encoding");
        }
        if (inTransferEncoding) {
            std::string lower(line.text);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower.find("quoted-printable") != std::string::npos) headers.quotedPrintable = true;
        }
    }
    return std::nullopt;
}

bool LooksQuotedPrintable(std::string_view bytes, const FirstLook& look) {
    constexpr std::size_t kLongestQuotedPrintableLine = 76;
    // The look may cover just the start of the text: it rules a body out cheaply, and the loop
    // checks the rest.
    if (!look.softBreak || look.longest > kLongestQuotedPrintableLine) return false;
    for (const TextLine& line : SplitLines(bytes)) {
        if (line.text.size() > kLongestQuotedPrintableLine) return false;
        for (std::size_t i = line.text.find('='); i != std::string_view::npos; i = line.text.find('=', i + 1)) {
            const bool softBreak = i + 1 == line.text.size();
            const bool escape = EscapeAt(line.text, i);
            if (!softBreak && !escape) return false;
        }
    }
    return true;
}

// Decodes leniently, since RepairMail may call it on the word of a header alone: an "=" that
// starts no escape is copied as it stands. The result is bytes, which RepairReport may still read
// as UTF-8.
Repaired DecodeQuotedPrintable(std::string_view bytes) {
    Repaired step;
    step.text.reserve(bytes.size());
    bool joined = false; // the line goes on from a soft break
    std::uint32_t number = 0;
    for (const TextLine& line : SplitLines(bytes)) {
        ++number;
        // Lines "ab=", "cd", "ef" come out as "abcd", "ef" with `fromLine` {1, 3}: a line joined
        // to the one before gets no entry.
        if (!joined) step.fromLine.push_back(number);
        std::string_view text = line.text;
        // A final "=" with no line end after it joins nothing and stays in the text.
        const bool softBreak = !text.empty() && text.back() == '=' && !line.end.empty();
        if (softBreak) text.remove_suffix(1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (EscapeAt(text, i)) {
                // "=E9" gives 14 * 16 + 9 = 233, one byte; the 2 added below and the loop's own
                // step pass all three characters.
                step.text.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
                i += 2;
            } else {
                step.text.push_back(text[i]);
            }
        }
        joined = softBreak;
        if (!softBreak) step.text.append(line.end);
    }
    return step;
}

// Expects a first line that starts with '>', which RepairMail checks; otherwise the prefix is
// empty and the text comes back unchanged. `fromLine` stays empty, as no line is dropped or
// joined.
std::optional<Repaired> WithoutQuotePrefix(std::string_view bytes) {
    const std::vector<TextLine> lines = SplitLines(bytes);
    if (lines.empty()) return std::nullopt;
    // The marks of the first line, each with the blank after it if it has one:
    // "> ", "> > ", ">> " or ">".
    const std::string_view first = lines[0].text;
    // Just one blank is taken with a mark, so further blanks stay in the line: for ">   x" the
    // prefix is "> " and "  x" remains.
    std::size_t length = 0;
    while (length < first.size() && first[length] == '>') {
        ++length;
        if (length < first.size() && first[length] == ' ') ++length;
    }
    const std::string_view prefix = first.substr(0, length);
    std::string_view bare = prefix; // the marks of a quoted blank line, without their last blank
    while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
    Repaired step;
    step.figure = static_cast<std::size_t>(std::count(prefix.begin(), prefix.end(), '>'));
    step.text.reserve(bytes.size());
    for (const TextLine& line : lines) {
        std::string_view text = line.text;
        if (text.substr(0, prefix.size()) == prefix) {
            text.remove_prefix(prefix.size());
        } else if (text.substr(0, bare.size()) == bare &&
                   text.find_first_not_of(' ', bare.size()) == std::string_view::npos) {
            text = {};
        } else if (!text.empty()) {
            // A line with text but without the marks refuses the whole repair; a wholly empty line
            // passes as it is.
            return std::nullopt;
        }
        step.text.append(text).append(line.end);
    }
    return step;
}

} // namespace zm::repair
