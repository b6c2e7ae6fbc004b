// The PDF file written through a temporary file.
#include "qtcanvas/PdfFile.h"

#include "base/UserError.h"
#include "qtcanvas/Messages.h"
#include "qtcanvas/QtCanvas.h"

#include <QIODevice>
#include <QPdfWriter>

#include <exception>
#include <vector>

namespace zm {

// The PDF writer's output: the temporary file once the job has made it; the
// first failure is kept, and nothing is written after it.
class PdfFileCanvas::Device final : public QIODevice {
public:
    // Opened at once, since the PDF writer needs a device it can write to; until WriteTo names a
    // file, writeData refuses all bytes.
    Device() { open(QIODevice::WriteOnly); }

    // Keeps the address only, so the file must outlive the last write.
    void WriteTo(AtomicFile& file) { file_ = &file; }
    const std::exception_ptr& Failure() const { return failure_; }
    qint64 Written() const { return written_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_ || file_ == nullptr) return -1;
        try {
            file_->Write(std::string_view(data, static_cast<std::size_t>(size)));
        } catch (const UserError&) {
            // The call comes from inside Qt, which exceptions should not pass through. The failure
            // is kept here, -1 reports it to the writer, and Finish throws it again.
            failure_ = std::current_exception();
            return -1;
        }
        written_ += size;
        return size;
    }

private:
    AtomicFile* file_ = nullptr;
    std::exception_ptr failure_;
    qint64 written_ = 0;
};

PdfFileCanvas::PdfFileCanvas(std::string path, const QString& shownName, const PageSetUp& setUp, WriteFunction write)
    : path_(std::move(path)), openFailure_(PdfOpenFailure(shownName)), write_(std::move(write)),
      device_(std::make_unique<Device>()), writer_(std::make_unique<QPdfWriter>(device_.get())) {
    // An empty function selects the A4 default. The pages are set up before the canvas is built on
    // the writer.
    if (setUp) {
        setUp(*writer_);
    } else {
        SetUpA4Pdf(*writer_);
    }
    canvas_ = std::make_unique<QtCanvas>(*writer_, openFailure_);
}

// Defined here because deleting the Device, the writer and the canvas needs their complete types.
// Members go in reverse order of declaration: canvas, writer, device, then the file they write to.
PdfFileCanvas::~PdfFileCanvas() = default;

int PdfFileCanvas::PageWidth() const { return canvas_->PageWidth(); }
int PdfFileCanvas::PageHeight() const { return canvas_->PageHeight(); }

void PdfFileCanvas::BeginJob() {
    // Made only once, so a second job start keeps the same file. The device must have it before
    // the canvas begins, as bytes written earlier would be refused.
    if (file_ == nullptr) {
        file_ = std::make_unique<AtomicFile>(path_, kCannotWritePdf, AtomicFileOptions{}, write_);
        device_->WriteTo(*file_);
    }
    canvas_->BeginJob();
}

void PdfFileCanvas::EndJob() { canvas_->EndJob(); }
void PdfFileCanvas::NewPage() { canvas_->NewPage(); }
void PdfFileCanvas::SetFont(const CanvasFont& font) { canvas_->SetFont(font); }
void PdfFileCanvas::SetPenWidth(int width) { canvas_->SetPenWidth(width); }
void PdfFileCanvas::TextOut(int x, int y, std::string_view text) { canvas_->TextOut(x, y, text); }
void PdfFileCanvas::Rectangle(int x1, int y1, int x2, int y2) { canvas_->Rectangle(x1, y1, x2, y2); }

void PdfFileCanvas::Finish() {
    // Ending the job makes the writer put out the rest of the document, so the failure and the
    // byte count mean something only after it. A failed write is thrown ahead of the general
    // message, as it holds the actual reason.
    canvas_->EndJob();
    if (device_->Failure()) std::rethrow_exception(device_->Failure());
    // A job that never opened, or a writer that wrote nothing, is no document.
    if (file_ == nullptr || device_->Written() == 0) throw UserError(openFailure_.toStdString());
}

void PdfFileCanvas::Commit() {
    // Throws when the document is not complete, so the rename below is not reached.
    Finish();
    file_->Commit();
}

std::string WritePdfSet(std::size_t count, const std::function<std::unique_ptr<PdfFileCanvas>(std::size_t)>& open,
                        const std::function<std::string(std::size_t, Canvas&)>& print) {
    try {
        // Holds every canvas until the set is committed. Returning early destroys them
        // uncommitted, including those already finished.
        std::vector<std::unique_ptr<PdfFileCanvas>> files;
        for (std::size_t i = 0; i < count; ++i) {
            files.push_back(open(i));
            if (std::string error = print(i, *files.back()); !error.empty()) return error;
            files.back()->Finish();
        }
        std::vector<AtomicFile*> set;
        // File() is not null here, because Finish has thrown for a canvas whose job never made its
        // file.
        for (const auto& file : files) set.push_back(file->File());
        AtomicFile::CommitAll(set);
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

} // namespace zm
