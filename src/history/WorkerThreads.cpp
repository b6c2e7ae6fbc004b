// WorkerThreads on the system's threads.
#include "history/WorkerThreads.h"

#include <system_error>
#include <thread>
#include <vector>

namespace zm {

struct WorkerThreads::Threads {
    std::vector<std::jthread> running; // each joins as it goes
};

WorkerThreads::WorkerThreads(unsigned count, const std::function<void()>& work) : threads_(new Threads) {
    threads_->running.reserve(count);
    for (unsigned t = 0; t < count; ++t) {
        try {
            threads_->running.emplace_back(work);
        } catch (const std::system_error&) {
            break; // a limit of processes, no room for a stack: those started do the work
        }
    }
}

WorkerThreads::~WorkerThreads() = default;

bool WorkerThreads::empty() const { return threads_->running.empty(); }

void WorkerThreads::Join() { threads_->running.clear(); }

} // namespace zm
