#pragma once

#include <chrono>
#include <limits>
#include <optional>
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

    /// Runs a frame and measures it, as coming from `where`. What it tells of the character, if it tells anything.
    std::optional<SightMeter::Reading> MeasureFrame(const std::string& where);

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
        /// The share of the frames below the value.
        double ShareBelow(double value) const;

    private:
        std::vector<double> _values;
    };

    /// Runs a frame that is not measured.
    void RunFrame();
    /// The character lies dead, or has come back so lately that the camera may still be on its way.
    bool IsComingBack() const;
    void NoteComings();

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
    /// When the character came back after this bench saw it dead or away; while it is, the far future.
    float _backAt = -std::numeric_limits<float>::infinity();
};

}  // namespace hop
