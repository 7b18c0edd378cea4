#include "playtest/Bench.h"

#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/PerRun.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"
#include "playtest/Allocations.h"

namespace hop {
namespace {

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    int64_t pages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return Rounded(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

}  // namespace

double Bench::Series::At(double share) {
    std::ranges::sort(_values);
    return _values[static_cast<size_t>(share * static_cast<double>(_values.size() - 1))];
}

State Bench::Series::Summary() {
    return {{"median", Rounded(At(0.5))}, {"p99", Rounded(At(0.99))}, {"max", Rounded(At(1))}};
}

State Bench::Series::LowSummary(const char* lowName, double lowShare) {
    return {{"min", Rounded(At(0))}, {lowName, Rounded(At(lowShare))}, {"median", Rounded(At(0.5))}};
}

Bench::Bench(Playtest& test, int every)
    : _test(test), _display(test.Display()), _every(every), _wasLogKept(test.IsLogKept) {
    // The game warms up on its title screen, and draws a level once as the last step of loading it.
    Screen::WarmUp();
    Screen::Draw();
    _display.Present();

    test.IsLogKept = false;
    test.FrameRunner = [this] {
        if (_frames++ % _every == 0) {
            MeasureFrame();
        } else {
            _test.Simulate();
        }
    };
    _start = Clock::now();
}

Bench::~Bench() {
    _test.FrameRunner = nullptr;
    _test.IsLogKept = _wasLogKept;
}

void Bench::MeasureFrame() {
    const int64_t allocatedBefore = AllocationCount();
    const double allThreadsBefore = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const double ownThreadBefore = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const Clock::time_point start = Clock::now();
    _test.Simulate();
    const double simulation = MillisecondsSince(start);
    Screen::Draw();
    _display.Present();

    const double whole = MillisecondsSince(start);
    _allocations.Add(static_cast<double>(AllocationCount() - allocatedBefore));
    _ownThread.Add(MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - ownThreadBefore);
    _allThreads.Add(MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - allThreadsBefore);
    _simulation.Add(simulation);
    _whole.Add(whole);
    _drawCalls.Add(PerRun<Gpu::Counters>().DrawCalls);
    _triangles.Add(PerRun<Gpu::Counters>().Triangles);
    if (whole > _worst) std::tie(_worst, _worstAt) = std::tie(whole, _test.CurrentLine);

    // Outside the time measured: it draws the frame again.
    if (const auto reading = _sightMeter.Read()) {
        _playerSeen.Add(reading->Seen);
        if (reading->Seen < _leastSeen) std::tie(_leastSeen, _leastSeenAt) = std::tie(reading->Seen, _test.CurrentLine);
        _cameraGap.Add(reading->Gap);
    }
}

State Bench::Report() {
    if (_whole.Count() == 0) MeasureFrame();
    State report = {{"frames", _whole.Count()},
                    {"totalMs", Rounded(MillisecondsSince(_start))},
                    {"simMs", _simulation.Summary()},
                    {"frameMs", _whole.Summary()},
                    {"worstAt", _worstAt},
                    {"cpuMs", _allThreads.Summary()},
                    {"gameThreadMs", _ownThread.Summary()},
                    {"drawCalls", ToInt(_drawCalls.At(1))},
                    {"triangles", ToInt(_triangles.At(0.5))},
                    {"allocationsPerFrame", ToInt(_allocations.At(0.5))},
                    {"rssMb", ResidentMegabytes()}};
    if (_playerSeen.Count() > 0) {
        report["playerSeen"] = _playerSeen.LowSummary("p1", 0.01);
        report["cameraGap"] = _cameraGap.LowSummary("p5", 0.05);
        report["leastSeenAt"] = _leastSeenAt;
    }
    return report;
}

}  // namespace hop
