// WorkerThreads without threads (the web edition): the work runs as often as
// there would be threads, one after the other on the caller's thread, before
// the caller goes on; a caller that waits for them finds them done.
#include "history/WorkerThreads.h"

namespace zm {

struct WorkerThreads::Running {};

WorkerThreads::WorkerThreads(unsigned threads, const std::function<void()>& work) {
    for (unsigned t = 0; t < threads; ++t) work();
}

WorkerThreads::~WorkerThreads() = default;

} // namespace zm
