// WorkerThreads on the system's threads.
#include "history/WorkerThreads.h"

#include <thread>
#include <vector>

namespace zm {

struct WorkerThreads::Running {
    std::vector<std::jthread> threads; // each joins as it goes
};

WorkerThreads::WorkerThreads(unsigned threads, const std::function<void()>& work) : running_(new Running) {
    running_->threads.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) running_->threads.emplace_back(work);
}

WorkerThreads::~WorkerThreads() = default;

} // namespace zm
