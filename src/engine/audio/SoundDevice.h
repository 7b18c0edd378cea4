#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/math/Math.h"

namespace hop {

struct PreparedScore;

/// Makes the current run audible. Without a sound device it says so in the log, and the game stays silent.
void OpenSoundDevice();

/// The sound library: its channels, and a thread that fills its buffers.
class SoundDevice {
public:
    enum class Kind { Speakers, Loopback };
    using Channel = unsigned;

    struct Setting {
        float Gain = 1;
        float Pitch = 1;
        bool IsLooping = false;
        Vector3 Direction;  ///< As the listener sees it; zero for a flat sound.
    };

    explicit SoundDevice(Kind kind);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return !_channels.empty(); }
    void SetPaused(bool isPaused);

    /// Has it synthesised, after those that were asked for before.
    void Prepare(std::shared_ptr<PreparedScore> score);

    /// None when all channels are busy, or when the score is not ready: it then goes to the head of the queue.
    std::optional<Channel> Start(const std::shared_ptr<PreparedScore>& score, float offset, const Setting& setting);
    static void Adjust(Channel channel, const Setting& setting);
    static bool HasEnded(Channel channel);
    void Release(Channel channel);

    void WaitUntilPrepared();
    /// What a loopback device plays next, left and right in turns.
    std::vector<float> Listen(float seconds);

private:
    struct Connection;

    void PrepareQueued(const std::stop_token& stop);

    std::unique_ptr<Connection> _connection;
    std::vector<Channel> _channels;
    std::vector<Channel> _freeChannels;
    std::vector<unsigned> _buffers;  ///< The worker's, until it has ended.

    std::mutex _mutex;
    std::condition_variable_any _queueChanged;
    std::deque<std::shared_ptr<PreparedScore>> _queue;  ///< A score leaves it when it is ready.
    std::jthread _worker;
};

}  // namespace hop
