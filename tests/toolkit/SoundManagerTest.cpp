#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"
#include "engine/store/Store.h"
#include "support/TestRun.h"
#include "toolkit/sound/SoundManager.h"

namespace hop {
namespace {

/// Each clip is known by its length.
constexpr std::string_view kScene = R"(
- name: Sounds
  AudioSource: {}
  SoundManager:
    ListSound:
      - {NameSound: Background, IsBackground: true, IsLoop: true, AudioClip: {loop: true, length: 1}}
      - {NameSound: Versus, IsBackground: true, IsLoop: true, AudioClip: {loop: true, length: 2}}
      - {NameSound: Jump, AudioClip: {loop: true, length: 3}}
      - {NameSound: Jump, AudioClip: {loop: true, length: 4}}
      - {Name: Hum, IsLoop: true, IsRandom: true, AudioClipList: [{loop: true, length: 5}, {loop: true, length: 6}]}
- {name: Machine, AudioSource: {}, PlaySound: {Name: Hum, PlayAwake: true}}
)";

class SoundManagerTest : public TestRun {
protected:
    static SoundManager& Manager() { return SoundManager::Instance(); }
    static AudioSource& Music() { return *Manager().ASBackground; }
    static float Playing(const AudioSource& source) { return source.IsPlaying() ? source.Clip()->Length() : 0; }
};

TEST_F(SoundManagerTest, EachIdHasOneSourceWhichRestartsAtTheCurrentVolume) {
    Load(kScene);
    EventStopSound::Trigger(SoundName::Jump);
    EventPlaySound::Trigger(SoundName::Jump, true);
    const AudioSource& jump = Find<AudioSource>("Jump");
    Wait(2);
    Manager().SetSound(0);
    EXPECT_EQ(jump.Volume(), 1);
    EventPlaySound::Trigger(SoundName::Jump, true);
    EXPECT_EQ(jump.Volume(), 0);
    EXPECT_EQ(Manager().Object().Children().size(), 1U);
    Wait(2);
    EXPECT_EQ(Playing(jump), 3);
    Wait(1.1f);
    EXPECT_EQ(Playing(jump), 0) << "the row decides the looping";

    EventPlaySound::Trigger(SoundName::Jump, false);
    EventStopSound::Trigger(SoundName::Jump);
    EventPlaySound::Trigger(SoundName::Coin, false);
    EventPlaySound::Trigger(SoundName::None, false);
    EXPECT_EQ(Playing(jump) + Playing(Find<AudioSource>("Coin")) + Playing(Find<AudioSource>("None")), 0)
        << "the id None does not reach the row named Hum";
}

TEST_F(SoundManagerTest, ANamedRowPlaysOnItsOwnSourceWhileThatIsOn) {
    Load(kScene);
    std::set<float> drawn;
    for (int i = 0; i < 20; ++i) {
        drawn.insert(Playing(Find<AudioSource>("Machine")));
        Find("Machine").SetActive(false);
        EXPECT_FALSE(Find<AudioSource>("Machine").IsPlaying());
        Find("Machine").SetActive(true);
    }
    EXPECT_EQ(drawn, std::set({5.f, 6.f}));
}

TEST_F(SoundManagerTest, MusicFadesOverOrSwapsAtOnceWhenItIsOff) {
    Load(kScene);
    Manager().SetVolume(0.8f);
    Manager().ChangeBackgroundMusic(SoundName::Coin);
    Manager().ChangeBackgroundMusic(SoundName::Versus);
    Wait(0.5f);
    EXPECT_EQ(Playing(Music()), 1);
    EXPECT_NEAR(Music().Volume(), 0.2f, 0.02f);
    Wait(1.6f);
    EXPECT_EQ(Playing(Music()), 2);
    EXPECT_EQ(Music().Volume(), 0.8f);

    Manager().SetVolume(-3);
    Manager().ChangeBackgroundMusic(SoundName::Background);
    EXPECT_EQ(Playing(Music()), 1);
    Restart();
    Store::SetFloat("Sound", 40);
    Load(kScene);
    EXPECT_EQ(Music().Volume(), 0);
    EXPECT_EQ(Manager().Sound(), 40) << "read as it is saved";
}

TEST_F(SoundManagerTest, WhatIsAskedDuringAFadeIsNotLost) {
    Load(kScene);
    Manager().ChangeBackgroundMusic(SoundName::Versus);
    Wait(0.5f);
    Manager().ChangeBackgroundMusic(SoundName::Background);
    Wait(2.1f);
    EXPECT_EQ(Playing(Music()), 1);
    EXPECT_EQ(Music().Volume(), 1);

    Manager().ChangeBackgroundMusic(SoundName::Versus);
    Wait(0.5f);
    Manager().SetVolume(0);
    Wait(2);
    EXPECT_EQ(Music().Volume(), 0);
}

void ExpectClean(const Score& score, bool isLooped) {
    const Recording recording = Synthesise(score);
    const std::vector<int16_t>& samples = recording.Samples;
    const int channels = recording.Channels;
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 1500);
    EXPECT_LT(peak, 30000);
    EXPECT_EQ(score.IsLoop, isLooped);

    // A click is a step at the seam that is larger than those around it.
    const int size = static_cast<int>(samples.size());
    const auto at = [&](int i) { return samples[(i + size) % size]; };
    int usualStep = 0;
    for (int i = 1; i < 200; ++i) {
        for (const int place : {i * channels, -i * channels}) {
            usualStep = std::max(usualStep, std::abs(at(place) - at(place - channels)));
        }
    }
    EXPECT_LE(std::abs(at(0) - at(-channels)), usualStep);
}

TEST_F(SoundManagerTest, TheShippedTableHasACleanClipOfItsOwnForEveryId) {
    Load("[{use: toolkit/sound-manager}]");
    std::set<SoundName> ids{SoundName::None};
    std::set<const AudioClip*> clips;
    for (const SoundType& row : Manager().ListSound) {
        SCOPED_TRACE(Format("{} {}", EnumName(row.NameSound), row.Name));
        ids.insert(row.NameSound);
        for (const Asset<AudioClip>& clip : row.IsRandom ? row.AudioClipList : std::vector{row.AudioClip}) {
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clips.insert(clip).second);
            ExpectClean(clip->Prepared()->Written, row.IsLoop);
        }
    }
    EXPECT_EQ(ids.size(), EnumNames<SoundName>().size());
}

}  // namespace
}  // namespace hop
