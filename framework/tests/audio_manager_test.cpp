/*
 * Runs the audio service inside a simulated world and checks what can be observed from outside:
 * the sources of its pool, the mixer levels, the log and the saves. Time moves only through the
 * world's step calls, so requests made between two steps fall into the same frame, and fades or
 * the freeing of sources need steps before they can be checked. The service is reached both
 * directly and through its static instance, which is why several tests hold a reference and call
 * static functions side by side. The later tests put a scene load, a keyboard bench and the
 * settings switches in front of the same service.
 */
#include "framework/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/audio/audio_loop_container.h"
#include "framework/audio/audio_test.h"
#include "framework/audio/sound_so.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/saves_data_object_json.h"
#include "framework/ui_shared/ui_on_off_option.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "framework/tests/logged_world_test.h"
#include "platform/tests/world_fixture.h"

namespace {

using Fx = audioManager::FxType;

// The save store belongs to the fixture, so a test can fill it before the service is built and the
// service then starts from those values.
class AudioManagerTest : public Keldrath_Game::testing::LoggedWorldTest {
  protected:
    // Built inactive so the authored fields are set before it wakes.
    audioManager& MakeService(soundSO* table = nullptr) {
        auto& object = world().CreateObject("Audio");
        object.SetActive(false);
        auto* service = object.AddComponent<audioManager>();
        // Without a table the service falls back on its built-in one, whose 16 sources several
        // tests count on.
        service->soundSettings = table;
        service->saves = &saves_;
        object.SetActive(true);
        return *service;
    }
    // Counts the pool alone. The music plays on a source of its own, so the result can be 0 while
    // music is running.
    static int Sounding(const audioManager& service) {
        return static_cast<int>(
            std::count_if(service.audioPool.begin(), service.audioPool.end(),
                          [](platform::AudioSource* s) { return s->isPlaying(); }));
    }
    platform::AudioSystem& audio() { return world().Module<platform::AudioSystem>(); }

    Template::Scriptable::SavesDataObjectJson saves_;
};

TEST_F(AudioManagerTest, BuiltInTableCoversEveryKind) {
    audioManager& service = MakeService();
    EXPECT_EQ(service.audioPool.size(), 16u);
    // This is the coverage check: at start the service logs the name of a kind that has no
    // container.
    EXPECT_FALSE(world().log().Contains("is missing"));
    EXPECT_EQ(service.fxCountLimits[static_cast<int>(Fx::bloodSplash)], 2);
    EXPECT_EQ(service.fxCountLimits[static_cast<int>(Fx::heal)], 99);
    EXPECT_EQ(audioManager::FxTypeName(Fx::magicCounted), "magicCounted");
    // Sound tables name a kind by its number (myFxType), so moving an enumerator would change what
    // existing tables mean.
    EXPECT_EQ(static_cast<int>(Fx::buttonClick), 11);
    EXPECT_TRUE(service.musicSource->isPlaying());
    EXPECT_TRUE(service.musicSource->loop);
    EXPECT_EQ(service.musicSource->outputAudioMixerGroup->name, "Music");
}

// A kind's limit caps how many of its requests sound, not how many are answered: four bloodSplash
// requests all return a source, but only two play.
TEST_F(AudioManagerTest, LimitsPerKindInOneFrame) {
    struct Case {
        Fx type;
        int requests;
        int sounding;
    };
    const Case cases[] = {
        {Fx::bloodSplash, 4, 2}, {Fx::arrowHit, 6, 4}, {Fx::heal, 6, 6}, {Fx::sheepBeee, 3, 1}};
    // One service serves all the cases, so each case has to leave the pool and the counters empty
    // for the next.
    audioManager& service = MakeService();
    for (const Case& c : cases) {
        int returned = 0;
        for (int i = 0; i < c.requests; ++i)
            if (service.PlayFxAudio(c.type)) ++returned;
        EXPECT_EQ(returned, c.requests) << audioManager::FxTypeName(c.type);
        EXPECT_EQ(Sounding(service), c.sounding) << audioManager::FxTypeName(c.type);
        // Four seconds outlast the sounds. Their sources must then be silent and switched off, and
        // the kind's counter back at 0.
        world().StepSeconds(4);
        EXPECT_EQ(Sounding(service), 0);
        EXPECT_EQ(service.fxCurCount[static_cast<int>(c.type)], 0);
        for (platform::AudioSource* s : service.audioPool)
            EXPECT_FALSE(s->gameObject().activeSelf());
    }
}

TEST_F(AudioManagerTest, FullPoolRefusesOneShotsAndLoopsTakeTheLastSource) {
    audioManager& service = MakeService();
    // The heal limit of 99 lies far above the 16 sources, so here the pool runs out before the
    // limit applies.
    for (int i = 0; i < 16; ++i) ASSERT_NE(service.PlayFxAudio(Fx::heal), nullptr);
    EXPECT_EQ(service.PlayFxAudio(Fx::heal), nullptr);
    const audioManager::FXOneShotData none = audioManager::PlayFxAudioStatic(Fx::heal);
    EXPECT_FALSE(none.playFxAudio);
    // A refused request still gives a handle, and stopping an empty one must do nothing.
    none.Stop();

    const AudioLoopContainer loop = audioManager::PlayFxAudioLoopStatic(Fx::ambienceForest);
    ASSERT_TRUE(loop);
    // The pool is full of heals at this point, so the loop has to take over a source that is in
    // use, the last one.
    EXPECT_EQ(loop.myAudio.get(), service.audioPool.back());
    EXPECT_TRUE(loop.myAudio->loop);

    // The one-shot that held that source ends its watch without touching the loop.
    world().StepSeconds(3);
    EXPECT_TRUE(loop.myAudio->isPlaying());
    EXPECT_TRUE(loop.myAudio->gameObject().activeSelf());
    // The other 15 heals have ended by now, which leaves the loop as the one source playing.
    EXPECT_EQ(Sounding(service), 1);
    loop.StopAudio();
    EXPECT_FALSE(loop.myAudio->gameObject().activeSelf());
}

// A handle belongs to one shot, not to the source: once the source plays something else, the old
// handle must no longer stop it.
TEST_F(AudioManagerTest, OneShotHandleLeavesAReusedSourceAlone) {
    audioManager& service = MakeService();
    const auto first = audioManager::PlayFxAudioStatic(Fx::bowShot);
    ASSERT_TRUE(first.playFxAudio);
    world().StepSeconds(2);
    const auto second = audioManager::PlayFxAudioStatic(Fx::victory);
    // The rest of the test means something only if the second shot really got the source of the
    // first, which ended during the two seconds.
    ASSERT_EQ(second.playFxAudio.get(), first.playFxAudio.get());
    first.Stop();
    EXPECT_TRUE(second.playFxAudio->isPlaying());
    second.Stop();
    EXPECT_FALSE(second.playFxAudio->isPlaying());
    // Stop silences the source at once. Its object is expected to be switched off within the next
    // two frames.
    world().StepFrames(2);
    EXPECT_FALSE(second.playFxAudio->gameObject().activeSelf());
    EXPECT_EQ(Sounding(service), 0);
}

TEST_F(AudioManagerTest, PitchJitterAndHalfVolume) {
    audioManager& service = MakeService();
    // The volume is read from the table, so the test holds whatever default the clip is authored
    // with.
    const float base = service.settings()
                           ->GetSoundContainerByType(Fx::arrowMiss)
                           ->myAudioUnits[0]
                           .clipDefaultVolume;
    // A set drops equal values, so more than one entry after three requests shows that the pitch
    // varies.
    std::set<float> pitches;
    for (int i = 0; i < 3; ++i) {
        platform::AudioSource* s = service.PlayFxAudio(Fx::arrowMiss, true);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->pitch, 0.9f);
        EXPECT_LE(s->pitch, 1.1f);
        // The flag scales the clip's default volume by 0.4 rather than by a half.
        EXPECT_FLOAT_EQ(s->volume, base * 0.4f);
        EXPECT_FLOAT_EQ(s->EffectiveVolume(), base * 0.4f);  // the mixer is not scaled
        pitches.insert(s->pitch);
    }
    EXPECT_GT(pitches.size(), 1u);
    platform::AudioSource* plain = service.PlayFxAudio(Fx::victory);
    EXPECT_EQ(plain->pitch, 1.0f);
}

TEST_F(AudioManagerTest, KindWithoutContainerLogsAndStaysSilent) {
    // Only kinds 0 and 5 are authored, and kind 5 has no clips. This covers a playable kind, an
    // empty container and missing ones in a single table.
    auto table = soundSO::FromJson(R"({"audioSourceCount": 4,
        "fxSounds": [{"myFxType": 0, "haveLimit": false, "maxLimit": 0,
                      "myAudioUnits": [{"myClip": "hit", "length": 0.2, "clipDefaultVolume": 1}]},
                     {"myFxType": 5, "myAudioUnits": []}],
        "musicUnit": [], "bowLoad": []})",
                                   audio());
    ASSERT_TRUE(table);
    // The service receives a pointer to this local table, so the table has to stay alive while the
    // service plays.
    audioManager& service = MakeService(&*table);
    EXPECT_TRUE(world().log().Contains("arrowMiss is missing"));
    EXPECT_FALSE(world().log().Contains("arrowHit is missing"));
    // Kind 1 has no container in the table, and its limit stays 0.
    EXPECT_EQ(service.fxCountLimits[1], 0);

    // Both logs are cleared because the start has already reported missing kinds; the checks below
    // must see only what the requests cause.
    audio().ClearPlayLog();
    world().log().Clear();
    EXPECT_EQ(service.PlayFxAudio(Fx::victory), nullptr);
    EXPECT_EQ(service.PlayFxAudio(Fx::armorSplash), nullptr);  // a container without clips
    EXPECT_FALSE(service.PlayLoopAudio(Fx::victory));
    EXPECT_TRUE(world().log().Contains("victory is missing"));
    EXPECT_TRUE(audio().playLog().empty());
    EXPECT_NE(service.PlayFxAudio(Fx::arrowHit), nullptr);
    EXPECT_EQ(audio().PlayCount("hit"), 1);
    service.ActivatePlayingMusic(true);  // no tracks: nothing
    service.ActivateBowLoad(true);
    EXPECT_FALSE(service.musicSource->isPlaying());
}

TEST_F(AudioManagerTest, SoundTableNumbersOfTheWrongTypeReadAsDefaults) {
    // Reals beyond the integer range were converted as they stood, which is undefined.
    auto table = soundSO::FromJson(R"({"audioSourceCount": 1e300,
        "fxSounds": [{"myFxType": 1e20, "haveLimit": "yes", "maxLimit": -1e300,
                      "myAudioUnits": [{"myClip": "hit", "length": 1e300, "frequency": 4e9}]},
                     {"myFxType": 2.5, "maxLimit": 3.0}, 7]})",
                                   audio());
    ASSERT_TRUE(table);
    // 1e300 does not fit an integer, so the count falls back to the default of 16.
    EXPECT_EQ(table->audioSourceCount, 16);
    // The bare 7 in the list is not an object, yet it still takes up an entry.
    ASSERT_EQ(table->fxSounds.size(), 3u);
    EXPECT_EQ(table->fxSounds[0].myFxType, Fx{});
    EXPECT_FALSE(table->fxSounds[0].haveLimit);
    EXPECT_EQ(table->fxSounds[0].maxLimit, 0);
    EXPECT_EQ(table->fxSounds[1].myFxType, Fx{});
    // 3.0 is a real with a whole value and is accepted as 3, whereas the 2.5 given as a kind falls
    // back to the default.
    EXPECT_EQ(table->fxSounds[1].maxLimit, 3);
    EXPECT_TRUE(world().log().Contains("audioSourceCount"));
    EXPECT_TRUE(world().log().Contains("frequency"));
    // Very deep nesting must end in a failed load, not in a crash of the parser.
    EXPECT_FALSE(soundSO::FromJson(std::string(100000, '[') + std::string(100000, ']'), audio()));
}

TEST_F(AudioManagerTest, MusicDuckAndVolumes) {
    audioManager& service = MakeService();
    auto music = [&] {
        float db = 0;
        EXPECT_TRUE(service.myMixer->GetFloat("MusicVolume", db));
        return db;
    };
    service.SetMusicVolume(-2);
    service.FadeMusic();
    world().StepSeconds(2.2f);
    // A duck takes 5 off the level: -2 - 5 = -7.
    EXPECT_NEAR(music(), -7, 1e-4f);
    service.FadeMusic();
    world().StepSeconds(2.2f);
    // The second duck starts from the level reached by the first: -7 - 5 = -12.
    EXPECT_NEAR(music(), -12, 1e-4f);
    service.SetMusicVolume(-1);  // keeps the duck
    // Setting the volume counts one duck, not two: -1 - 5 = -6.
    EXPECT_NEAR(music(), -6, 1e-4f);
    service.UnfadeMusic();
    // The offset is cleared at once while the mixer level climbs back over about two seconds, so
    // the level is checked halfway and again at the end.
    EXPECT_EQ(service.musicOffset, 0);
    world().StepSeconds(1);
    EXPECT_GT(music(), -6);
    EXPECT_LT(music(), -1);
    world().StepSeconds(1.2f);
    EXPECT_NEAR(music(), -1, 1e-4f);

    service.SetFxVolume(-80);
    float fx = 0;
    EXPECT_TRUE(service.myMixer->GetFloat("FxVolume", fx));
    EXPECT_EQ(fx, -80);
}

// The two switches are stored differently: sound as a flag that becomes -80 on the mixer, music
// directly as its level.
TEST_F(AudioManagerTest, SavedSwitchesApplyAtTheFirstFrame) {
    (void)saves_.SetPref(Prefs::IsSoundOff, true);
    (void)saves_.SetPref(Prefs::MusicVolume, -80.0f);
    audioManager& service = MakeService();
    // The saved values are checked after one frame, since the service applies them at its first
    // frame and not necessarily on waking.
    world().StepFrames(1);
    float fx = 0, musicDb = 0;
    EXPECT_TRUE(service.myMixer->GetFloat("FxVolume", fx));
    EXPECT_TRUE(service.myMixer->GetFloat("MusicVolume", musicDb));
    EXPECT_EQ(fx, -80);
    EXPECT_EQ(musicDb, -80);
    EXPECT_EQ(service.musicSource->EffectiveVolume(), 0);
}

TEST_F(AudioManagerTest, LoopFadesRestoreTheVolume) {
    audioManager& service = MakeService();
    const AudioLoopContainer loop = service.PlayLoopAudio(Fx::torusElecticityLoop);
    ASSERT_TRUE(loop);
    // Remembered before any fade, because both fades change the source's volume and must bring it
    // back to this value.
    const float volume = loop.myAudio->volume;
    service.StartCoroutine(loop.AudioFadeIn(0.5f));
    // No step is needed here: starting the routine runs it up to its first wait, and that part
    // already sets the volume to 0.
    EXPECT_EQ(loop.myAudio->volume, 0);
    world().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(loop.myAudio->volume, volume);

    // The fade takes about a second whatever its argument (the loops are asked with 1 and 2).
    for (const float asked : {1.0f, 2.0f, 8.0f}) {
        SCOPED_TRACE(asked);
        // A finished fade-out leaves the source stopped and its object switched off, so each round
        // has to start it again.
        loop.myAudio->gameObject().SetActive(true);
        loop.myAudio->loop = true;
        loop.myAudio->Play();
        service.StartCoroutine(loop.AudioFadeOut(asked));
        world().StepSeconds(0.5f);
        EXPECT_LT(loop.myAudio->volume, volume);
        EXPECT_TRUE(loop.myAudio->isPlaying());
        world().StepSeconds(0.6f);
        EXPECT_FALSE(loop.myAudio->isPlaying());
        EXPECT_FALSE(loop.myAudio->gameObject().activeSelf());
        // The source goes back to the pool, so a volume left at 0 would silence whatever plays on
        // it next.
        EXPECT_FLOAT_EQ(loop.myAudio->volume, volume);
        EXPECT_TRUE(world().log().Contains("Audio stop"));
    }
}

TEST_F(AudioManagerTest, BowDrawPlaysOnceOrStopsOnRelease) {
    audioManager& service = MakeService();
    service.ActivateBowLoad(true);
    EXPECT_TRUE(service.bowLoadSource->isPlaying());
    EXPECT_EQ(service.bowLoadSource->outputAudioMixerGroup->name, "Fx");
    world().StepSeconds(1.5f);
    // The key was never released here; the sound ran out and the source switched itself off.
    EXPECT_FALSE(service.bowLoadSource->gameObject().activeSelf());

    service.ActivateBowLoad(true);
    // Short enough that the sound is still running, so the release has to cut it off.
    world().StepSeconds(0.2f);
    service.ActivateBowLoad(false);
    EXPECT_FALSE(service.bowLoadSource->isPlaying());
    EXPECT_FALSE(service.bowLoadSource->gameObject().activeSelf());
    EXPECT_FALSE(service.bowLoadCor);
}

TEST_F(AudioManagerTest, SecondServiceRemovesItself) {
    audioManager& first = MakeService();
    MakeService();
    // The surplus service is looked for only after a frame, which gives its removal time to take
    // effect.
    world().StepFrames(1);
    EXPECT_EQ(audioManager::Instance.get(), &first);
    EXPECT_EQ(world().FindObjectsOfType<audioManager>().size(), 1u);
}

TEST_F(AudioManagerTest, ServiceOutlivesSceneLoadsAndCopiesRemoveThemselves) {
    world().scenes().Register("Level", [](platform::Scene& scene) {
        scene.CreateObject("Audio").AddComponent<audioManager>();
        scene.CreateObject("Other");
    });
    world().scenes().LoadScene("Level");
    audioManager* first = audioManager::Instance.get();
    ASSERT_NE(first, nullptr);
    world().StepFrames(1);

    platform::AudioSource* shot = first->PlayFxAudio(Fx::victory);
    ASSERT_NE(shot, nullptr);
    const AudioLoopContainer loop = first->PlayLoopAudio(Fx::ambienceRiver);
    ASSERT_TRUE(loop);
    // The shot, the loop and this duck are all under way when the scenes change, so each shows
    // whether running work survives a load.
    first->FadeMusic();

    // Each load brings a second copy: it removes itself and the first goes on.
    for (int load = 0; load < 2; ++load) {
        world().scenes().LoadScene("Level");
        world().StepFrames(1);
        EXPECT_EQ(audioManager::Instance.get(), first);
        EXPECT_EQ(world().FindObjectsOfType<audioManager>(true).size(), 1u);
        // Shows that the scene really loaded; otherwise the checks around it would pass even if
        // nothing had happened.
        EXPECT_NE(world().Find("Other"), nullptr);
        EXPECT_EQ(first->audioPool.size(), 16u);
        EXPECT_TRUE(first->musicSource->isPlaying());
        EXPECT_TRUE(loop.myAudio->isPlaying());
    }

    // Routines begun before the loads still end: the one-shot frees its
    // source, the duck completes.
    world().StepSeconds(4);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    float db = 0;
    EXPECT_TRUE(first->myMixer->GetFloat("MusicVolume", db));
    // The music volume was not changed in this test, so the duck ends at 0 - 5 = -5.
    EXPECT_NEAR(db, -5, 1e-4f);
    EXPECT_TRUE(audioManager::PlayFxAudioStatic(Fx::buttonClick).playFxAudio);
    EXPECT_TRUE(loop.myAudio->isPlaying());
}

TEST_F(AudioManagerTest, KeyboardBenchDrivesTheService) {
    auto* bench = world().CreateObject("Bench").AddComponent<audioTest>();
    platform::Input& input = world().input();
    using Key = platform::KeyCode;
    // The release gets a frame of its own, so the next press of the same key counts as a new one.
    auto press = [&](Key key) {
        input.PressKey(key);
        world().StepFrames(1);
        input.ReleaseKey(key);
        world().StepFrames(1);
    };
    press(Key::H);  // no service yet: nothing, no crash
    audioManager& service = MakeService();
    world().StepFrames(1);

    audio().ClearPlayLog();
    // Pressed by hand rather than through press, so the sources are counted right after the key
    // goes down.
    input.PressKey(Key::D);
    world().StepFrames(1);
    EXPECT_EQ(Sounding(service), 2);  // four requests, the kind's limit is 2
    input.ReleaseKey(Key::D);
    press(Key::Y);
    EXPECT_EQ(audio().playLog().back().group, "Fx");

    press(Key::M);  // the bench starts with the music marked off: on
    EXPECT_TRUE(bench->playMusic);
    press(Key::M);
    EXPECT_FALSE(service.musicSource->isPlaying());
    press(Key::DownArrow);
    press(Key::DownArrow);
    EXPECT_EQ(service.musicVolume, -1);

    // Space acts for as long as it is held, unlike M, which toggles on each press, so the key
    // stays down during the checks.
    input.PressKey(Key::Space);
    world().StepFrames(1);
    EXPECT_TRUE(bench->loadBow);
    EXPECT_TRUE(service.bowLoadSource->isPlaying());
    input.ReleaseKey(Key::Space);
    world().StepFrames(1);
    EXPECT_FALSE(bench->loadBow);
    EXPECT_FALSE(service.bowLoadSource->isPlaying());
}

TEST_F(AudioManagerTest, SettingsSwitchesKeepMixerAndSaveInStep) {
    auto root = std::make_shared<Template::Scriptable::GameDataObject>();
    auto store = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    root->main.saves = store;
    // The game data is static and outlives the test, which is why the last line clears it again.
    Template::Managers::GameManager::GameData = root;
    audioManager& service = MakeService();
    // The service must use the same store as the game data; with the fixture's own store the
    // switches and the service would each see different saves.
    service.saves = store.get();
    world().StepFrames(1);

    using Keldrath_Game::UI::UIOnOffOption;
    auto* sound = world().CreateObject("Sound").AddComponent<UIOnOffOption>();
    sound->pref = Prefs::IsSoundOff;
    auto* music = world().CreateObject("Music").AddComponent<UIOnOffOption>();
    music->pref = Prefs::MusicVolume;
    world().StepFrames(1);
    auto level = [&](const char* name) {
        float db = 0;
        EXPECT_TRUE(service.myMixer->GetFloat(name, db));
        return db;
    };

    struct Step {
        bool soundOff;
        float musicDb;
    };
    // Each press flips one switch; mixer, save and look follow.
    const Step steps[] = {{true, 0}, {true, -80}, {false, -80}, {false, 0}};
    // Even steps flip the sound and odd ones the music, so each starts from what the step before
    // left: sound off, music off, sound on, music on.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (i % 2 == 0)
            sound->ChangeSound();
        else
            music->ChangeMusic();
        const Step& s = steps[i];
        EXPECT_EQ(store->GetBool(Prefs::IsSoundOff), s.soundOff) << i;
        EXPECT_EQ(store->GetFloat(Prefs::MusicVolume), s.musicDb) << i;
        // The save holds only a flag for sound, so the expected mixer level is derived from it:
        // -80 when off, 0 when on.
        EXPECT_EQ(level("FxVolume"), s.soundOff ? -80 : 0) << i;
        EXPECT_EQ(level("MusicVolume"), s.musicDb) << i;
        EXPECT_EQ(sound->showsOn(), !s.soundOff) << i;
        EXPECT_EQ(music->showsOn(), s.musicDb != -80) << i;
    }

    // The saved switches come back with the next run's service.
    sound->ChangeSound();
    music->ChangeMusic();
    ASSERT_TRUE(store->Save());
    // A new store object shares no memory with the old one, so the values it returns must have
    // come through Save.
    auto reloaded = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    EXPECT_TRUE(reloaded->GetBool(Prefs::IsSoundOff));
    EXPECT_EQ(reloaded->GetFloat(Prefs::MusicVolume), -80);
    Template::Managers::GameManager::GameData = nullptr;
}

}  // namespace
