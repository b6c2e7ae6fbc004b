// WorkerThreads: one piece of work run on several threads at once, for the
// history load. WorkerThreads.cpp starts threads; where there are none (the
// web edition), WorkerThreadsInline.cpp runs the work on the caller's thread.
// src/history/CMakeLists.txt chooses.
#pragma once

#include <functional>
#include <memory>

namespace zm {

class WorkerThreads {
public:
    // Runs `work` on each of `threads` threads; the destructor waits for them
    // all.
    WorkerThreads(unsigned threads, const std::function<void()>& work);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace zm
