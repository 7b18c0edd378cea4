/*
 * Checks sounds in three ways: by listening to a loopback device, by the clock when no device is
 * open, and by reading the notes and samples of a score. The listening tests open the device
 * before the scene is loaded, then change a source or the listener and compare the peaks at the
 * two ears. Scores are parsed from text without a scene.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/Synthesiser.h"
#include "engine/world/Engine.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class AudioTest : public TestRun {
protected:
    void LoadScene() {
        Load(R"(
- {name: Ears, AudioListener: {}}
- {name: Beep, AudioSource: {clip: {tones: [{pitch: 440, length: 0.47}]}}}
- name: Hum
  at: [100, 0, 0]
  AudioSource: {placed: true, loop: true, playOnEnable: true, clip: {tones: [{pitch: 300, length: 0.2}]}}
)");
        _beep = &Find<AudioSource>("Beep");
    }

    void LoadAudibleScene() {
        _device = PerRun<Mixer>().Open(SoundDevice::Kind::Loopback);
        // A failed assertion leaves only this method, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(_device);
        LoadScene();
        _device->WaitUntilPrepared();
    }

    /// The peaks of the left and the right ear, once a change has settled.
    Vector2 Heard() {
        Frames(1);
        // This stretch is thrown away, as it may still hold sound from before the change.
        _device->Listen(0.05f);
        const std::vector<float> samples = _device->Listen(0.05f);
        Vector2 peaks;
        // The samples alternate between left and right, so an even index belongs to the left ear.
        for (int i = 0; i < std::ssize(samples); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
        return peaks;
    }
    bool IsSilent() { return Length(Heard()) < 1e-3; }

    static Score Read(std::string_view yaml) { return Value(ParseYaml(yaml, "test")).As<Score>(); }

    SoundDevice* _device = nullptr;
    AudioSource* _beep = nullptr;
};

TEST_F(AudioTest, ASoundIsHeardUnlessSilencedOrPaused) {
    ASSERT_NO_FATAL_FAILURE(LoadAudibleScene());
    EXPECT_TRUE(IsSilent());
    _beep->Play();
    EXPECT_GT(Heard().x, 0.05f);

    Engine::Current().SetAppPaused(true);
    EXPECT_TRUE(IsSilent());
    Engine::Current().SetAppPaused(false);
    EXPECT_FALSE(IsSilent());

    _beep->SetVolume(0);
    _beep->Play();
    EXPECT_TRUE(IsSilent());
    // The beep is not played again here: at volume 0 it ran on unheard, and it must still be
    // within its 0.47 seconds.
    _beep->SetVolume(1);
    EXPECT_FALSE(IsSilent());
    _beep->Object().Destroy();
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, APlacedLoopComesIntoEarshotOnItsOwnSide) {
    ASSERT_NO_FATAL_FAILURE(LoadAudibleScene());
    Wait(1);
    EXPECT_TRUE(IsSilent());
    // The hum is now 5 to the right instead of 100 away.
    Find("Ears").SetPosition({95, 0, 0});
    const Vector2 onTheRight = Heard();
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x);
    Find("Ears").SetRotation(Euler(0, 180, 0));
    const Vector2 onTheLeft = Heard();
    EXPECT_GT(onTheLeft.x, 2 * onTheLeft.y);
}

TEST_F(AudioTest, WithoutADeviceASoundStillLastsItsLengthInRealTime) {
    LoadScene();
    // Game time stands still, so only real time can end the beep.
    Time::SetScale(0);
    _beep->Play();
    Wait(0.45f);
    EXPECT_TRUE(_beep->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(_beep->IsPlaying());
    EXPECT_TRUE(Find<AudioSource>("Hum").IsPlaying());
}

TEST_F(AudioTest, PatternsGiveTheRightNotesAtTheRightTimes) {
    // At tempo 60 a beat lasts one second. A dash holds the note before it, so A4 lasts 2, and a
    // dot is a rest. Digits pick notes of the current chord: 2 is taken from Am, and 03 sounds two
    // notes of F together at beat 6.
    const Score score = Read("{tempo: 60, chords: 'C Am,F', tracks: [{play: [{}], notes: A4 - . Bb3 | 2 - 03 .}]}");
    const std::vector<Vector3> expected = {
        {0, 2, 440}, {3, 1, 233.08f}, {4, 2, 261.63f}, {6, 1, 261.63f}, {6, 1, 523.25f}};
    const std::vector<Note>& notes = score.Tracks.back().Notes;
    ASSERT_EQ(notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_LT(Distance(Vector3(notes[i].Start, notes[i].Held, notes[i].Frequency), expected[i]), 0.01f) << i;
    }

    const std::vector<int16_t> samples = Synthesise(score).Samples;
    int cycles = 0;
    // Each cycle crosses zero upwards once. The second counted runs from 0.5 to 1.5, well inside
    // the A4, so the count is its pitch.
    for (int i = kSampleRate / 2; i < kSampleRate * 3 / 2; ++i) cycles += samples[i] < 0 && samples[i + 1] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(AudioTest, FaultyRecipesAreRefused) {
    for (const char* recipe :
         {"{}", "{loop: true, tones: [{}]}", "{tones: [{pitch: 0}]}", "{tones: [{say: xyz}]}",
          "{tracks: [{play: [{}], notes: C4 D4 | E4}]}", "{tracks: [{play: [{}], notes: H4}]}",
          "{tracks: [{play: [{}], notes: 1}]}", "{tracks: [{play: [{}], notes: x, bars: [0, 9]}]}"}) {
        // Reading alone must refuse the recipe, before any sound is made from it.
        EXPECT_THROW(Read(recipe), ContentError) << recipe;
    }
}

}  // namespace
}  // namespace hop
