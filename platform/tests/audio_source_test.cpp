/*
 * Plays clips in a stepped world and checks position, ending, pausing, one-shots and mixer levels.
 * The audio module registers the clips, logs the plays and owns the mixer that scales a source's
 * volume. Positions follow from the frames stepped: at 1000 samples a second, 0.3 s is sample 300.
 * A source needs an active object to play.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

class AudioSourceTest : public testing::WorldTest {
  protected:
    AudioSource& MakeSource(const char* name = "Speaker") {
        auto* source = world().CreateObject(name).AddComponent<AudioSource>();
        source->playOnAwake = false;
        return *source;
    }
    AudioSystem& audio() { return world().Module<AudioSystem>(); }
};

TEST_F(AudioSourceTest, ClipEndsWithItsLengthUnlessLooping) {
    struct Case {
        bool loop;
        float pitch;
        int framesAt60;
        bool playing;
    };
    // A 0.5 s clip: 30 frames at 60 fps (29 still playing); pitch 2 halves it.
    const Case cases[] = {{false, 1, 29, true},
                          {false, 1, 31, false},
                          {true, 1, 45, true},
                          {false, 2, 14, true},
                          {false, 2, 16, false}};
    // Looping for 45 frames is 0.75 s, inside the second pass. At pitch 2 the end comes after 15
    // frames, so 14 and 16 lie on either side of it.
    for (const Case& c : cases) {
        AudioSource& source = MakeSource();
        source.SetClip(audio().RegisterClip("half", 0.5f, 1000));
        source.loop = c.loop;
        source.pitch = c.pitch;
        source.Play();
        world().StepFrames(c.framesAt60);
        EXPECT_EQ(source.isPlaying(), c.playing)
            << "loop " << c.loop << " pitch " << c.pitch << " frames " << c.framesAt60;
        if (!c.playing) {
            EXPECT_EQ(source.timeSamples(), 0);
        }
        world().Destroy(source.gameObject());
        // Destroy takes effect at the end of a frame, so one is run before the next case makes its
        // own source.
        world().StepFrames(1);
    }
}

TEST_F(AudioSourceTest, TimeFollowsUnscaledFramesAndWrapsWhenLooping) {
    AudioSource& source = MakeSource();
    source.SetClip(audio().RegisterClip("one", 1.0f, 1000));
    source.loop = true;
    world().time().timeScale = 0.5f;  // a mixer ignores the game's time scale
    source.Play();
    // 30 frames of 0.01 s make 0.3 s; on scaled time it would be 0.15 s. The next 80 bring it to
    // 1.1 s, which wraps to 0.1 s.
    world().StepFrames(30, 0.01f);
    EXPECT_NEAR(source.time(), 0.3f, 0.002f);
    EXPECT_NEAR(source.timeSamples(), 300, 1);
    world().StepFrames(80, 0.01f);
    EXPECT_NEAR(source.time(), 0.1f, 0.002f);
}

TEST_F(AudioSourceTest, PauseKeepsPositionStopRewinds) {
    AudioSource& source = MakeSource();
    source.SetClip(audio().RegisterClip("long", 2.0f, 1000));
    source.Play();
    world().StepFrames(10, 0.05f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    world().StepFrames(10, 0.05f);
    // Ten frames of 0.05 s before the pause give sample 500; the ten after it add nothing.
    EXPECT_NEAR(source.timeSamples(), 500, 1);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioSourceTest, InactiveSourceCannotPlayAndDeactivationStops) {
    AudioSource& source = MakeSource();
    source.SetClip(audio().RegisterClip("beep", 1.0f));
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(world().log().Contains("Can not play"));
    // A refused Play leaves a message in the world's log and is not counted for the clip.
    EXPECT_EQ(audio().PlayCount("beep"), 0);

    source.gameObject().SetActive(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlayAndAreLogged) {
    AudioSource& source = MakeSource("FX 0");
    source.volume = 0.5f;
    const AudioClipPtr shot = audio().RegisterClip("shot", 0.1f, 1000);
    source.PlayOneShot(shot, 0.4f);
    source.PlayOneShot(shot);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_EQ(source.oneShotCount(), 2);
    ASSERT_EQ(audio().playLog().size(), 2u);
    EXPECT_EQ(audio().playLog()[0].kind, AudioPlayRecord::Kind::OneShot);
    EXPECT_EQ(audio().playLog()[0].source, "FX 0");
    // The logged volume is the product of both factors: 0.5 of the source times 0.4 of the call
    // gives 0.2.
    EXPECT_FLOAT_EQ(audio().playLog()[0].volume, 0.2f);
    world().StepFrames(7);
    EXPECT_FALSE(source.isPlaying());
}

// A long session plays far more sounds than the log keeps: it holds the latest, oldest first.
TEST_F(AudioSourceTest, PlayLogKeepsTheLatestPlaysWithinItsLimit) {
    AudioSource& source = MakeSource("FX 0");
    const AudioClipPtr shot = audio().RegisterClip("shot", 0.1f, 1000);
    const AudioClipPtr hit = audio().RegisterClip("hit on the tower's upper part", 0.1f, 1000);
    const std::size_t plays = AudioSystem::kPlayLogLimit * 2 + 3;
    // Each play's volume is its index over the count, so a logged volume tells which play it was.
    // Odd indices play hit, even ones shot; the last index, 2 * limit + 2, is even.
    for (std::size_t i = 0; i < plays; ++i) source.PlayOneShot(i % 2 ? hit : shot, static_cast<float>(i) / plays);
    const auto log = audio().playLog();
    ASSERT_LE(log.size(), AudioSystem::kPlayLogLimit);
    // The exact length is left open within these bounds; whatever it is, the front entry must be
    // play number plays - size, so nothing is missing in between.
    ASSERT_GT(log.size(), AudioSystem::kPlayLogLimit / 2);
    EXPECT_EQ(log.back().clip, "shot");  // the last play, an even one
    EXPECT_FLOAT_EQ(log.back().volume, static_cast<float>(plays - 1) / plays);
    EXPECT_EQ(log[log.size() - 2].clip, "hit on the tower's upper part");
    EXPECT_FLOAT_EQ(log.front().volume, static_cast<float>(plays - log.size()) / plays);
    // PlayCount counts what the log still holds, not the plays since the start.
    EXPECT_EQ(audio().PlayCount("shot") + audio().PlayCount("hit on the tower's upper part"),
              static_cast<int>(log.size()));
    audio().ClearPlayLog();
    source.PlayOneShot(hit);
    ASSERT_EQ(audio().playLog().size(), 1u);
    EXPECT_EQ(audio().playLog()[0].clip, "hit on the tower's upper part");
}

TEST_F(AudioSourceTest, MixerLevelsAreExposedInDecibels) {
    AudioMixer& mixer = audio().mixer();
    // Starts at 1 so that reading 0 shows GetFloat wrote it.
    float db = 1;
    ASSERT_TRUE(mixer.GetFloat("FxVolume", db));
    EXPECT_EQ(db, 0);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80));
    EXPECT_FALSE(mixer.SetFloat("Nope", 1));
    EXPECT_FALSE(mixer.GetFloat("Nope", db));

    AudioSource& source = MakeSource();
    source.outputAudioMixerGroup = mixer.FindGroup("Music");
    // At -80 dB the result is exactly 0, where the plain formula 10^(dB/20) would give 0.0001. At
    // -20 dB the formula gives the 0.1 expected below.
    EXPECT_EQ(source.EffectiveVolume(), 0);
    mixer.SetFloat("MusicVolume", -20);
    EXPECT_NEAR(source.EffectiveVolume(), 0.1f, 1e-5f);
    source.mute = true;
    EXPECT_EQ(source.EffectiveVolume(), 0);
}

}  // namespace
}  // namespace platform
