// The desktop program's printing: Printer setup opened and cancelled, reports
// printed to PDF files through the handler, the network report through its
// selection dialog, and the failures a user can meet: a PDF file is whole or
// absent whichever way it is printed, and a link at its name is replaced.
#include "shell/print/PrintingHandlerQt.h"

#include "shell/common/Dialogs.h"
#include "shell/print/NetworkPrintDialog.h"
#include "support/TestServices.h"

#include "print_application.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace zm::shell {
namespace {

// Answers the save dialog from a list and writes down every message.
class AnsweringDialogs final : public Dialogs {
public:
    // Each message is stored with its kind in front, so one list shows what was said, as which
    // kind and in what order.
    void Error(QWidget*, const QString& message) override { messages << "error: " + message; }
    void Information(QWidget*, const QString& message) override { messages << "information: " + message; }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    // The suggested path and the filter are noted before the answer is looked up, so a declined
    // save is recorded too. Answers are used up one per call from the front; once none are left,
    // the empty string stands for the user cancelling.
    QString SaveFileName(QWidget*, const QString&, const QString& suggestedPath, const QString& filter) override {
        suggested << suggestedPath;
        filters << filter;
        if (saveAnswers.empty()) return {};
        QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    // Unlike a save answer, this one is not used up: it is given again on each call until a test
    // sets another.
    QString ExistingFolder(QWidget*, const QString&, const QString&) override { return directoryAnswer; }

    std::deque<QString> saveAnswers;
    QString directoryAnswer;
    // The lists grow over the whole test, so a test that counts messages across several prints
    // must clear them or expect the total. Entry i of suggested and entry i of filters come from
    // the same call.
    QStringList messages, suggested, filters;
};

// Reads in binary, so bytes are compared as they are on disk. A missing file gives an empty
// string, just like an empty file; a check against text such as "old" therefore fails when the
// file is gone.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the command through the shell and collects its standard output. Neither its exit status nor
// its error output is returned, so a command that fails shows up only as missing text.
std::string Output(const std::string& command) {
    std::string output;
    // The deleter runs pclose on each way out, which also waits for the command to end; unique_ptr
    // does not call it for a null pipe.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    // fread gives 0 at the end of the output, which ends the loop. The last block is usually
    // shorter than the buffer, so only n bytes are appended.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    return output;
}

// Takes the page count from pdfinfo's "Pages:" line, or gives -1 when there is none, as for a file
// that is absent or not a PDF. The path stands in single quotes for the shell: spaces and commas
// are fine, but it must not hold a single quote itself.
int PdfPages(const QString& file) {
    const std::string info = Output("pdfinfo '" + file.toStdString() + "'");
    const std::size_t at = info.find("Pages:");
    // "Pages:" is six characters long, so at + 6 is just behind the colon; for "Pages:   2" stoi
    // skips the blanks, reads 2 and stops at the line end.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The fixture joins one handler to scripted dialogs, a loaded sample turn and a temporary folder.
// A test sets the answers first, calls the handler with Request(), then checks the messages, the
// positions in shown and the files on disk. WithApplication is a base class, so it is constructed
// before the QAction and the handler among the members.
class PrintHandlerTest : public ::testing::Test, protected printtest::WithApplication {
protected:
    void SetUp() override {
        pages = zm::test::LoadText(ReadFile(std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt"));
        // The handler suggests file names in the folder of the report file. Moving that name into
        // the temporary folder keeps the suggested paths there, as the tests expect them.
        pages.ReportFileName = directory_.path().toStdString() + "/sample-turn.txt";
        // A QAction that is not checkable never reports itself as checked, so the isChecked()
        // tests would fail without this.
        menuItem.setCheckable(true);
    }

    // Dialogs, pages and menu item go in as pointers to the fixture's members, but the selected
    // network is copied here. A test that changes ComboBox1Index must do so before it calls
    // Request().
    PrintRequest Request() {
        PrintRequest request;
        request.dialogs = &dialogs;
        request.pages = &pages;
        request.menuItem = &menuItem;
        request.selectedNetwork = pages.ComboBox1Index;
        // No window is involved: the positions the handler asks to show are only written down, in
        // order, for the tests to compare.
        request.showNetwork = [this](int position) { shown.push_back(position); };
        return request;
    }

    QString PathOf(const char* name) const { return directory_.filePath(QString::fromLatin1(name)); }

    // Runs `answer` on the modal dialog once it is open.
    static void WhenModalOpens(std::function<void(QWidget*)> answer) {
        // Call this before the handler call that opens the dialog, because that call does not
        // return until the dialog closes. The timer then fires inside the dialog's own event loop.
        // It waits until some modal dialog opens, so each call needs a dialog of its own.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            // Ticks that come before the dialog is open find no modal widget and do nothing.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Stopped before the answer runs: an answer may open a further dialog with its own
                // event loop, and a running timer would fire there and give the same answer twice.
                timer->stop();
                // The timer is still sending its signal here, so it must not be deleted at once;
                // deleteLater leaves that to the event loop.
                timer->deleteLater();
                answer(modal);
            }
        });
        timer->start();
    }

    // The all-reports dialog, once open, answered with this choice and OK.
    static void ChooseInPrintAll(const char* button) {
        // The pointer is captured, not the text, and is read only when the dialog opens, so the
        // name must live that long. The callers pass string literals, which do.
        WhenModalOpens([button](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), "PrintAllForm");
            // The choice is made before OK is clicked, since OK ends the dialog with whatever is
            // chosen then.
            modal->findChild<QRadioButton*>(QString::fromLatin1(button))->click();
            modal->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
    }

    // The reports go to PDF files only where the system has no printer.
    bool PrintsToPdf() { return handler.Printer().outputFormat() == QPrinter::PdfFormat; }

    AnsweringDialogs dialogs;
    Pages pages;
    QAction menuItem;
    std::vector<int> shown;
    // Read by the handler's first callback each time it is called, so a test can change it at any
    // point before the call it matters to.
    bool hasPrinter = false;
    // How the handler writes its PDF files.
    WriteFunction write = WriteAllToDescriptor;
    // Both callbacks go through this and look up hasPrinter and write when they are called, not
    // when the handler is built. Replacing write between two prints is thus enough to make the
    // next one fail. The handler is declared after both members, so they outlive it.
    PrintingHandlerQt handler{[this] { return hasPrinter; },
                              [this](int fd, std::string_view bytes) { return write(fd, bytes); }};

private:
    // Removed with its contents when the fixture is destroyed. Being private, it is out of reach
    // of the test bodies, which get their paths from PathOf.
    QTemporaryDir directory_;
};

TEST_F(PrintHandlerTest, PrinterSetupOpensAndCancelLeavesThePrinter) {
    // With a printer reported, setup opens its dialog; without one it would only give a message,
    // as the next test checks.
    hasPrinter = true;
    const QPrinter::OutputFormat format = handler.Printer().outputFormat();
    const QString printerName = handler.Printer().printerName();
    // Filled in only by the answer below, so it stays empty, and the check of the name fails, if
    // no dialog opens.
    QString seen;
    WhenModalOpens([&](QWidget* modal) {
        seen = modal->objectName();
        EXPECT_NE(qobject_cast<QPrintDialog*>(modal), nullptr);
        // reject() is what Cancel does. It ends the dialog's event loop and lets PrinterSetup
        // return, and only then are the printer's settings compared.
        static_cast<QDialog*>(modal)->reject();
    });
    handler.PrinterSetup(nullptr, dialogs);
    EXPECT_EQ(seen, "PrinterSetupDialog1");
    EXPECT_EQ(handler.Printer().outputFormat(), format);
    EXPECT_EQ(handler.Printer().printerName(), printerName);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrintHandlerTest, PrinterSetupWithoutAPrinterSaysSoAndOpensNoDialog) {
    hasPrinter = false;
    handler.PrinterSetup(nullptr, dialogs);
    // ASSERT rather than EXPECT, because the next lines index the list and must not run when it is
    // empty.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("information: No printer is installed on this computer."));
    EXPECT_TRUE(dialogs.messages[0].contains("PDF"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintHandlerTest, ReportPrintsToTheChosenPdfFile) {
    // With a system printer the output format is not PDF, and the report would go to that printer
    // instead of a file the test can read.
    if (!PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
    dialogs.saveAnswers = {PathOf("partisans.pdf")};
    handler.PrintReport(ReportId::PartisansSecurity, Request());
    ASSERT_EQ(dialogs.suggested.size(), 1);
    // The suggestion is made of country, turn and report name, and lies in the folder of
    // ReportFileName. The answer given above differs from it, so the file's place shows that the
    // answer was used.
    EXPECT_EQ(dialogs.suggested[0], PathOf("Bravonia-turn-7-partisans-security.pdf"));
    EXPECT_EQ(dialogs.filters[0], "PDF files (*.pdf)");
    // Said once the file is complete, and where it is.
    EXPECT_EQ(dialogs.messages, QStringList{"information: The Partisans & Security overview is in the PDF file " +
                                            PathOf("partisans.pdf") + "."});
    EXPECT_TRUE(menuItem.isChecked());
    EXPECT_EQ(PdfPages(PathOf("partisans.pdf")), 1);
    // The "-" makes pdftotext write the text to standard output, where Output can read it.
    const std::string text = Output("pdftotext '" + PathOf("partisans.pdf").toStdString() + "' -");
    EXPECT_NE(text.find("Bravonia, period"), std::string::npos);
    // pdftotext is expected to give UTF-8, in which the u with two dots is the two bytes c3 bc.
    // This shows that a letter outside ASCII gets through the printing intact.
    EXPECT_NE(text.find("xM\xc3\xbcnomore"), std::string::npos);
    // No override cursor may be left on the application once the printing is over.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintHandlerTest, DecliningToSaveOrAnUnwritableFilePrintsNothingAndTheProgramGoesOn) {
    if (!PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
    menuItem.setChecked(false);
    // No save answer is set, so the dialog returns an empty path. That counts as a change of mind:
    // no message, and the menu item stays unchecked.
    handler.PrintReport(ReportId::ImdlAdl, Request());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(menuItem.isChecked());

    // No folder can be made under /proc, even by root, so the first answer fails on any Linux
    // account. The second is left for the next print with the same handler.
    dialogs.saveAnswers = {QStringLiteral("/proc/zm-no-such-folder/imdl.pdf"), PathOf("imdl.pdf")};
    handler.PrintReport(ReportId::ImdlAdl, Request());
    EXPECT_EQ(dialogs.messages, QStringList{"error: Cannot write the PDF file \"/proc/zm-no-such-folder/imdl.pdf\": "
                                            "No such file or directory"});
    // A failed write still checks the menu item, while declining to save did not.
    EXPECT_TRUE(menuItem.isChecked());
    handler.PrintReport(ReportId::ImdlAdl, Request());
    // The list was not cleared: the earlier error and the message of this successful print make
    // two.
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(PdfPages(PathOf("imdl.pdf")), 2);
}

TEST_F(PrintHandlerTest, NetworkReportThroughTheSelectionDialog) {
    if (!PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
    // With at least three networks, position 1 is neither the first nor the last, so going back to
    // it can be told apart from stopping at either end.
    ASSERT_GE(pages.Networks.size(), 3u);
    // Set before Request() copies it into selectedNetwork, the position the handler has to return
    // to.
    pages.ComboBox1Index = 1;
    dialogs.saveAnswers = {PathOf("networks.pdf")};
    WhenModalOpens([](QWidget* modal) {
        ASSERT_NE(dynamic_cast<TNetworkprint*>(modal), nullptr);
        modal->findChild<QPushButton*>(QStringLiteral("AddAll"))->click();
        modal->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    // Blocks while the selection dialog is open; the timer started above adds all networks and
    // clicks OK inside this call.
    handler.PrintReport(ReportId::NetworkSummary, Request());
    const int networks = static_cast<int>(pages.Networks.size());
    // Two networks share a page and an odd one takes a page alone: 3 networks give (3 + 1) / 2 = 2
    // pages, 4 give 5 / 2 = 2, and 5 give 3.
    EXPECT_EQ(PdfPages(PathOf("networks.pdf")), (networks + 1) / 2);
    EXPECT_EQ(dialogs.messages,
              QStringList{"information: The Network summary is in the PDF file " + PathOf("networks.pdf") + "."});
    EXPECT_TRUE(menuItem.isChecked());
    // Every network shown in turn, then the one shown before.
    ASSERT_EQ(static_cast<int>(shown.size()), networks + 1);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(pages.ComboBox1Index, 1);
}

TEST_F(PrintHandlerTest, NetworkDialogCancelledOrEmptyPrintsNothing) {
    // OK is clicked here without adding a network first, so the chosen list is empty and must have
    // the same effect as Cancel.
    for (const char* button : {"CancelBtn", "OKBtn"}) {
        WhenModalOpens(
            [button](QWidget* modal) { modal->findChild<QPushButton*>(QString::fromLatin1(button))->click(); });
        handler.PrintReport(ReportId::NetworkSummary, Request());
    }
    // Not even the save dialog may appear, which is why this test needs no check for a system
    // printer.
    EXPECT_TRUE(dialogs.suggested.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(PrintHandlerTest, AllReportsIntoAFolderAndIntoOnePdfFile) {
    if (!PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
    const auto choose = ChooseInPrintAll;
    // A folder of five files named as zolmark-report --pdf names them.
    dialogs.directoryAnswer = PathOf("");
    choose("PdfFolderBtn");
    handler.PrintAllReports(Request());
    int pagesOfFive = 0;
    for (const char* name : {"partisans-security.pdf", "aic-network-map.pdf", "imdl-adl.pdf", "national-summary.pdf",
                             "network-summary.pdf"}) {
        // An absent file gives -1, so the check for more than 0 pages covers a missing file as
        // well as an empty report.
        const int count = PdfPages(PathOf(name));
        EXPECT_GT(count, 0) << name;
        pagesOfFive += count;
    }
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("information: The reports are in the folder "))
        << dialogs.messages[0].toStdString();

    // One file holding every page of the five, each report from a new page.
    dialogs.saveAnswers = {PathOf("all.pdf")};
    choose("PdfFileBtn");
    handler.PrintAllReports(Request());
    EXPECT_EQ(dialogs.suggested.back(), PathOf("Bravonia-turn-7-all-reports.pdf"));
    // Equal to the sum of the five separate files, so no report is dropped and none begins on the
    // last page of the one before.
    EXPECT_EQ(PdfPages(PathOf("all.pdf")), pagesOfFive);
    EXPECT_EQ(dialogs.messages.back(), "information: The five reports are in the PDF file " + PathOf("all.pdf") + ".");
    // The network page shows the network it showed before.
    ASSERT_FALSE(shown.empty());
    // Printing walks through the networks, so the last position shown must be the one that was
    // selected at the start.
    EXPECT_EQ(shown.back(), pages.ComboBox1Index);
}

// The five files of a folder of PDFs, as the print-all dialog and --pdf name them.
constexpr std::array<const char*, 5> kFolderFiles = {"partisans-security.pdf", "aic-network-map.pdf", "imdl-adl.pdf",
                                                     "national-summary.pdf", "network-summary.pdf"};

// Writes fail like a full disk on the n-th file opened, after its first write.
WriteFunction DiskFullOnFile(int n) {
    // Holds each descriptor once, in the order of first writing. Files are told apart by
    // descriptor alone, so a number used again after a close counts as the file already seen. The
    // state is shared because a WriteFunction may be copied, and all copies must count together.
    auto files = std::make_shared<std::vector<int>>();
    auto writes = std::make_shared<int>(0);
    return [=](int fd, std::string_view bytes) {
        if (std::find(files->begin(), files->end(), fd) == files->end()) files->push_back(fd);
        // The count goes up only for the n-th file, since && stops early for the others. Its first
        // write makes it 1 and goes through, the second makes it 2 and fails, so the file is left
        // partly written. With n = 3, writes to the first two files pass.
        if (static_cast<int>(files->size()) == n && files->back() == fd && ++*writes > 1) {
            // errno is set before returning false because the reason in the handler's message, "No
            // space left on device", is expected to match it.
            errno = ENOSPC;
            return false;
        }
        return WriteAllToDescriptor(fd, bytes);
    };
}

enum class PdfRoute { OneReport, AllInOneFile, AllInAFolder };
// A link at the name must not stop the printing; the other two faults must end in an error with
// the old files unchanged.
enum class PdfFault { LinkAtTheName, DiskFull, ReportFails };

struct PdfFileCase {
    // Used both in failure output and as the name of the case's folder, so it must be unique and
    // hold no slash or single quote.
    const char* name;
    PdfRoute route;
    PdfFault fault;
};

// Each way a PDF file is printed, with each fault at the file's name
// partisans-security.pdf in a folder that holds a file of every name of a
// folder of PDFs already.
constexpr PdfFileCase kPdfFileCases[] = {
    {"one report, a link", PdfRoute::OneReport, PdfFault::LinkAtTheName},
    {"one report, a full disk", PdfRoute::OneReport, PdfFault::DiskFull},
    {"one report that fails", PdfRoute::OneReport, PdfFault::ReportFails},
    {"one file of all, a link", PdfRoute::AllInOneFile, PdfFault::LinkAtTheName},
    {"one file of all, a full disk", PdfRoute::AllInOneFile, PdfFault::DiskFull},
    {"one file of all, a report fails", PdfRoute::AllInOneFile, PdfFault::ReportFails},
    {"a folder, a link", PdfRoute::AllInAFolder, PdfFault::LinkAtTheName},
    {"a folder, the disk full at the third file", PdfRoute::AllInAFolder, PdfFault::DiskFull},
    {"a folder, a report fails", PdfRoute::AllInAFolder, PdfFault::ReportFails},
};

TEST_F(PrintHandlerTest, APdfFileIsWholeOrAbsentAndALinkAtItsNameIsReplaced) {
    if (!PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
    // Kept as a copy because pages itself is replaced for each case, and the cases after a failing
    // report need the sample back.
    const Pages sample = pages;
    // Its partisans report stops on a row it cannot read.
    const Pages failing = zm::test::LoadText(
        ReadFile(std::string(ZM_SOURCE_DIR) + "/fuzz/regressions/load/occupied-heading-begins-with-x"));
    for (const PdfFileCase& c : kPdfFileCases) {
        SCOPED_TRACE(c.name);
        const QString folder = PathOf(c.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + "/partisans-security.pdf";
        // Lies outside the case's folder, so it does not appear in the listing of what is left
        // there.
        const QString victim = PathOf("victim");
        for (const char* name : kFolderFiles) {
            // An old file is put at each name except the link's own in the link cases: QFile::link
            // does not replace an existing file, so the link could not be made there.
            if (QString::fromLatin1(name) != QFileInfo(target).fileName() || c.fault != PdfFault::LinkAtTheName) {
                QFile old(folder + "/" + name);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
        }
        // The victim of the case before is taken away first; on the first pass there is none, and
        // remove just returns false.
        std::filesystem::remove(victim.toStdString());
        {
            // The block closes the file, which writes its buffer out, before the handler runs and
            // the content is compared.
            QFile file(victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("victim");
        }
        if (c.fault == PdfFault::LinkAtTheName) {
            ASSERT_TRUE(QFile::link(victim, target));
        }
        // The folder's third file fails; the single file is the first.
        write = c.fault == PdfFault::DiskFull ? DiskFullOnFile(c.route == PdfRoute::AllInAFolder ? 3 : 1)
                                              : WriteFunction(WriteAllToDescriptor);
        // The request points at pages, so the handler prints whichever was put there. Where the
        // fault lies in the report, the writing itself works normally.
        pages = c.fault == PdfFault::ReportFails ? failing : sample;
        dialogs.messages.clear();

        switch (c.route) {
        case PdfRoute::OneReport:
            dialogs.saveAnswers = {target};
            handler.PrintReport(ReportId::PartisansSecurity, Request());
            break;
        case PdfRoute::AllInOneFile:
            dialogs.saveAnswers = {target};
            ChooseInPrintAll("PdfFileBtn");
            handler.PrintAllReports(Request());
            break;
        case PdfRoute::AllInAFolder:
            dialogs.directoryAnswer = folder;
            ChooseInPrintAll("PdfFolderBtn");
            handler.PrintAllReports(Request());
            break;
        }

        // One message per print, whether it worked or failed; a folder of five files does not
        // bring five messages.
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
        // Hidden is included so that a leftover temporary file with a leading dot is seen, and
        // System for broken links. entryList sorts by name, which gives the order of the expected
        // list.
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
        EXPECT_EQ(left, QStringList({"aic-network-map.pdf", "imdl-adl.pdf", "national-summary.pdf",
                                     "network-summary.pdf", "partisans-security.pdf"}))
            << "no temporary file is left";
        // Had the file been opened through the link, the PDF's bytes would now be in the victim.
        EXPECT_EQ(ReadFile(victim.toStdString()), "victim") << "a link's target is never written";
        if (c.fault == PdfFault::LinkAtTheName) {
            EXPECT_TRUE(dialogs.messages[0].startsWith("information: ")) << dialogs.messages[0].toStdString();
            // The name must now hold a real file in place of the link, and a readable PDF at that.
            EXPECT_FALSE(QFileInfo(target).isSymLink());
            EXPECT_GT(PdfPages(target), 0);
            // The link cases end in success; what follows describes a failure.
            continue;
        }
        // A report that fails is described by its own error, with no file name. A full disk names
        // the file that could not be written: the third of the folder, imdl-adl.pdf, or the single
        // target.
        const QString failed =
            c.fault == PdfFault::ReportFails ? "'' is not a valid integer value"
            : c.route == PdfRoute::AllInAFolder
                ? "Cannot write the PDF file \"" + folder + "/imdl-adl.pdf\": No space left on device"
                : "Cannot write the PDF file \"" + target + "\": No space left on device";
        EXPECT_EQ(dialogs.messages[0], "error: " + failed);
        // All or none: the files printed before the failure stay as they were too.
        for (const char* name : kFolderFiles) EXPECT_EQ(ReadFile((folder + "/" + name).toStdString()), "old") << name;
    }
}

TEST_F(PrintHandlerTest, ThePreviewShowsTheReportsPages) {
    // Stays -1 if no dialog opens or it holds no preview widget, so neither can pass for a page
    // count.
    int previewPages = -1;
    QString title;
    WhenModalOpens([&](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), "PrintPreview1");
        title = modal->windowTitle();
        if (auto* preview = modal->findChild<QPrintPreviewWidget*>()) previewPages = preview->pageCount();
        // Closing the preview without printing lets PreviewReport return; no message is expected
        // then.
        static_cast<QDialog*>(modal)->reject();
    });
    handler.PreviewReport(ReportId::ImdlAdl, Request());
    EXPECT_EQ(previewPages, 2);
    EXPECT_TRUE(title.contains("IMDL & ADL overview")) << title.toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The preview's Print into a PDF file goes where File, "Print report" would
// put it: the folder of the last PDF file, the report's own name (not the
// last file's), and says so; a link at the name is replaced.
TEST_F(PrintHandlerTest, PrintedFromThePreviewIntoAPdfFileTheReportGetsItsOwnNameAndAMessage) {
    if (!PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
    // Both files get the text "victim", and both must still hold it at the end: one is the link's
    // target, the other the PDF printed before.
    const QString earlier = PathOf("changes.pdf"), victim = PathOf("victim");
    // Built with the function the handler's suggestions are checked against, so the link lies
    // exactly where the report should go.
    const QString target = PathOf(SuggestedPdfName(pages, ReportId::ImdlAdl).toUtf8().constData());
    for (const QString& name : {victim, earlier}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("victim");
    }
    ASSERT_TRUE(QFile::link(victim, target));
    handler.Printer().setOutputFileName(earlier); // the Changes report went there before
    // The preview's Print, then the print dialog's OK (to the file the printer names).
    bool printDialog = false;
    QString proposed;
    WhenModalOpens([&](QWidget* preview) {
        ASSERT_EQ(preview->objectName(), "PrintPreview1");
        // Started before the Print action is triggered, as the trigger blocks in the print dialog.
        // The new timer can fire only in that dialog's event loop, where the active modal widget
        // is the print dialog and no longer the preview.
        WhenModalOpens([&](QWidget* dialog) {
            printDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
            // Read while the dialog is still open, to catch the name offered to the user before OK
            // is given.
            proposed = handler.Printer().outputFileName();
            static_cast<QDialog*>(dialog)->accept();
        });
        for (QAction* action : preview->findChildren<QAction*>()) {
            // Action texts can carry an & for the keyboard shortcut, so it is removed from the
            // copy before comparing; "&Print" then matches, and other actions do not.
            if (action->text().remove('&') == "Print") action->trigger();
        }
    });
    handler.PreviewReport(ReportId::ImdlAdl, Request());
    EXPECT_TRUE(printDialog);
    EXPECT_EQ(proposed, target);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    // Only the start and the end of the message are fixed here; the wording between them is left
    // open.
    EXPECT_TRUE(dialogs.messages[0].startsWith("information: The IMDL & ADL overview"))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith(" is in the PDF file " + target + "."))
        << dialogs.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(PdfPages(target), 2);
    EXPECT_EQ(ReadFile(victim.toStdString()), "victim");
    EXPECT_EQ(ReadFile(earlier.toStdString()), "victim");
}

TEST(SuggestedPdfName, CountryTurnAndReport) {
    Pages pages;
    // The country name is held in Latin-1, where fc is the u with two dots; the expected name has
    // the same letter as Unicode. The space turns into a hyphen.
    pages.CountryName = "New Gr\xfcnland";
    pages.TurnText = "12";
    EXPECT_EQ(SuggestedPdfName(pages, ReportId::AicNetworkMap), "New-Gr\u00fcnland-turn-12-aic-network-map.pdf");
    // A slash would split the name into a folder and a file, so it becomes a hyphen too. The blank
    // in front of the turn number is dropped.
    pages.CountryName = "a/b";
    pages.TurnText = " 7";
    EXPECT_EQ(SuggestedPdfName(pages, ReportId::NationalSummary), "a-b-turn-7-national-summary.pdf");
}

} // namespace
} // namespace zm::shell
