// The damaged copies of a report.
#include "tools/ReportDamage.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace zm::tools {
namespace {

// The code points of Windows-1252's bytes 0x80..0x9F (the five it leaves out
// keep their own value).
constexpr std::array<std::uint16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// char may be signed, so without the cast byte 0x80 would be negative and miss the table. With it
// the index is 0 and the result 0x20AC; 0xE9 lies outside the table's range and stays 0xE9.
std::uint32_t CodePoint(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

// Three bytes are the most a character needs here, as the table's largest value is 0x2122. Byte
// 0x80 becomes 0x20AC and so E2 82 AC; byte 0xE9 becomes C3 A9.
std::string Utf8(std::string_view text) {
    std::string out;
    for (char c : text) {
        const std::uint32_t cp = CodePoint(c);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Puts the byte order mark first, then two bytes for each character; the code points all fit 16
// bits, so no surrogate pairs arise.
std::string Utf16(std::string_view text, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : text) {
        const std::uint32_t cp = CodePoint(c);
        const char high = static_cast<char>(cp >> 8), low = static_cast<char>(cp & 0xFF);
        out += little ? low : high;
        out += little ? high : low;
    }
    return out;
}

// end holds the line end as found (CR LF, a lone CR or a lone LF), or nothing for a last line
// without one, so Joined(Lines(x)) gives back x byte for byte.
struct Line {
    std::string text, end;
};
std::vector<Line> Lines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            lines.push_back({std::string(bytes.substr(at)), ""});
            break;
        }
        // CR LF counts as one end of two bytes; the size is checked before the byte after a CR is
        // read.
        const std::size_t length = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        lines.push_back({std::string(bytes.substr(at, end - at)), std::string(bytes.substr(end, length))});
        at = end + length;
    }
    return lines;
}
std::string Joined(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& line : lines) out += line.text + line.end;
    return out;
}

// As mail programs encode: "=XX" for "=" and bytes above 127, lines of at
// most 76 characters with a soft break "=" where a line goes on.
std::string QuotedPrintable(std::string_view report) {
    std::string out;
    for (const Line& line : Lines(report)) {
        std::size_t width = 0;
        for (char c : line.text) {
            std::string piece(1, c);
            const auto b = static_cast<unsigned char>(c);
            // CR and LF cannot reach this test, as Lines has taken them off; other control bytes
            // are escaped, so a Ctrl-Z becomes "=1A".
            if (b >= 0x80 || c == '=' || b < 0x20) {
                char escape[4];
                std::snprintf(escape, sizeof escape, "=%02X", b);
                piece = escape;
            }
            // The limit is 75 to leave room for the "=" of the soft break. A piece moves whole, so
            // no escape is split: at width 73 an "=80" would make 76, and the break goes first.
            if (width + piece.size() > 75) {
                out += "=\r\n";
                width = 0;
            }
            out += piece;
            width += piece.size();
        }
        out += line.end;
    }
    return out;
}

// No blank line ends this block: Damaged adds it, after one more header when the body is
// quoted-printable.
constexpr std::string_view kHeaders = "From: gamemaster@zolmark.example\r\n"
                                      "To: player@example.org\r\n"
                                      "Subject: Turn result\r\n"
                                      "Date: Mon, 4 Jan 2027 10:00:00 +0000\r\n"
                                      "MIME-Version: 1.0\r\n"
                                      "Content-Type: text/plain; charset=windows-1252\r\n";

std::string Quoted(std::string_view report, std::string_view prefix) {
    std::vector<Line> lines = Lines(report);
    // An empty line gets the prefix without its trailing blanks: "> > " becomes "> >".
    std::string bare(prefix);
    while (!bare.empty() && bare.back() == ' ') bare.pop_back();
    for (Line& line : lines) line.text = line.text.empty() ? bare : std::string(prefix) + line.text;
    return Joined(lines);
}

std::string Tabbed(std::string_view report, std::size_t stop) {
    std::vector<Line> lines = Lines(report);
    for (Line& line : lines) {
        std::string out;
        // Each chunk starts at a multiple of stop, so a tab in place of its trailing blanks leads
        // to the column where the next chunk starts.
        for (std::size_t at = 0; at < line.text.size(); at += stop) {
            std::string chunk = line.text.substr(at, stop);
            if (chunk.size() == stop && chunk.size() >= 2 && chunk.ends_with("  ")) {
                // With stop 8, "ab" and six blanks become "ab" and a tab. In a chunk of blanks
                // alone the search gives npos, and npos + 1 is 0, so all of it goes.
                chunk.erase(chunk.find_last_not_of(' ') + 1);
                chunk += '\t';
            }
            out += chunk;
        }
        line.text = out;
    }
    return Joined(lines);
}

std::string Wrapped(std::string_view report, std::size_t width, bool atBlanks) {
    std::vector<Line> out;
    for (Line line : Lines(report)) {
        while (line.text.size() > width) {
            std::size_t cut = width;
            if (atBlanks) {
                // A blank at position 0 is passed over, since cutting there would leave an empty
                // piece; the line is then cut at the width.
                const std::size_t blank = line.text.rfind(' ', width);
                if (blank != std::string::npos && blank > 0) cut = blank;
            }
            out.push_back({line.text.substr(0, cut), "\r\n"});
            // A blank before the width is dropped with the cut: one at 70 gives a piece of 70
            // characters, and the rest starts at 71. A cut at the width itself drops nothing.
            line.text.erase(0, atBlanks && cut < width ? cut + 1 : cut);
        }
        out.push_back(line);
    }
    return Joined(out);
}

// The first city line's "/" between EMP and POP (column 61) made "a", and the
// figure after it "b": the city table stops there.
std::string Noisy(std::string report) {
    // Either search can fail, and the report then comes back unchanged; the "/" taken is the first
    // from that line on.
    const std::size_t table = report.find("\nx");
    const std::size_t slash = table == std::string::npos ? std::string::npos : report.find('/', table);
    if (slash != std::string::npos) report.replace(slash, 1, "a");
    return report;
}

std::string WithFooter(std::string report) {
    std::size_t at = report.find("\nx");
    // Steps on to the fourth line starting with "x"; the footer goes in just before it. With fewer
    // such lines nothing is added.
    for (int i = 0; i < 3 && at != std::string::npos; ++i) at = report.find("\nx", at + 1);
    if (at != std::string::npos) report.insert(at + 1, "-- \r\nSent from my phone\r\n");
    return report;
}

} // namespace

// Written out by hand in the order of the enum: a new damage needs an entry here as well as a case
// in DamageName and Damaged.
std::vector<Damage> AllDamages() {
    return {Damage::Utf8,
            Damage::Utf8WithBom,
            Damage::Utf16Le,
            Damage::Utf16Be,
            Damage::QuotedPrintable,
            Damage::MailHeaders,
            Damage::MailQuotedPrintable,
            Damage::Quoted,
            Damage::QuotedTwice,
            Damage::QuotedUtf8,
            Damage::Tabs,
            Damage::TabsAt4,
            Damage::WrappedAt72,
            Damage::WrappedAtBlanks,
            Damage::LineNoise,
            Damage::Footer,
            Damage::CutShort};
}

std::string_view DamageName(Damage damage) {
    switch (damage) {
    case Damage::Utf8: return "Utf8";
    case Damage::Utf8WithBom: return "Utf8WithBom";
    case Damage::Utf16Le: return "Utf16Le";
    case Damage::Utf16Be: return "Utf16Be";
    case Damage::QuotedPrintable: return "QuotedPrintable";
    case Damage::MailHeaders: return "MailHeaders";
    case Damage::MailQuotedPrintable: return "MailQuotedPrintable";
    case Damage::Quoted: return "Quoted";
    case Damage::QuotedTwice: return "QuotedTwice";
    case Damage::QuotedUtf8: return "QuotedUtf8";
    case Damage::Tabs: return "Tabs";
    case Damage::TabsAt4: return "TabsAt4";
    case Damage::WrappedAt72: return "WrappedAt72";
    case Damage::WrappedAtBlanks: return "WrappedAtBlanks";
    case Damage::LineNoise: return "LineNoise";
    case Damage::Footer: return "Footer";
    case Damage::CutShort: return "CutShort";
    }
    return "";
}

std::string Damaged(std::string_view report, Damage damage) {
    switch (damage) {
    case Damage::Utf8: return Utf8(report);
    case Damage::Utf8WithBom: return "\xEF\xBB\xBF" + Utf8(report);
    case Damage::Utf16Le: return Utf16(report, true);
    case Damage::Utf16Be: return Utf16(report, false);
    case Damage::QuotedPrintable: return QuotedPrintable(report);
    case Damage::MailHeaders: return std::string(kHeaders) + "\r\n" + std::string(report);
    case Damage::MailQuotedPrintable:
        return std::string(kHeaders) + "Content-Transfer-Encoding: quoted-printable\r\n\r\n" + QuotedPrintable(report);
    case Damage::Quoted: return Quoted(report, "> ");
    case Damage::QuotedTwice: return Quoted(report, "> > ");
    // The encoding comes first; its multi-byte characters hold no byte below 0x80, so Lines cannot
    // mistake a part of one for a line end.
    case Damage::QuotedUtf8: return Quoted(Utf8(report), "> ");
    case Damage::Tabs: return Tabbed(report, 8);
    case Damage::TabsAt4: return Tabbed(report, 4);
    case Damage::WrappedAt72: return Wrapped(report, 72, false);
    case Damage::WrappedAtBlanks: return Wrapped(report, 76, true);
    case Damage::LineNoise: return Noisy(std::string(report));
    case Damage::Footer: return WithFooter(std::string(report));
    // Keeps two fifths, rounded down, wherever that falls in a line: 1001 bytes leave 400.
    case Damage::CutShort: return std::string(report.substr(0, report.size() * 2 / 5));
    }
    return std::string(report);
}

} // namespace zm::tools
