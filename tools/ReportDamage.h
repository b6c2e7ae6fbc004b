// What travelling does to a report, done on purpose: the copies a mail
// program, an editor or a bad line make of a report as the game wrote it. The
// tests of the repair step and the fuzz seeds start from these. Independent of
// the program: its own code page table, its own encoders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zm::tools {

enum class Damage {
    Utf8,        // saved as UTF-8 by a mail program or an editor
    Utf8WithBom, // the same with a byte order mark
    Utf16Le,     // saved as "Unicode" by a Windows editor
    Utf16Be,
    QuotedPrintable,     // the raw body of a mail
    MailHeaders,         // a saved mail message: headers, a blank line, the report
    MailQuotedPrintable, // a saved mail message whose body is quoted-printable
    Quoted,              // a reply or forward: "> " before every line
    QuotedTwice,         // a reply to one: "> > "
    QuotedUtf8,          // a quoted reply saved as UTF-8
    Tabs,                // blanks turned into tabs at 8 columns by an editor
    TabsAt4,             // the same at 4 columns, which 8 does not undo
    WrappedAt72,         // long lines cut at 72 characters
    WrappedAtBlanks,     // long lines cut at the last blank before column 76
    LineNoise,           // one character of the first "24/25"-like EMP/POP changed
    Footer,              // a mail footer inside the city table
    CutShort,            // the download ended part-way
};

std::vector<Damage> AllDamages();
std::string_view DamageName(Damage damage);
std::string Damaged(std::string_view report, Damage damage);

} // namespace zm::tools
