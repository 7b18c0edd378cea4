#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/math/Random.h"

namespace hop {

inline constexpr int kSampleRate = 32000;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A frequency that glides through its points, which are spread evenly over a tone. Content writes one or a list.
struct Glide {
    /// `t` is 0..1. It must have a point.
    float At(float t) const;

    friend void ReadValue(const Value& value, Glide& out);

    std::vector<float> Points;
};

/// One oscillator with its envelope and filters. Effects and instruments are both a few of these (docs/sound.md).
struct Tone {
    static void Describe(Schema<Tone>& schema);

    /// How long it sounds, release included, for a note that is held so long.
    float Duration(float held) const { return (Length > 0 ? Length : held) + Release; }
    /// Fills `samples`, which are as many as its duration takes.
    void Render(float frequency, float held, Random& noise, std::span<float> samples) const;

    Wave Shape = Wave::Sine;
    Glide Pitch{{1}};  ///< Multiplies the note's frequency. Effects and drums are notes of 1 Hz.
    float Volume = 1;
    float Start = 0;
    float Length = 0;  ///< 0 for as long as the note is held.
    float Attack = 0.003f;
    float Decay = 0;  ///< The time in which it falls to about a third; 0 for never.
    float Release = 0.03f;
    Vector3 Modulation;  ///< A sine that bends the wave's phase: its relative frequency, its depth, and its decay.
    Vector2 Vibrato;     ///< Hz and semitones.
    Vector2 Tremolo;     ///< Hz and depth.
    Glide LowPass;
    Glide BandPass;
    Glide HighPass;
    float Resonance = 0.7f;
    std::string Vowels;  ///< It speaks these, one gliding into the next.
    float Throat = 1;    ///< Above 1 the speaker is smaller.
    int Count = 1;
    float Every = 0.1f;
    float Scatter = 0;  ///< Makes the repeats uneven, and detunes each by up to so many semitones.
    float Fading = 1;   ///< Each repeat's volume, against the one before.
};

}  // namespace hop
