/*
 * Turns an authored sound, with its tones, chords and step patterns, into a flat list of timed
 * notes that can be synthesised without knowing about bars or tempo. The small readers cut text
 * into chords and steps, and the authored structs hold these until the whole score is read, since
 * a track's notes depend on the score's chords, tempo and bar count. ReadValue then has WorkOut
 * expand the tracks in turn, and uses EndOf to settle and check the length. Pattern keeps the
 * Value it was read from, so that faults found this late are still reported against the notes.
 */
#include "engine/audio/Score.h"

#include <sstream>

namespace hop {
namespace {

constexpr float kBeatsPerBar = 4;
constexpr float kLongestScore = 180;
constexpr float kSoftHit = 0.45f;
constexpr float kEffectHeld = 0.1f;
constexpr int kOctave = 12;

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Cuts a note's name, as "F#" or "Bb", off the front of a word, and gives its semitones above C.
int CutNoteName(std::string_view& word, const Value& source) {
    // The index of a letter in this string is its semitone, with spaces in place of the black
    // keys: C is 0, E 4, F 5 and B 11.
    const size_t letter = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word.front());
    if (letter == std::string_view::npos) source.Fail(Format("'{}' is not a note", word));
    word.remove_prefix(1);
    // Only a small b is a flat, so "Bb" gives 11 - 1 = 10. A result can leave the octave: "Cb" is
    // -1 and "B#" is 12.
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

/// In semitones above C0.
int ReadKey(std::string_view word, const Value& source) {
    std::string_view octave = word;
    // Cutting off the name leaves the octave: "F#3" becomes 6 and "3", which makes 6 + 36 = 42.
    const int name = CutNoteName(octave, source);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') source.Fail(Format("'{}' is not a note", word));
    return name + kOctave * (octave[0] - '0');
}

// Twelve keys double the frequency: key 57 gives 440 Hz and key 69 gives 880.
float FrequencyOf(int key) {
    constexpr int kKeyOfA4 = 57;
    return 440 * std::exp2(static_cast<float>(key - kKeyOfA4) / kOctave);
}

struct Chord {
    /// 1, 2 and 3 are its root, third and fifth, the root at or above `lowest`; other rungs go on through the octaves.
    int Key(int rung, int lowest) const {
        const std::array<int, 3> intervals{0, IsMinor ? 3 : 4, 7};
        // Goes up from `lowest` to the nearest key with the root's name. From G3, which is 43, a
        // root of A gives 43 + 2 = 45 and one of C gives 43 + 5 = 48. The added octaves keep the
        // remainder from going negative, which would put the root below `lowest`.
        const int root = lowest + (Root - lowest % kOctave + 2 * kOctave) % kOctave;
        // Rung 0 is the fifth below the root, 7 - 12 = -5, and rung 4 the root an octave up.
        return root + intervals[(rung + 2) % 3] + kOctave * ((rung + 2) / 3 - 1);
    }

    int Root = 0;
    bool IsMinor = false;
};

/// The chords of each bar, which share it evenly.
struct Harmony {
    friend void ReadValue(const Value& value, Harmony& out) {
        for (const std::string& word : Words(value.Text())) {
            std::vector<Chord>& bar = out.Bars.emplace_back();
            for (std::string_view rest = word; !rest.empty();) {
                std::string_view name = CutAt(rest, ',');
                // Braces evaluate from left to right, so CutNoteName has already taken the note
                // off `name` when the rest is compared with "m".
                bar.push_back({CutNoteName(name, value), name == "m"});
                if (!name.empty() && name != "m") value.Fail(Format("'{}' is not a major or minor chord", word));
            }
        }
    }

    std::vector<std::vector<Chord>> Bars;
};

/// Bars of equally many steps.
struct Pattern {
    friend void ReadValue(const Value& value, Pattern& out) {
        out.Source = value;
        for (std::string_view rest = value.Text(); !rest.empty();) {
            std::vector<std::string> bar = Words(CutAt(rest, '|'));
            // Blank bars are passed over, so a bar line at the start or end of the text adds
            // nothing.
            if (bar.empty()) continue;
            // WorkOut takes the step count from the first bar and indexes the others by it, so
            // they must not differ.
            if (!out.Bars.empty() && bar.size() != out.Bars[0].size()) {
                value.Fail(
                    Format("bar {} has {} steps, the first {}", out.Bars.size() + 1, bar.size(), out.Bars[0].size()));
            }
            out.Bars.push_back(std::move(bar));
        }
        if (out.Bars.empty()) value.Fail("expected some notes");
    }

    std::optional<Value> Source;
    std::vector<std::vector<std::string>> Bars;
};

struct AuthoredTrack {
    static void Describe(Schema<AuthoredTrack>& schema) {
        schema.Field("play", &AuthoredTrack::Plays).Required();
        schema.Field("notes", &AuthoredTrack::Notes).Required();
        schema.Field("bars", &AuthoredTrack::Bars);
        schema.Field("lowest", &AuthoredTrack::Lowest);
        schema.Field("volume", &AuthoredTrack::Volume);
        schema.Field("pan", &AuthoredTrack::Pan);
        schema.Check([](const AuthoredTrack& track, const Value& value) {
            if (!track.Plays || !track.Notes.Source) value.Fail("a track needs an instrument and notes");
        });
    }

    Asset<Instrument> Plays;
    Pattern Notes;
    std::optional<std::array<int, 2>> Bars;  ///< The first and the last, counted from 1.
    // Matters to numbered steps alone, whose chord has its root at or above this note.
    std::string Lowest = "G3";
    float Volume = 1;
    float Pan = 0;
};

struct AuthoredScore {
    static void Describe(Schema<AuthoredScore>& schema) {
        schema.Field("tones", &AuthoredScore::Tones);
        schema.Field("tracks", &AuthoredScore::Tracks);
        schema.Field("chords", &AuthoredScore::Chords);
        schema.Field("tempo", &AuthoredScore::Tempo);
        schema.Field("swing", &AuthoredScore::Swing);
        schema.Field("loop", &AuthoredScore::IsLoop);
        schema.Field("length", &AuthoredScore::Length);
        schema.Field("room", &AuthoredScore::Room);
        schema.Field("level", &AuthoredScore::Level);
    }

    // In seconds: at a tempo of 120 a bar lasts 4 * 60 / 120 = 2.
    float BarLength() const { return kBeatsPerBar * 60 / Tempo; }

    // The longest of the chords and the patterns sets the count. A track's `Bars` does not
    // lengthen the piece.
    int BarCount() const {
        size_t count = Chords.Bars.size();
        for (const AuthoredTrack& track : Tracks) count = std::max(count, track.Notes.Bars.size());
        return static_cast<int>(count);
    }

    Instrument Tones;
    std::vector<AuthoredTrack> Tracks;
    Harmony Chords;
    float Tempo = 120;
    float Swing = 0;  ///< Every second step comes late by this share of a step.
    bool IsLoop = false;
    float Length = 0;
    float Room = 0;
    float Level = -17;
};

/// The frequencies that one step strikes. `place` is 0..1 within the bar.
std::vector<float> Struck(const AuthoredScore& score, const AuthoredTrack& track, const std::string& step, size_t bar,
                          float place) {
    const Value& source = *track.Notes.Source;
    if (step == ".") return {};
    // An unpitched hit has the frequency 1. Tone::Render multiplies the tone's pitch by it, so
    // that pitch is then simply in Hz.
    if (step == "x" || step == "o") return {1};
    if (step.find_first_not_of("0123456789") != std::string::npos) {
        return {FrequencyOf(ReadKey(step, source))};
    }
    if (score.Chords.Bars.empty()) source.Fail("numbered notes need chords");
    const std::vector<Chord>& chords = score.Chords.Bars[bar % score.Chords.Bars.size()];
    // `place` stays below 1, which keeps the index in range. With two chords, step 4 of 8 has the
    // place 0.5 and takes the second.
    const Chord& chord = chords[static_cast<size_t>(place * static_cast<float>(chords.size()))];
    std::vector<float> frequencies;
    // The digits of a step sound together: "135" strikes a whole triad.
    for (const char rung : step) {
        frequencies.push_back(FrequencyOf(chord.Key(rung - '0', ReadKey(track.Lowest, source))));
    }
    return frequencies;
}

Track WorkOut(const AuthoredScore& score, const AuthoredTrack& authored) {
    const auto [firstBar, lastBar] = authored.Bars.value_or(std::array{1, score.BarCount()});
    if (firstBar < 1 || lastBar > score.BarCount()) authored.Notes.Source->Fail("its bars lie outside the piece");

    Track track{.Plays = authored.Plays, .Pan = std::clamp(authored.Pan, -1.f, 1.f)};
    const size_t stepCount = authored.Notes.Bars[0].size();
    const float stepShare = 1 / static_cast<float>(stepCount);
    // Where the notes of the latest strike begin. It outlives the bar, so that a "-" at the start
    // of the next one goes on holding them.
    size_t firstHeld = 0;
    for (int bar = firstBar; bar <= lastBar; ++bar) {
        // The pattern starts from its own first bar wherever the track comes in, while the chords
        // go by the bar of the piece.
        const std::vector<std::string>& steps = authored.Notes.Bars[(bar - firstBar) % authored.Notes.Bars.size()];
        const auto timeOf = [&](size_t step) {
            // The step after the last is the start of the next bar, so it is not swung even if its
            // number is odd. With 8 steps in a bar of 2 s and a swing of 0.5, step 1 starts at 1.5
            // * 0.25 = 0.375 s.
            const float swung =
                static_cast<float>(step) + (step % 2 == 1 && step < stepCount ? Clamp01(score.Swing) : 0);
            return (static_cast<float>(bar - 1) + swung * stepShare) * score.BarLength();
        };
        for (size_t i = 0; i < stepCount; ++i) {
            if (steps[i] != "-") {
                // A rest moves this to the end of the list without adding a note, so any "-" after
                // it holds nothing.
                firstHeld = track.Notes.size();
                const float volume = authored.Volume * (steps[i] == "o" ? kSoftHit : 1);
                for (const float frequency :
                     Struck(score, authored, steps[i], bar - 1, static_cast<float>(i) * stepShare)) {
                    track.Notes.push_back({.Start = timeOf(i), .Frequency = frequency, .Volume = volume});
                }
            }
            // Runs for "-" too, and so stretches the latest strike step by step: in "1 - - ." the
            // note is held until the fourth step starts.
            for (Note& note : std::span(track.Notes).subspan(firstHeld)) note.Held = timeOf(i + 1) - note.Start;
        }
    }
    return track;
}

float EndOf(const Track& track) {
    float end = 0;
    for (const Note& note : track.Notes) {
        for (const Tone& tone : *track.Plays) {
            const float lastStart = note.Start + tone.Start + tone.Every * static_cast<float>(tone.Count - 1);
            end = std::max(end, lastStart + tone.Duration(note.Held));
        }
    }
    return end;
}

}  // namespace

void ReadValue(const Value& value, Score& out) {
    const auto authored = value.As<AuthoredScore>();
    // Must come before WorkOut, as BarLength divides by the tempo.
    if (authored.Tempo < 1) value.Fail("the tempo is at least 1");
    out = {
        .Length = authored.Length, .IsLoop = authored.IsLoop, .Room = Clamp01(authored.Room), .Level = authored.Level};
    // The score's own tones become a track with a single note at time 0. Without any tones the
    // track is still there, but adds no sound.
    out.Tracks.push_back({Asset(std::make_shared<Instrument>(authored.Tones)), {{.Held = kEffectHeld}}});
    for (const AuthoredTrack& track : authored.Tracks) out.Tracks.push_back(WorkOut(authored, track));

    float end = 0;
    for (const Track& track : out.Tracks) end = std::max(end, EndOf(track));
    // What is not a loop lasts until its last tone has ended, whatever length was authored. A loop
    // keeps its authored length, or fills its bars if that is 0.
    if (!out.IsLoop) out.Length = end + (out.Room > 0 ? kRoomTail : 0);
    if (out.IsLoop && out.Length == 0) out.Length = static_cast<float>(authored.BarCount()) * authored.BarLength();
    // At least one sample must remain, since Trim takes remainders by the length in samples. `end`
    // counts as well, because a short loop can still have notes that ring on for long, and these
    // are rendered in full.
    if (out.Length * kSampleRate < 1 || std::max(out.Length, end) > kLongestScore) {
        value.Fail(
            Format("a sound needs tones or tracks, a loop a length, and neither lasts over {} s", kLongestScore));
    }
}

}  // namespace hop
