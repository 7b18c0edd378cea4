/*
 * Runs one job repeatedly on its own thread, with a mutex guarding the state that both sides
 * share. Start waits out the previous run, resets the stage and raises a counter; Serve sees the
 * counter differ from its own and runs the job. WaitFor wakes at each stage and at the end of the
 * run.
 */
#include "engine/base/Worker.h"

namespace hop {

Worker::Worker(std::function<void(Worker&)> job)
    : _job(std::move(job)), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

Worker::~Worker() {
    _thread.request_stop();
    _changed.notify_all();
}

void Worker::Start() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isBusy; });
    _stage = 0;
    _isBusy = true;
    _failure = nullptr;
    ++_starts;
    _changed.notify_all();
}

void Worker::Reach(int stage) {
    {
        const std::scoped_lock lock(_mutex);
        _stage = stage;
    }
    _changed.notify_all();
}

void Worker::WaitFor(int stage) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _stage >= stage || !_isBusy; });
    // The exchange clears the failure, so it is thrown to one waiter only.
    if (_stage < stage && _failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Worker::Serve(const std::stop_token& stop) {
    int served = 0;
    while (true) {
        {
            std::unique_lock lock(_mutex);
            // False only when a stop is requested and no unserved start is left.
            if (!_changed.wait(lock, stop, [&] { return _starts != served; })) return;
            served = _starts;
        }
        std::exception_ptr failure;
        try {
            _job(*this);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept for
            // WaitFor.
            failure = std::current_exception();
        }
        {
            const std::scoped_lock lock(_mutex);
            _failure = failure;
            _isBusy = false;
        }
        _changed.notify_all();
    }
}

}  // namespace hop
