#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "playtest/Playtest.h"

namespace hop {

/// While it lives, every frame of the playtest is drawn, waited for and measured.
class Bench {
public:
    explicit Bench(Playtest& test);
    ~Bench();

    /// The figures so far. If there has been no frame, it runs one.
    State Report();

private:
    using Clock = std::chrono::steady_clock;

    /// One measurement for each frame.
    class Series {
    public:
        void Add(double value) { _values.push_back(value); }
        size_t Count() const { return _values.size(); }
        /// The value that this share of the frames does not exceed.
        double At(double share);
        State Summary();

    private:
        std::vector<double> _values;
    };

    void MeasureFrame();

    Playtest& _test;
    Window& _display;
    bool _wasLogKept;
    Clock::time_point _start;

    Series _simulation;
    Series _whole;
    Series _allThreads;
    Series _ownThread;
    Series _drawCalls;
    Series _triangles;
    Series _allocations;
    double _worst = 0;
    std::string _worstAt;
};

}  // namespace hop
