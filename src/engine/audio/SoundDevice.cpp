/*
 * Plays synthesised scores through OpenAL, on a fixed set of sources that are handed out as
 * channels. A worker thread takes scores from the queue, synthesises them and uploads the result;
 * a score's nonzero Buffer marks it as ready. Start never waits for that: it moves an unready
 * score to the front and returns nothing, so the caller has to ask again. The mutex guards the
 * queue, while the list of free channels has no lock and belongs to the calling side.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"

namespace hop {
namespace {

constexpr int kChannels = 48;
constexpr std::array<ALCint, 3> kSpeakerAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// Rendering to memory needs its format spelled out. Listen relies on this one, stereo floats.
constexpr std::array<ALCint, 7> kLoopbackAttributes{
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};

ALuint Upload(const Recording& recording) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes. OpenAL copies the samples, so the recording may go afterwards. It
    // gives a direction to mono buffers, but not to stereo ones.
    alBufferData(buffer, recording.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, recording.Samples.data(),
                 static_cast<ALsizei>(recording.Samples.size() * sizeof(int16_t)), kSampleRate);
    return buffer;
}

}  // namespace

struct SoundDevice::Connection {
    // Declared before the context so that it is destroyed after it: a device cannot be closed
    // while it has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context{nullptr, alcDestroyContext};
};

SoundDevice::SoundDevice(Kind kind) : _connection(std::make_unique<Connection>()) {
    auto& [device, context] = *_connection;
    const bool isLoopback = kind == Kind::Loopback;
    device.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    // Leaving early keeps `_channels` empty, which is how IsOpen tells that opening failed.
    if (!device) return;
    context.reset(alcCreateContext(device.get(), isLoopback ? kLoopbackAttributes.data() : kSpeakerAttributes.data()));
    if (!context) return;

    alcMakeContextCurrent(context.get());
    // Distance has no effect on loudness here. A position gives direction alone, and Setting::Gain
    // does the rest.
    alDistanceModel(AL_NONE);
    _channels.resize(kChannels);
    alGenSources(kChannels, _channels.data());
    _freeChannels = _channels;
    // Started last, as the worker needs the current context for its uploads.
    _worker = std::jthread([this](const std::stop_token& stop) { PrepareQueued(stop); });
}

SoundDevice::~SoundDevice() {
    // Assigning an empty thread asks the worker to stop and joins it, after which `_buffers` may
    // be read here. Sources go before buffers, since a buffer in use by a source cannot be
    // deleted.
    _worker = {};
    if (!IsOpen()) return;
    alDeleteSources(kChannels, _channels.data());
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    alcMakeContextCurrent(nullptr);
}

void SoundDevice::SetPaused(bool isPaused) {
    for (const Channel channel : _channels) {
        ALint state = 0;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        // The state is checked because playing a stopped source would start it afresh on resuming.
        if (isPaused && state == AL_PLAYING) alSourcePause(channel);
        if (!isPaused && state == AL_PAUSED) alSourcePlay(channel);
    }
}

void SoundDevice::Prepare(std::shared_ptr<PreparedScore> score) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(score));
    _queueChanged.notify_all();
}

std::optional<SoundDevice::Channel> SoundDevice::Start(const std::shared_ptr<PreparedScore>& score, float offset,
                                                       const Setting& setting) {
    const ALuint buffer = score->Buffer;
    if (buffer == 0) {
        const std::scoped_lock lock(_mutex);
        // Erased first, so that the score is not queued twice. The worker may be busy with it at
        // this moment, which does no harm, as it holds its own reference.
        std::erase(_queue, score);
        _queue.push_front(score);
        _queueChanged.notify_all();
    }
    if (buffer == 0 || _freeChannels.empty()) return std::nullopt;

    const Channel channel = _freeChannels.back();
    _freeChannels.pop_back();
    // A source takes a new buffer only while it is not playing or paused, which holds because
    // Release stops it. The offset is applied by the next alSourcePlay.
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel, AL_SEC_OFFSET, offset);
    Adjust(channel, setting);
    alSourcePlay(channel);
    return channel;
}

void SoundDevice::Adjust(Channel channel, const Setting& setting) {
    alSourcef(channel, AL_GAIN, setting.Gain);
    alSourcef(channel, AL_PITCH, setting.Pitch);
    alSourcei(channel, AL_LOOPING, setting.IsLooping ? AL_TRUE : AL_FALSE);
    // The library's listener stays at its origin and looks along -Z.
    alSource3f(channel, AL_POSITION, setting.Direction.x, setting.Direction.y, -setting.Direction.z);
}

bool SoundDevice::HasEnded(Channel channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    // A paused channel has not ended.
    return state == AL_STOPPED;
}

void SoundDevice::Release(Channel channel) {
    alSourceStop(channel);
    // To be called once per Start: a channel listed twice would be given to two sounds.
    _freeChannels.push_back(channel);
}

void SoundDevice::WaitUntilPrepared() {
    std::unique_lock lock(_mutex);
    // A score leaves the queue after its upload, so an empty queue means that all are ready.
    _queueChanged.wait(lock, [this] { return _queue.empty(); });
}

std::vector<float> SoundDevice::Listen(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * kSampleRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    // A loopback device moves on only when rendered, so successive calls give successive
    // stretches.
    alcRenderSamplesSOFT(_connection->Device.get(), samples.data(), frames);
    return samples;
}

void SoundDevice::PrepareQueued(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait also returns true on a stop request if scores are queued, hence the second test,
    // which abandons them.
    while (_queueChanged.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<PreparedScore> score = _queue.front();
        lock.unlock();
        // The lock is off during the slow work. A score can be queued again just as it becomes
        // ready, and this test then avoids a second upload.
        if (score->Buffer == 0) score->Buffer = _buffers.emplace_back(Upload(Synthesise(score->Written)));
        lock.lock();
        // Erased by value, since Start may have put another score in front meanwhile.
        std::erase(_queue, score);
        _queueChanged.notify_all();
    }
}

}  // namespace hop
