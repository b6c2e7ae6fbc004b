// WorkerThreads without threads (the web edition): none is started, so the
// history load does its loading on the caller's thread.
#include "history/WorkerThreads.h"

namespace zm {

struct WorkerThreads::Threads {};

WorkerThreads::WorkerThreads(unsigned, const std::function<void()>&) {}

WorkerThreads::~WorkerThreads() = default;

bool WorkerThreads::empty() const { return true; }

void WorkerThreads::Join() {}

} // namespace zm
