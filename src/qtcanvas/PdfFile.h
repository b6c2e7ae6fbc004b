// A PDF file written whole or not at all, for every place that writes one: the
// pages go through a PDF writer into a temporary file beside the file's name,
// made when the job opens, and only a document that ended well, with every byte
// written, is renamed over the name. A link at the name is replaced, never
// written through. Destroyed without a commit, it leaves the old file as it
// was and no temporary file.
#pragma once

#include "base/AtomicFile.h"
#include "printing/Canvas.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QPdfWriter;

namespace zm {

class QtCanvas;

class PdfFileCanvas final : public Canvas {
public:
    // How the writer's pages are set up (A4 by default).
    using PageSetUp = std::function<void(QPdfWriter&)>;

    // `path`: the file's name as the system spells it; `shownName`: as
    // messages show it. `write` writes to the temporary file.
    PdfFileCanvas(std::string path, const QString& shownName, const PageSetUp& setUp = {},
                  WriteFunction write = WriteAllToDescriptor);
    ~PdfFileCanvas() override;
    PdfFileCanvas(const PdfFileCanvas&) = delete;
    PdfFileCanvas& operator=(const PdfFileCanvas&) = delete;

    int PageWidth() const override;
    int PageHeight() const override;
    // Makes the temporary file, then opens the document on it.
    void BeginJob() override;
    void EndJob() override;
    void NewPage() override;
    void SetFont(const CanvasFont& font) override;
    void SetPenWidth(int width) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    // Ends the document and checks it: the painter ended well, every byte
    // reached the temporary file and there are some. Throws UserError with the
    // reason; the old file is untouched either way.
    void Finish();
    // Finishes the document and renames it over the file's name.
    void Commit();
    // The file the document goes into, for a set committed together; made by
    // the job's start (null before).
    AtomicFile* File() const { return file_.get(); }

private:
    class Device;

    std::string path_;
    QString openFailure_;
    WriteFunction write_;
    // In this order: the canvas ends its painter into the device, the device
    // writes to the file.
    std::unique_ptr<AtomicFile> file_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtCanvas> canvas_;
};

// PDF files written as a set: `open(i)` makes the i-th file's canvas and
// `print(i, canvas)` draws into it, returning its error ("" when it ran
// through). Only once every file is complete do they take their names, as a
// set (AtomicFile::CommitAll), so a failure leaves the old files. Returns the
// first error, or "".
std::string WritePdfSet(std::size_t count, const std::function<std::unique_ptr<PdfFileCanvas>(std::size_t)>& open,
                        const std::function<std::string(std::size_t, Canvas&)>& print);

} // namespace zm
