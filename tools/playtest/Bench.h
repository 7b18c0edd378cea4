#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "playtest/Playtest.h"
#include "playtest/SightMeter.h"

namespace hop {

/// While it lives, every frame of the playtest is drawn, waited for and measured.
class Bench {
public:
    /// Only every so many frames are drawn and measured; the others are only run.
    explicit Bench(Playtest& test, int every = 1);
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
        /// The least, the value that so small a share of the frames falls below, and the median.
        State LowSummary(const char* lowName, double lowShare);

    private:
        std::vector<double> _values;
    };

    void MeasureFrame();

    Playtest& _test;
    Window& _display;
    int _every;
    int64_t _frames = 0;
    bool _wasLogKept;
    Clock::time_point _start;

    Series _simulation;
    Series _whole;
    Series _allThreads;
    Series _ownThread;
    Series _drawCalls;
    Series _triangles;
    Series _allocations;
    SightMeter _sightMeter;
    Series _playerSeen;
    Series _cameraGap;
    double _leastSeen = 2;  /// More than any share, so that the first frame sets it.
    std::string _leastSeenAt;
    double _worst = 0;
    std::string _worstAt;
};

}  // namespace hop
