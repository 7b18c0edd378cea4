/*
 * Measures what the frames of a playtest cost and how well the camera shows the character. The
 * constructor installs a frame runner in the playtest, so that frames asked for there come through
 * here: some are simulated, drawn, presented and timed, the others only simulated. Both kinds keep
 * track of deaths, because sight readings are left out while the character is dead and just after.
 * The report sums up the series gathered so far, and the destructor takes the runner out again and
 * restores the log setting.
 */
#include "playtest/Bench.h"

#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/PerRun.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"
#include "engine/world/Time.h"
#include "level/CurrentPlayer.h"
#include "playtest/Allocations.h"

namespace hop {
namespace {

/// The character shows when at least this share of it does, with the camera at least this far from its head.
constexpr double kLeastSeen = 0.5;
constexpr double kLeastGap = 2;
/// After a death, the camera is given this long to settle behind the character that has come back, in seconds.
constexpr float kComingBack = 0.5f;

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
    // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100
    // MB.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return Rounded(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

}  // namespace

double Bench::Series::At(double share) {
    // Sorting in place loses the order of the frames, which nothing here needs. The index is
    // rounded down: of 100 values, a share of 0.99 gives 98.01 and so the second largest. The
    // series must not be empty, as the size less one would wrap around.
    std::ranges::sort(_values);
    return _values[static_cast<size_t>(share * static_cast<double>(_values.size() - 1))];
}

double Bench::Series::ShareBelow(double value) const {
    const auto below = std::ranges::count_if(_values, [value](double v) { return v < value; });
    return _values.empty() ? 0 : static_cast<double>(below) / static_cast<double>(_values.size());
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
        // With 3, frames 0, 3 and 6 are measured; with 0, none is, and the test before the modulo
        // keeps it from dividing by zero.
        if (_every > 0 && _frames++ % _every == 0) {
            MeasureFrame(_test.CurrentLine);
        } else {
            RunFrame();
        }
    };
    _start = Clock::now();
}

Bench::~Bench() {
    // The runner holds a pointer to this bench, so it must not outlive it.
    _test.FrameRunner = nullptr;
    _test.IsLogKept = _wasLogKept;
}

void Bench::RunFrame() {
    _test.Simulate();
    NoteComings();
}

// Positive infinity marks a death that still lasts. Only that mark turns into a time once the
// character is no longer dead; the negative infinity from the start stays, so that a character
// that never died does not count as coming back.
void Bench::NoteComings() {
    const PlayerController* player = CurrentPlayer();
    if (player && player->IsDead()) {
        _backAt = std::numeric_limits<float>::infinity();
    } else if (std::isinf(_backAt) && _backAt > 0) {
        _backAt = Time::RealNow();
    }
}

bool Bench::IsComingBack() const {
    // Infinity plus the delay is still infinity, so this holds throughout a death without a case
    // of its own.
    return Time::RealNow() < _backAt + kComingBack;
}

std::optional<SightMeter::Reading> Bench::MeasureFrame(const std::string& where) {
    const int64_t allocatedBefore = AllocationCount();
    const double allThreadsBefore = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const double ownThreadBefore = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const Clock::time_point start = Clock::now();
    _test.Simulate();
    const double simulation = MillisecondsSince(start);
    NoteComings();
    Screen::Draw();
    _display.Present();

    const double whole = MillisecondsSince(start);
    _allocations.Add(static_cast<double>(AllocationCount() - allocatedBefore));
    _ownThread.Add(MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - ownThreadBefore);
    // This clock adds up all threads of the process, so it can exceed the time that the frame
    // took.
    _allThreads.Add(MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - allThreadsBefore);
    _simulation.Add(simulation);
    _whole.Add(whole);
    _drawCalls.Add(PerRun<Gpu::Counters>().DrawCalls);
    _triangles.Add(PerRun<Gpu::Counters>().Triangles);
    if (whole > _worst) std::tie(_worst, _worstAt) = std::tie(whole, where);
    if (IsComingBack()) return std::nullopt;

    // Outside the time measured: it draws the frame again.
    const auto reading = _sightMeter.Read();
    if (reading) {
        _playerSeen.Add(reading->Seen);
        if (reading->Seen < _leastSeen) std::tie(_leastSeen, _leastSeenAt) = std::tie(reading->Seen, where);
        _cameraGap.Add(reading->Gap);
    }
    return reading;
}

State Bench::Report() {
    // The summaries below index into the series, which needs at least one value in each.
    if (_whole.Count() == 0) MeasureFrame(_test.CurrentLine);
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
    // Sight has fewer readings than there are frames, perhaps none, so its figures may be missing
    // from the report.
    if (_playerSeen.Count() > 0) {
        report["playerSeen"] = _playerSeen.LowSummary("p1", 0.01);
        report["cameraGap"] = _cameraGap.LowSummary("p5", 0.05);
        report["leastSeenAt"] = _leastSeenAt;
        report["outOfSight"] = Shortest(static_cast<float>(_playerSeen.ShareBelow(kLeastSeen)));
        report["tooClose"] = Shortest(static_cast<float>(_cameraGap.ShareBelow(kLeastGap)));
    }
    return report;
}

}  // namespace hop
