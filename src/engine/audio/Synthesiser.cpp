/*
 * Renders a score into 16-bit samples. Synthesise has PlayTone add the tones of each note to one
 * or two channels of floats, then puts each channel through reverberation, a low cut and Trim, and
 * lastly scales them together to the wanted loudness. One random generator runs through all the
 * notes, so their order is part of the result. Notes may ring on past the score's length until
 * Trim folds or cuts them.
 */
#include "engine/audio/Synthesiser.h"

namespace hop {
namespace {

using Samples = std::vector<float>;

constexpr float kHighestPeak = 0.8f;
constexpr float kMoment = 0.15f;    ///< The seconds over which the ear judges loudness.
constexpr float kFaintBelow = 150;  ///< Hz. Lower notes count for less, to the ear and on a small speaker.
constexpr float kInaudibleBelow = 20;

size_t SamplesIn(float seconds) {
    // A negative float cannot be converted to size_t, hence the floor at 0.
    return static_cast<size_t>(std::max(seconds, 0.f) * kSampleRate);
}

void AddAt(Samples& mix, size_t start, const Samples& samples, float gain) {
    // Grows the mix when a tone rings on past its end, and never shrinks it.
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * gain;
}

void PlayTone(const Tone& tone, const Note& note, float pan, Random& random, std::vector<Samples>& channels) {
    Samples samples(SamplesIn(tone.Duration(note.Held)));
    float volume = note.Volume;
    for (int i = 0; i < tone.Count; ++i) {
        // The first sound stays on time; scattered repeats come earlier by a random share of
        // `Every`.
        const float early = i > 0 && tone.Scatter > 0 ? random.Value() : 0;
        const size_t start = SamplesIn(note.Start + tone.Start + tone.Every * (static_cast<float>(i) - early));
        // `Scatter` is in semitones here: 1 detunes by a factor of up to 2^(1/12), about 1.06,
        // either way.
        const float detune = std::exp2(random.Range(-1.f, 1.f) * tone.Scatter / 12);
        tone.Render(note.Frequency * detune, note.Held, random, samples);
        for (size_t side = 0; side < channels.size(); ++side) {
            // The squares of the two gains add up to 2, so panning keeps the power: the middle
            // gives 1 and 1, the far right 0 and 1.41. A mono mix has a pan of 0 and so a gain of
            // 1.
            AddAt(channels[side], start, samples, volume * std::sqrt(side == 0 ? 1 - pan : 1 + pan));
        }
        volume *= tone.Fading;
    }
}

/// Echoes between pairs of walls, each duller than the last, and then blurred. `spread` gives each ear its own.
void Reverberate(Samples& samples, float share, size_t spread) {
    constexpr std::array<size_t, 6> kEchoDelays{811, 929, 1031, 1129, 1277, 1409};
    constexpr std::array<size_t, 3> kBlurDelays{397, 241, 163};
    constexpr float kBrightness = 0.6f;
    constexpr float kBlur = 0.55f;

    samples.resize(samples.size() + SamplesIn(kRoomTail));
    Samples wet(samples.size());
    for (const size_t delay : kEchoDelays) {
        Samples line(delay + spread);
        // Makes the echoes fall to a thousandth, or by 60 dB, within kRoomTail whatever the delay:
        // a longer line goes round fewer times and so loses more on each round.
        const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / (kRoomTail * kSampleRate));
        float dulled = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Holds what was written one full line ago, and so must be read before it is
            // overwritten.
            float& echo = line[i % line.size()];
            wet[i] += echo / kEchoDelays.size();
            dulled += (echo - dulled) * kBrightness;
            echo = samples[i] + dulled * feedback;
        }
    }
    for (const size_t delay : kBlurDelays) {
        Samples line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = wet[i] + echo * kBlur;
            // An all-pass filter: it smears the echoes in time but leaves the balance of
            // frequencies as it is.
            wet[i] = echo - fed * kBlur;
            echo = fed;
        }
    }
    AddAt(samples, 0, wet, 2 * share);
}

void CutBelow(Samples& samples, float frequency) {
    const float pace = 2 * kPi * frequency / kSampleRate;
    // Follows the slow part of the signal, which is then taken away, a constant offset included.
    float low = 0;
    for (float& sample : samples) {
        low += (sample - low) * pace;
        sample -= low;
    }
}

/// What rings on beyond the end of a loop is heard at its start; anything else is brought to rest.
void Trim(Samples& samples, const Score& score) {
    const size_t length = SamplesIn(score.Length);
    // The remainder wraps as often as needed, so a tail longer than the loop is folded in several
    // times.
    for (size_t i = length; score.IsLoop && i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    const size_t fade = score.IsLoop ? 0 : std::min(length, SamplesIn(0.005f));
    // The last sample comes to exactly 0, which avoids a click. A sound shorter than the fade is
    // faded over its whole length.
    for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Takes a copy, as CutBelow changes its input. `energy` is a running sum over the window. The
// division is by the full window even for a shorter sound, which thus counts as quieter: a steady
// 0.015 s has a tenth of the energy.
float LoudestMoment(Samples samples) {
    CutBelow(samples, kFaintBelow);
    const size_t window = SamplesIn(kMoment);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float GainFor(const std::vector<Samples>& channels, float level) {
    float loudness = 0;
    float peak = 0;
    for (const Samples& samples : channels) {
        loudness = std::max(loudness, LoudestMoment(samples));
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    }
    // The smaller gain wins, so the peak limit comes before the level. At -20 dB the aim is 0.1: a
    // loudness of 0.05 asks for a gain of 2, but a peak of 0.5 allows 1.6.
    return std::min(Ratio(std::pow(10.f, level / 20), loudness), Ratio(kHighestPeak, peak));
}

}  // namespace

Recording Synthesise(const Score& score) {
    constexpr size_t kEarSpread = 23;
    constexpr float kSettlingTime = 0.1f;

    const bool isStereo = std::ranges::any_of(score.Tracks, [](const Track& track) { return track.Pan != 0; });
    std::vector<Samples> channels(isStereo ? 2 : 1, Samples(SamplesIn(score.Length)));
    // The fixed seed makes noise and scatter come out the same each time.
    Random random(1);
    for (const Track& track : score.Tracks) {
        for (const Note& note : track.Notes) {
            for (const Tone& tone : *track.Plays) PlayTone(tone, note, track.Pan, random, channels);
        }
    }
    for (size_t side = 0; side < channels.size(); ++side) {
        Samples& samples = channels[side];
        if (score.Room > 0) Reverberate(samples, score.Room, side * kEarSpread);
        // Gives the low cut time to settle after the last note. In a loop Trim folds this onto the
        // start, so that the seam stays smooth.
        samples.resize(samples.size() + SamplesIn(kSettlingTime));
        CutBelow(samples, kInaudibleBelow);
        Trim(samples, score);
    }

    // One gain for both channels keeps their balance.
    const float gain = GainFor(channels, score.Level) * std::numeric_limits<int16_t>::max();
    Recording recording{.Channels = static_cast<int>(channels.size())};
    recording.Samples.reserve(channels.size() * channels[0].size());
    // Trim has cut all channels to the same length, so one index serves them all.
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& samples : channels)
            recording.Samples.push_back(static_cast<int16_t>(std::lrint(samples[i] * gain)));
    }
    return recording;
}

}  // namespace hop
