#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/PerRun.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"
#include "playtest/Allocations.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace hop {
namespace {

using Clock = std::chrono::steady_clock;

/// One measurement for each frame.
class Series {
public:
    void Add(double value) { _values.push_back(value); }

    /// The value that this share of the frames does not exceed.
    double At(double share) {
        std::ranges::sort(_values);
        return _values[static_cast<size_t>(share * static_cast<double>(_values.size() - 1))];
    }

    State Summary() { return {{"median", Rounded(At(0.5))}, {"p99", Rounded(At(0.99))}, {"max", Rounded(At(1))}}; }

private:
    static double Rounded(double value) { return std::round(value * 100) / 100; }

    std::vector<double> _values;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int ResidentMegabytes() {
    int64_t pages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20);
}

void Shot(Playtest& test, Line& line) {
    const std::filesystem::path file = line.Rest();
    if (file.empty()) line.Fail("'shot' needs a file name");
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    test.Display();
    Screen::Draw();
    if (!Screen::Save(file)) line.Fail(Format("cannot write {}", file.string()));
}

void Bench(Playtest& test, Line& line) {
    const int frames = std::max(1, ToInt(std::round(line.Number() / test.FrameTime())));
    Window& display = test.Display();
    // The game has always drawn its level once, behind the loading screen, before play begins.
    Screen::Draw();
    display.Present();

    Series simulation, whole, processor, drawCalls, triangles, allocations;
    const bool wasLogKept = std::exchange(test.IsLogKept, false);
    for (int frame = 0; frame < frames; ++frame) {
        const int64_t allocatedBefore = AllocationCount();
        const std::clock_t processorBefore = std::clock();
        const Clock::time_point start = Clock::now();
        test.Frame();
        const double simulated = MillisecondsSince(start);
        Screen::Draw();
        display.Present();

        const int64_t allocated = AllocationCount() - allocatedBefore;
        whole.Add(MillisecondsSince(start));
        simulation.Add(simulated);
        processor.Add(static_cast<double>(std::clock() - processorBefore) * 1000 / CLOCKS_PER_SEC);
        allocations.Add(static_cast<double>(allocated));
        drawCalls.Add(PerRun<Gpu::Counters>().DrawCalls);
        triangles.Add(PerRun<Gpu::Counters>().Triangles);
    }
    test.IsLogKept = wasLogKept;

    std::cout << Print({{"frames", frames},
                        {"simMs", simulation.Summary()},
                        {"frameMs", whole.Summary()},
                        {"cpuMs", processor.Summary()},
                        {"drawCalls", ToInt(drawCalls.At(1))},
                        {"triangles", ToInt(triangles.At(0.5))},
                        {"allocationsPerFrame", ToInt(allocations.At(0.5))},
                        {"rssMb", ResidentMegabytes()}})
              << std::endl;
}

}  // namespace

void AddViewCommands(Playtest& test) {
    test.Commands["shot"] = [&](Line& line) { Shot(test, line); };
    test.Commands["bench"] = [&](Line& line) { Bench(test, line); };
}

}  // namespace hop
