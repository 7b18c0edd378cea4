/*
 * Reads the description of a tone and renders it: an oscillator, bent by vibrato and frequency
 * modulation, goes through the filters of a Timbre and is scaled by an envelope. Pitch, filters
 * and envelope are worked out once per short block, while phases, filter states and the level run
 * on from sample to sample. CheckTone and the reader of Glide turn down values that the arithmetic
 * here could not take, such as a resonance of 0. Render keeps all its state in local variables
 * apart from the random generator passed to it.
 */
#include "engine/audio/Tone.h"

namespace hop {
namespace {

constexpr float kSampleTime = 1.f / kSampleRate;
// Kept below half the sample rate, where the tangent in Filter::Tune would run off to infinity.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr size_t kSamplesPerTuning = 16;
constexpr float kLongestTime = 10;
constexpr int kMostRepeats = 200;

constexpr std::string_view kVowels = "aeiou";
constexpr size_t kFormants = 3;
// The rows follow the order of kVowels, as Timbre::Tune looks them up by a letter's index there.
constexpr std::array<std::array<float, kFormants>, kVowels.size()> kFormantsOfVowel{
    {{800, 1200, 2700}, {480, 1950, 2650}, {300, 2300, 3000}, {480, 850, 2600}, {330, 750, 2400}}};
constexpr std::array<float, kFormants> kFormantGains{1, 0.7f, 0.3f};
constexpr float kFormantResonance = 4;

/// The value at `t`, 0..1, among `count` that are spread evenly, going by equal ratios.
template <class F>
float GlideThrough(size_t count, float t, F valueAt) {
    // Needs a `count` of at least 1 and values above 0. For 100 and 400, a `t` of 0.5 gives 100 *
    // 4^0.5 = 200, an equal step in pitch on both sides.
    const float place = Clamp01(t) * static_cast<float>(count - 1);
    const auto index = static_cast<size_t>(place);
    // Covers a single value as well as `t` at 1, where there is no next one to glide to.
    if (index + 1 >= count) return valueAt(count - 1);
    return valueAt(index) * std::pow(valueAt(index + 1) / valueAt(index), place - static_cast<float>(index));
}

/// A state-variable filter, which stays stable however fast it is tuned.
class Filter {
public:
    struct Output {
        float Low;
        float Band;
        float High;
    };

    // Leaves `_band` and `_low` alone, so a filter can be retuned in the middle of a sound without
    // a jump.
    void Tune(float frequency, float resonance) {
        _gain = std::tan(kPi * std::min(frequency, kHighestFrequency) * kSampleTime);
        _damping = 1 / resonance;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Output Pass(float input) {
        // `high` depends on outputs that depend on `high` in turn. `_scale` solves that loop at
        // once, where a delay of one sample would cost the filter its stability.
        const float high = (input - (_gain + _damping) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = _gain * high + band;
        _low = _gain * band + low;
        // Multiplying by the damping gives the band a gain of 1 at its centre, whatever the
        // resonance.
        return {low, band * _damping, high};
    }

private:
    float _gain = 0;
    float _damping = 1;
    float _scale = 1;
    float _band = 0;
    float _low = 0;
};

/// All the filters of a tone.
class Timbre {
public:
    // Keeps a reference, so the tone must outlive it.
    explicit Timbre(const Tone& tone) : _tone(tone) {}

    void Tune(float t) {
        if (!_tone.LowPass.Points.empty()) _low.Tune(_tone.LowPass.At(t), _tone.Resonance);
        if (!_tone.BandPass.Points.empty()) _band.Tune(_tone.BandPass.At(t), _tone.Resonance);
        if (!_tone.HighPass.Points.empty()) _high.Tune(_tone.HighPass.At(t), _tone.Resonance);
        // Vowels glide like pitches: in "ai" the first formant goes from 800 to 300 and passes
        // about 490 halfway. `Throat` shifts all formants by the same ratio.
        for (size_t i = 0; i < kFormants && !_tone.Vowels.empty(); ++i) {
            const auto formantAt = [&](size_t letter) {
                return kFormantsOfVowel[kVowels.find(_tone.Vowels[letter])][i];
            };
            _formants[i].Tune(GlideThrough(_tone.Vowels.size(), t, formantAt) * _tone.Throat, kFormantResonance);
        }
    }

    // The three plain filters work one after another; the formants work side by side on the result
    // and are summed. The tests match those in Tune, so no filter is used untuned.
    float Pass(float sample) {
        if (!_tone.LowPass.Points.empty()) sample = _low.Pass(sample).Low;
        if (!_tone.BandPass.Points.empty()) sample = _band.Pass(sample).Band;
        if (!_tone.HighPass.Points.empty()) sample = _high.Pass(sample).High;
        if (_tone.Vowels.empty()) return sample;
        float spoken = 0;
        for (size_t i = 0; i < kFormants; ++i) spoken += _formants[i].Pass(sample).Band * kFormantGains[i];
        return spoken;
    }

private:
    const Tone& _tone;
    Filter _low;
    Filter _band;
    Filter _high;
    std::array<Filter, kFormants> _formants;
};

float Fraction(float value) {
    return value - std::floor(value);
}

/// Its edge is rounded over one sample on either side, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    // `step` is the phase covered by one sample. At phase 0 the correction lifts -1 to 0, midway
    // across the jump. As `step` is at most 0.45, the two corrections do not meet.
    const float sinceEdge = std::max(1 - phase / step, 0.f);
    const float untilEdge = std::max(1 - (1 - phase) / step, 0.f);
    return 2 * phase - 1 + sinceEdge * sinceEdge - untilEdge * untilEdge;
}

float Oscillate(Wave wave, float phase, float step, Random& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        // Shifted to start at 0 and rise, as the sine does.
        case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        // Two saws half a cycle apart differ by a constant between edges: 1 in the first half, -1
        // in the second. Both edges are thus rounded too.
        case Wave::Square: return Saw(Fraction(phase + 0.5f), step) - Saw(phase, step);
        case Wave::Saw: return Saw(phase, step);
        case Wave::Noise: return noise.Range(-1.f, 1.f);
    }
    return 0;
}

float Decayed(float time, float decay) {
    // Falls to about 0.37 after `decay` seconds; a decay of 0 means none at all.
    return decay > 0 ? std::exp(-time / decay) : 1;
}

/// Shaped so that a release and an attack that overlap keep their power, as at the seam of a loop.
float Ramp(float time, float length) {
    // The first case also keeps a length of 0 out of the division. With equal lengths, halfway
    // through an overlap both ramps are at 0.71, whose squares add up to 1.
    return time >= length ? 1 : std::sin(kPi / 2 * std::max(time, 0.f) / length);
}

float Envelope(const Tone& tone, float time, float duration) {
    // Swings between 1 and 1 - `Tremolo.y`, starting at 1, so it can only lower the volume.
    const float tremolo = 1 - tone.Tremolo.y * (1 - std::cos(2 * kPi * tone.Tremolo.x * time)) / 2;
    return Ramp(time, tone.Attack) * Ramp(duration - time, tone.Release) * Decayed(time, tone.Decay) * tremolo;
}

void CheckTone(const Tone& tone, const Value& value) {
    for (const float time : {tone.Start, tone.Length, tone.Attack, tone.Decay, tone.Release, tone.Every}) {
        if (time < 0 || time > kLongestTime) value.Fail(Format("a tone's times lie between 0 and {} s", kLongestTime));
    }
    if (tone.Count < 1 || tone.Count > kMostRepeats) value.Fail(Format("a tone sounds 1 to {} times", kMostRepeats));
    if (tone.Resonance <= 0 || tone.Throat <= 0) value.Fail("resonance and throat must be above 0");
    // Render reads the pitch without testing for an empty glide, unlike the filters, which may be
    // left out.
    if (tone.Pitch.Points.empty()) value.Fail("a tone needs a pitch");
    if (tone.Vowels.find_first_not_of(kVowels) != std::string::npos) value.Fail("the vowels are a, e, i, o and u");
}

}  // namespace

float Glide::At(float t) const {
    return GlideThrough(Points.size(), t, [this](size_t i) { return Points[i]; });
}

void ReadValue(const Value& value, Glide& out) {
    // A single number becomes a glide of one point, which stays constant.
    out.Points = value.IsScalar() ? std::vector{value.As<float>()} : value.As<std::vector<float>>();
    // GlideThrough goes by the ratio of neighbouring points, so neither zero nor a change of sign
    // is possible.
    if (std::ranges::any_of(out.Points, [](float point) { return point <= 0; })) value.Fail("expected numbers above 0");
}

void Tone::Describe(Schema<Tone>& schema) {
    schema.Field("wave", &Tone::Shape);
    schema.Field("pitch", &Tone::Pitch);
    schema.Field("volume", &Tone::Volume);
    schema.Field("at", &Tone::Start);
    schema.Field("length", &Tone::Length);
    schema.Field("attack", &Tone::Attack);
    schema.Field("decay", &Tone::Decay);
    schema.Field("release", &Tone::Release);
    schema.Field("fm", &Tone::Modulation);
    schema.Field("vibrato", &Tone::Vibrato);
    schema.Field("tremolo", &Tone::Tremolo);
    schema.Field("low", &Tone::LowPass);
    schema.Field("band", &Tone::BandPass);
    schema.Field("high", &Tone::HighPass);
    schema.Field("resonance", &Tone::Resonance);
    schema.Field("say", &Tone::Vowels);
    schema.Field("throat", &Tone::Throat);
    schema.Field("count", &Tone::Count).Within(0);
    schema.Field("every", &Tone::Every);
    schema.Field("scatter", &Tone::Scatter);
    schema.Field("fading", &Tone::Fading);
    schema.Check(CheckTone);
}

// Overwrites all of `samples`, so PlayTone can reuse one buffer for the repeats. `samples` should
// last as long as Duration(held), for the envelope to run its course.
void Tone::Render(float frequency, float held, Random& noise, std::span<float> samples) const {
    const float duration = Duration(held);
    Timbre timbre(*this);
    float phase = 0;
    float modulatorPhase = 0;
    // Starting from 0 makes even a tone without an attack rise over its first block instead of
    // clicking.
    float level = 0;
    for (size_t first = 0; first < samples.size(); first += kSamplesPerTuning) {
        const std::span<float> block = samples.subspan(first, std::min(kSamplesPerTuning, samples.size() - first));
        // The time at the end of the block, which is where `level` arrives after its even steps.
        const float time = static_cast<float>(first + block.size()) * kSampleTime;
        const float bend = std::exp2(Vibrato.y / 12 * std::sin(2 * kPi * Vibrato.x * time));
        // In cycles per sample. The pitch multiplies the note's frequency: 2 on a note of 440 Hz
        // sounds at 880.
        const float step = std::min(frequency * Pitch.At(time / duration) * bend, kHighestFrequency) * kSampleTime;
        // The depth is authored in radians and turned into cycles, the unit of `phase`. It dies
        // away by its own decay, so a tone can start bright and grow mellow.
        const float depth = Modulation.y * Decayed(time, Modulation.z) / (2 * kPi);
        const float levelStep = (Volume * Envelope(*this, time, duration) - level) / static_cast<float>(block.size());
        timbre.Tune(time / duration);

        for (float& sample : block) {
            const float bent = depth == 0 ? phase : Fraction(phase + depth * std::sin(2 * kPi * modulatorPhase));
            sample = timbre.Pass(Oscillate(Shape, bent, step, noise)) * level;
            // Wrapped to 0..1, as a phase that kept growing would lose precision in a float.
            phase = Fraction(phase + step);
            // `Modulation.x` is a ratio to the tone's own frequency, so the modulator follows
            // glides and vibrato.
            modulatorPhase = Fraction(modulatorPhase + step * Modulation.x);
            level += levelStep;
        }
    }
}

}  // namespace hop
