// WorkerThreads: the history load's loading threads. WorkerThreads.cpp starts
// them; where there are none (the web edition), WorkerThreadsInline.cpp starts
// none, and the caller does the loading itself. src/history/CMakeLists.txt
// chooses.
#pragma once

#include <functional>
#include <memory>

namespace zm {

class WorkerThreads {
public:
    // Starts up to `count` threads running `work`, as many as the system gives.
    WorkerThreads(unsigned count, const std::function<void()>& work);
    // Waits for them all.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // No thread was started.
    bool empty() const;
    // Waits for every thread started.
    void Join();

private:
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

} // namespace zm
