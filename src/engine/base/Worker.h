#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace hop {

/// A thread of its own that does the same job each time it is started, and marks the stages of it as it goes, so
/// that whoever started it can take each part of the work as soon as it is done.
class Worker {
public:
    /// The job is given the worker, to mark its stages with `Reach`.
    explicit Worker(std::function<void(Worker&)> job);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Starts the job again, once the run before it is over.
    void Start();
    /// For the job: all that comes before this stage is done.
    void Reach(int stage);
    /// Until the job has reached the stage, or ended short of it. Throws what the job threw before reaching it.
    void WaitFor(int stage);

private:
    void Serve(const std::stop_token& stop);

    std::function<void(Worker&)> _job;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    int _starts = 0;
    int _stage = 0;
    bool _isBusy = false;
    std::exception_ptr _failure;
    std::jthread _thread;  ///< Last, so that it stops before the rest goes.
};

}  // namespace hop
