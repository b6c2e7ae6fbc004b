// The repair step: which repairs a report needs, in the order travelling made
// the damage undone (the encoding of the whole file first, the mail around the
// report next, then what was done to its lines), and where its lines now stand.
#include "repair/ReportRepair.h"

#include "repair/RepairSteps.h"

#include <cstring>
#include <utility>

namespace zm {
namespace {

using repair::Repaired;

// The text as the repairs so far left it, and the file line of each of its lines.
class Work {
public:
    // `text_` views the caller's bytes until the first Apply and `owned_` from then on, so the
    // bytes must outlive the Work.
    explicit Work(std::string_view bytes) : text_(bytes) {}

    std::string_view Text() const { return text_; }
    // The first look at the current text's lines, taken once for each text.
    const repair::FirstLook& Look() {
        if (!looked_) look_ = repair::LookAtFirstLines(text_);
        looked_ = true;
        return look_;
    }
    void Apply(Repaired step, Repair kind, RepairedReport& report) {
        if (!step.fromLine.empty()) {
            std::vector<std::uint32_t> lines;
            lines.reserve(step.fromLine.size());
            for (std::uint32_t from : step.fromLine) lines.push_back(FileLine(from));
            fileLines_ = std::move(lines);
            mapped_ = true;
        }
        // The step has its own text, so the old buffer can go now; a view taken from Text() before
        // this call must not be used after it.
        owned_ = std::move(step.text);
        text_ = owned_;
        looked_ = false;
        Finding f;
        f.kind = FindingKind::ReportRepaired;
        f.figures = RepairFigures{kind, static_cast<Figure>(step.figure)};
        report.findings.push_back(std::move(f));
        report.repaired = true;
    }
    // The file line of line `line` of the current text.
    std::uint32_t FileLine(std::size_t line) const {
        return mapped_ && line >= 1 && line <= fileLines_.size() ? fileLines_[line - 1]
                                                                 : static_cast<std::uint32_t>(line);
    }
    void Finish(RepairedReport& report) {
        // Read before `owned_` is moved out, as `text_` may view it; the Work is used up after
        // this call.
        report.lastLineOpen = !text_.empty() && text_.back() != '\n' && text_.back() != '\r';
        if (report.repaired) report.bytes = std::move(owned_);
        if (mapped_) report.fileLines = std::move(fileLines_);
    }

private:
    std::string_view text_;
    std::string owned_;
    std::vector<std::uint32_t> fileLines_;
    bool mapped_ = false;
    repair::FirstLook look_;
    bool looked_ = false;
};

// Unlike Apply, leaves the text and `repaired` as they are: the damage is reported at its place,
// not mended.
void NoteDamage(RepairedReport& report, FindingKind kind, std::size_t line, std::size_t column,
                FindingFigures figures) {
    Finding f;
    f.kind = kind;
    f.line = line;
    f.column = column;
    f.figures = figures;
    report.findings.push_back(std::move(f));
}

// The re-encoding of the whole file, told by its byte order mark.
bool RepairMarkedEncoding(Work& work, RepairedReport& report) {
    const repair::ByteOrderMark mark = repair::MarkOf(work.Text());
    if (mark == repair::ByteOrderMark::Utf16Le || mark == repair::ByteOrderMark::Utf16Be) {
        const bool little = mark == repair::ByteOrderMark::Utf16Le;
        if (auto step = repair::FromUtf16(work.Text().substr(2), little)) {
            work.Apply(std::move(*step), little ? Repair::Utf16Le : Repair::Utf16Be, report);
        } else {
            report.notAReportHint = "the file is saved as UTF-16, with characters the game never writes";
        }
        // True even when the decoding failed: the mark has settled the encoding, and RepairReport
        // must not try the text as UTF-8.
        return true;
    }
    if (mark == repair::ByteOrderMark::Utf8) {
        // The mark is sign enough, so `anyway` lets plain ASCII through and the mark's three bytes
        // are dropped there too.
        if (auto step = repair::FromUtf8(work.Text().substr(3), true)) {
            work.Apply(std::move(*step), Repair::Utf8WithBom, report);
            return true;
        }
    }
    return false;
}

// The mail around the report: headers, a quoted-printable body, quote marks.
void RepairMail(Work& work, RepairedReport& report) {
    bool quotedPrintable = false;
    if (auto headers = repair::FindMailHeaders(work.Text())) {
        quotedPrintable = headers->quotedPrintable;
        Repaired step;
        step.figure = headers->lines;
        std::size_t at = 0;
        const std::vector<repair::TextLine> lines = repair::SplitLines(work.Text());
        for (std::size_t i = 0; i < headers->lines; ++i) at += lines[i].text.size() + lines[i].end.size();
        step.text = std::string(work.Text().substr(at));
        for (std::size_t i = headers->lines; i < lines.size(); ++i)
            step.fromLine.push_back(static_cast<std::uint32_t>(i + 1));
        // An empty `fromLine` would tell Apply that no line moved, so a message with nothing after
        // its headers gets one entry, its last line.
        if (step.fromLine.empty()) step.fromLine.push_back(static_cast<std::uint32_t>(lines.size()));
        work.Apply(std::move(step), Repair::MailHeaders, report);
    } else if (repair::StartsLikeMailHeaders(work.Text())) {
        report.notAReportHint = "the file starts with mail headers, but no blank line ends them before the report";
    }
    // A header naming the encoding is enough; without one the body's shape decides, from a look at
    // the text without its headers.
    if (quotedPrintable || repair::LooksQuotedPrintable(work.Text(), work.Look())) {
        work.Apply(repair::DecodeQuotedPrintable(work.Text()), Repair::QuotedPrintable, report);
    }
    // Quote marks come after decoding: a quoted line cut at a soft break goes on without marks,
    // and unjoined it would make WithoutQuotePrefix refuse.
    if (!work.Text().empty() && work.Text()[0] == '>') {
        if (auto step = repair::WithoutQuotePrefix(work.Text())) {
            work.Apply(std::move(*step), Repair::QuotePrefix, report);
        } else {
            report.notAReportHint =
                "the file looks quoted in a reply or a forward, but not every line starts with the same quote marks";
        }
    }
}

// What was done to the lines: tabs for blanks, a wrap.
void RepairLines(Work& work, RepairedReport& report) {
    if (std::memchr(work.Text().data(), '\t', work.Text().size()) != nullptr) {
        std::size_t firstTabLine = 0, tabLines = 0;
        if (auto step = repair::ExpandTabs(work.Text(), firstTabLine, tabLines)) {
            work.Apply(std::move(*step), Repair::Tabs, report);
        } else {
            NoteDamage(report, FindingKind::TabsNotExpandable, work.FileLine(firstTabLine), 1,
                       CountFigures{static_cast<Figure>(tabLines)});
        }
    }
    // Comes after the tabs, as widths are counted in characters and expanding changes them; Apply
    // has then dropped the old look.
    if (repair::LooksWrapped(work.Look())) {
        std::size_t firstCutLine = 0, cutColumn = 0;
        if (auto step = repair::Unwrapped(work.Text(), firstCutLine, cutColumn)) {
            work.Apply(std::move(*step), Repair::Wrap, report);
        } else if (firstCutLine != 0) {
            NoteDamage(report, FindingKind::LineLooksWrapped, work.FileLine(firstCutLine), cutColumn,
                       ColumnFigures{static_cast<Figure>(cutColumn)});
        }
    }
}

// Sets a hint and no more: the repairs still run, and a later one may put its own hint in place.
void NotePackedFile(std::string_view bytes, RepairedReport& report) {
    if (bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
        report.notAReportHint = "the file is a ZIP archive: unpack it first";
    } else if (bytes.substr(0, 2) == "\x1F\x8B") {
        report.notAReportHint = "the file is packed with gzip: unpack it first";
    }
}

} // namespace

RepairedReport RepairReport(std::string_view bytes) {
    RepairedReport report;
    Work work(bytes);
    NotePackedFile(bytes, report);
    // The encoding goes first, as the mail tests compare single bytes and UTF-16 puts two bytes to
    // a letter.
    const bool encoded = RepairMarkedEncoding(work, report);
    RepairMail(work, report);
    if (!encoded) {
        // Waits for the mail step, as decoding can bring UTF-8 to light: "=C3=A9" becomes two
        // bytes, read back here as the single 0xE9. Skipped after a marked encoding, or text
        // already in Windows-1252 could be converted twice.
        if (auto step = repair::FromUtf8(work.Text(), false)) work.Apply(std::move(*step), Repair::Utf8, report);
    }
    // Needs one byte for each letter: a two-byte letter before the "/" would shift it from index
    // 60, where the city table has it.
    RepairLines(work, report);
    work.Finish(report);
    return report;
}

} // namespace zm
