// A recording canvas that fails on demand, for the printed reports' failure
// paths: the print job cannot be opened, or the device fails at the n-th new
// page. The product's canvas has no such switches.
#pragma once

#include "base/UserError.h"
#include "printing/RecordingCanvas.h"

#include <optional>
#include <string>

namespace zm::test {

class FailingCanvas final : public RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;

    void BeginJob() override {
        if (FailBeginJob) throw UserError(*FailBeginJob);
        RecordingCanvas::BeginJob();
    }
    void NewPage() override {
        if (++newPages_ == FailNewPage) throw UserError(FailureMessage);
        RecordingCanvas::NewPage();
    }

    // BeginJob throws this message, or the n-th NewPage (from 1) throws
    // FailureMessage.
    std::optional<std::string> FailBeginJob;
    int FailNewPage = 0;
    std::string FailureMessage = "The device failed.";

private:
    int newPages_ = 0;
};

} // namespace zm::test
