#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace platform

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

class AudioLoopContainer;
class soundSO;
struct AudioUnit;

// The game's one sound service: a pool of effect sources, one music source and
// one bow-draw source, all routed into the mixer. Effects are named by kind;
// clips, volumes, pitch jitter and per-kind limits come from the sound table.
// Lives across scene loads; a second copy removes itself at creation.
class audioManager : public platform::Component {
  public:
    // Stored as integers in authored data: the numbers never change.
    enum class FxType : std::int32_t {
        arrowHit = 0,
        arrowMiss = 1,
        bowOverlap = 2,
        bowShot = 3,
        bloodSplash = 4,
        armorSplash = 5,
        victory = 6,
        getCoins = 7,
        buySoldier = 8,
        upgradeSoldier = 9,
        chooseSquare = 10,
        buttonClick = 11,
        cannonChange = 12,
        cannonShot = 13,
        cannonExplosionWood = 14,
        cannonExplosionStone = 15,
        spearShot = 16,
        spearHit = 17,
        axeShot = 18,
        axeHit = 19,
        axeDestroyTower = 20,
        waterSplash = 21,
        towerFlashShot = 22,
        ambienceForest = 23,
        ambienceIsland = 24,
        ambienceRiver = 25,
        ambienceDesert = 26,
        keyShot = 27,
        coinChestOpen = 28,
        getLaserTower = 29,
        getTowerSkin = 30,
        mapSelectRegion = 31,
        mapButtonPress = 32,
        mapSteps = 33,
        mapWinAttackBoss = 34,
        mapLooseAttackBoss = 35,
        mapPointsAppear = 36,
        mapLineAppear = 37,
        buttonAppear = 38,
        coinUIHit = 39,
        coinChestJump = 40,
        defeat = 41,
        cavaleryAppear = 42,
        ballonAppear = 43,
        ballonExplosion = 44,
        bossDefeat = 45,
        shieldOn = 46,
        shieldOff = 47,
        sheepHit = 48,
        sheepTransform = 49,
        sheepBeee = 50,
        hole = 51,
        earthQuake = 52,
        heal = 53,
        bolt = 54,
        UFO = 55,
        UFOSuck = 56,
        Freeze = 57,
        UnFreeze = 58,
        revive = 59,
        meteor = 60,
        fallStar = 61,
        potion = 62,
        snowFall = 63,
        fireStorm = 64,
        hammerHit = 65,
        addBrickSkin = 66,
        victoryShort = 67,
        buildSkinStart = 68,
        chestDrop = 69,
        chestStartOpen = 70,
        chestOpened = 71,
        oneLastCoinHit = 72,
        oneCoinHit = 73,
        onEnemyHeroDead = 74,
        enemyHeroCutscene = 75,
        torusHammerHit = 76,
        torusThrowShout = 77,
        torusPreview = 78,
        torusElecticityLoop = 79,
        torusSelect = 80,
        torusLevelUp = 81,
        magusOrbHit = 82,
        magusThrowShout = 83,
        magusPreview = 84,
        magusOrbLoop = 85,
        magusSelect = 86,
        magusLevelUp = 87,
        shamanHeroCutScene = 88,
        torusHammerFligt = 89,
        torusLanding = 90,
        arenaLoadArrow = 91,
        arenaHeadshot = 92,
        arenaOnArrowShot = 93,
        arenaOnThrowShot = 94,
        arenaOnArrowLoad = 95,
        arenaHitByArrow = 96,
        arenaHitBySpear = 97,
        arenaArrowLand = 98,
        arenaOnDead = 99,
        arenaWin = 100,
        arenaDefeat = 101,
        arenaBattlestart = 102,
        arenaRatingMove = 103,
        arenaLegueUpgrade = 104,
        arenaLegueDowngrade = 105,
        onVipSubscriptions = 106,
        onStarterPack = 107,
        onSpecialPack = 108,
        arenaMoveUp = 109,
        arenaMoveDown = 110,
        magicChestOpen = 111,
        bombDemoShot = 112,
        magicCounted = 113,
    };
    static constexpr int kFxTypeCount = 114;

    // Handle of a one-shot effect.
    class FXOneShotData {
      public:
        FXOneShotData() = default;
        explicit FXOneShotData(platform::AudioSource* source);

        // Stops the source only while it still plays the clip it was given,
        // so a source since reused for another sound is left alone.
        void Stop() const;

        platform::Ref<platform::AudioSource> playFxAudio;
        platform::AudioClipPtr startClip;
    };

    static inline platform::Ref<audioManager> Instance;

    // Authored.
    int audioSourceCount = 16;
    soundSO* soundSettings = nullptr;  // the sound table; the built-in one when unset
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    platform::AudioMixerGroup* musicGroup = nullptr;  // unset: the mixer's "Music"
    platform::AudioMixerGroup* fxGroup = nullptr;     // unset: the mixer's "Fx"
    platform::AudioMixer* myMixer = nullptr;          // unset: the world's mixer

    std::vector<platform::AudioSource*> audioPool;
    platform::AudioSource* musicSource = nullptr;
    platform::AudioSource* bowLoadSource = nullptr;
    std::array<std::int32_t, kFxTypeCount> fxCountLimits{};
    std::array<std::int32_t, kFxTypeCount> fxCurCount{};
    platform::RoutineHandle musicCor;  // never used
    platform::RoutineHandle bowLoadCor;
    float musicOffset = 0;            // dB: 0, or -5 while the music is ducked
    platform::RoutineHandle tweener;  // the running music fade
    float musicVolume = 0;            // dB, as last set through SetMusicVolume

    // Both do nothing and return an empty handle while there is no service.
    static FXOneShotData PlayFxAudioStatic(FxType type, bool halfVolume = false);
    static AudioLoopContainer PlayFxAudioLoopStatic(FxType type);

    // The pool source used, or null when every source is busy or the kind has
    // no sound. A kind at its limit still returns the (silent, free) source.
    platform::AudioSource* PlayFxAudio(FxType type, bool halfVolume = false);
    // Takes over the last pool source when every one is busy.
    AudioLoopContainer PlayLoopAudio(FxType type);
    void ActivateBowLoad(bool active);
    void ActivatePlayingMusic(bool active);
    void SetFxVolume(float dB);
    void SetMusicVolume(float dB);
    // Ducks the music by 5 dB over 2 s, and brings it back.
    void FadeMusic();
    void UnfadeMusic();
    // -1 for an empty list.
    [[nodiscard]] int GetRandomClipFromUnit(const std::vector<AudioUnit>& units) const;
    platform::Routine PlayAudio(platform::AudioSource* source, bool loopMusic);
    AudioLoopContainer PlayAudioLoop(platform::AudioSource* source, platform::AudioClipPtr clip,
                                     float volume);

    [[nodiscard]] static std::string_view FxTypeName(FxType type) noexcept;
    [[nodiscard]] static std::optional<FxType> FxTypeFromName(std::string_view name) noexcept;

    // The sound table in use.
    [[nodiscard]] const soundSO* settings() const noexcept { return soundSettings; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void GenerateAudioPool();
    void GetFxLimits();
    platform::AudioSource* CreateSource(const std::string& name, platform::AudioMixerGroup* output);
    platform::Routine PlayFx(platform::Ref<platform::AudioSource> source,
                             platform::AudioClipPtr clip, float volume, bool randomPitch,
                             bool halfVolume, bool counting, FxType type);
    platform::Routine MusicTween(float from, float to, float start, float offset);
    void SetMixerFloat(std::string_view name, float value);
    // Marks a pool source as given a new sound; returns the mark.
    std::uint64_t ClaimSource(const platform::AudioSource* source);
    [[nodiscard]] bool StillOwns(const platform::AudioSource* source, std::uint64_t mark) const;

    std::unique_ptr<soundSO> ownedSettings_;
    // Bumped each time a pool source is given a new sound, so a play routine
    // can tell that its source was taken over (by a loop, say) and keep off it.
    std::vector<std::uint64_t> sourceMarks_;
    std::uint64_t nextMark_ = 0;
    bool live_ = false;  // this is the service, not a second copy being removed
};
