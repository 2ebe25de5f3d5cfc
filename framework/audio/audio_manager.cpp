/*
 * Plays effects, loops, the bow sound and music through a fixed set of audio sources and a mixer.
 * Awake makes the first instance the shared service and builds its sources; the static calls go
 * through Instance and return empty handles when there is none. In the effect pool an inactive
 * game object means a free source: playing activates it, and the end of the sound deactivates it.
 * Marks tell a running PlayFx routine whether a loop has taken its source. Music and bow have
 * sources outside the pool, and the music volume is a base level plus a temporary offset.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

#include "framework/audio/audio_loop_container.h"
#include "framework/audio/sound_so.h"
#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

KELDRATH_STATIC_RESET(audioManager) {
    audioManager::Instance = nullptr;
}

namespace {

// The position of a name is the numeric value of its FxType, so the order has to match the enum;
// too few entries would still compile and leave empty names at the end. FxTypeFromName compares
// the text exactly, case included, so changing a spelling breaks lookups that use it.
constexpr std::string_view kFxTypeNames[audioManager::kFxTypeCount] = {
    "arrowHit",
    "arrowMiss",
    "bowOverlap",
    "bowShot",
    "bloodSplash",
    "armorSplash",
    "victory",
    "getCoins",
    "buySoldier",
    "upgradeSoldier",
    "chooseSquare",
    "buttonClick",
    "cannonChange",
    "cannonShot",
    "cannonExplosionWood",
    "cannonExplosionStone",
    "spearShot",
    "spearHit",
    "axeShot",
    "axeHit",
    "axeDestroyTower",
    "waterSplash",
    "towerFlashShot",
    "ambienceForest",
    "ambienceIsland",
    "ambienceRiver",
    "ambienceDesert",
    "keyShot",
    "coinChestOpen",
    "getLaserTower",
    "getTowerSkin",
    "mapSelectRegion",
    "mapButtonPress",
    "mapSteps",
    "mapWinAttackBoss",
    "mapLooseAttackBoss",
    "mapPointsAppear",
    "mapLineAppear",
    "buttonAppear",
    "coinUIHit",
    "coinChestJump",
    "defeat",
    "cavaleryAppear",
    "ballonAppear",
    "ballonExplosion",
    "bossDefeat",
    "shieldOn",
    "shieldOff",
    "sheepHit",
    "sheepTransform",
    "sheepBeee",
    "hole",
    "earthQuake",
    "heal",
    "bolt",
    "UFO",
    "UFOSuck",
    "Freeze",
    "UnFreeze",
    "revive",
    "meteor",
    "fallStar",
    "potion",
    "snowFall",
    "fireStorm",
    "hammerHit",
    "addBrickSkin",
    "victoryShort",
    "buildSkinStart",
    "chestDrop",
    "chestStartOpen",
    "chestOpened",
    "oneLastCoinHit",
    "oneCoinHit",
    "onEnemyHeroDead",
    "enemyHeroCutscene",
    "torusHammerHit",
    "torusThrowShout",
    "torusPreview",
    "torusElecticityLoop",
    "torusSelect",
    "torusLevelUp",
    "magusOrbHit",
    "magusThrowShout",
    "magusPreview",
    "magusOrbLoop",
    "magusSelect",
    "magusLevelUp",
    "shamanHeroCutScene",
    "torusHammerFligt",
    "torusLanding",
    "arenaLoadArrow",
    "arenaHeadshot",
    "arenaOnArrowShot",
    "arenaOnThrowShot",
    "arenaOnArrowLoad",
    "arenaHitByArrow",
    "arenaHitBySpear",
    "arenaArrowLand",
    "arenaOnDead",
    "arenaWin",
    "arenaDefeat",
    "arenaBattlestart",
    "arenaRatingMove",
    "arenaLegueUpgrade",
    "arenaLegueDowngrade",
    "onVipSubscriptions",
    "onStarterPack",
    "onSpecialPack",
    "arenaMoveUp",
    "arenaMoveDown",
    "magicChestOpen",
    "bombDemoShot",
    "magicCounted",
};

constexpr float kMusicFadeSeconds = 2.0f;
constexpr float kDuckDb = -5.0f;
constexpr int kUnlimited = 99;

// The tweening library's default ease.
float OutQuad(float t) {
    // Fast at first and slow at the end: 0.5 gives 0.75, while 0 and 1 map to themselves.
    return t * (2.0f - t);
}

}  // namespace

std::string_view audioManager::FxTypeName(FxType type) noexcept {
    const auto i = static_cast<int>(type);
    if (i < 0 || i >= kFxTypeCount) return "Unknown";
    return kFxTypeNames[i];
}

std::optional<audioManager::FxType> audioManager::FxTypeFromName(std::string_view name) noexcept {
    for (int i = 0; i < kFxTypeCount; ++i)
        if (kFxTypeNames[i] == name) return static_cast<FxType>(i);
    return std::nullopt;
}

audioManager::FXOneShotData::FXOneShotData(platform::AudioSource* source) : playFxAudio(source) {
    if (source) startClip = source->clip();
}

void audioManager::FXOneShotData::Stop() const {
    platform::AudioSource* source = playFxAudio.get();
    if (!source || !startClip) return;
    // Stops the source only while it still plays the remembered clip, so an old handle does not
    // cut off a different clip that has since been given the source. PlayFx then sees isPlaying
    // turn false and frees the source.
    if (source->isPlaying() && source->clip() == startClip) source->Stop();
}

audioManager::FXOneShotData audioManager::PlayFxAudioStatic(FxType type, bool halfVolume) {
    audioManager* service = Instance.get();
    if (!service) return {};
    return FXOneShotData(service->PlayFxAudio(type, halfVolume));
}

AudioLoopContainer audioManager::PlayFxAudioLoopStatic(FxType type) {
    audioManager* service = Instance.get();
    if (!service) return {};
    return service->PlayLoopAudio(type);
}

void audioManager::Awake() {
    // A later duplicate removes itself before it builds sources or sets live_, which Start tests.
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    live_ = true;

    // The order matters from here on: the groups come from the mixer, the pool needs the groups
    // and the source count, the limits read soundSettings, and the music needs the source built
    // with the pool.
    platform::AudioSystem& audio = world().Module<platform::AudioSystem>();
    if (!myMixer) myMixer = &audio.mixer();
    if (!musicGroup) musicGroup = myMixer->FindGroup("Music");
    if (!fxGroup) fxGroup = myMixer->FindGroup("Fx");
    if (!soundSettings) {
        ownedSettings_ = std::make_unique<soundSO>(soundSO::LoadDefault(audio));
        soundSettings = ownedSettings_.get();
        // The count comes from the settings only when the defaults are loaded here; with settings
        // assigned beforehand the component's own audioSourceCount stands.
        audioSourceCount = soundSettings->audioSourceCount;
    }

    GenerateAudioPool();
    GetFxLimits();
    ActivatePlayingMusic(true);
    world().DontDestroyOnLoad(gameObject());
}

void audioManager::Start() {
    if (!live_) return;
    if (!saves) saves = Template::Scriptable::GameDataObject::GetMain().saves.get();
    if (!saves) return;
    // -80 dB is in practice silence. Only the effects are muted by this setting; the music follows
    // its own saved level in dB.
    if (saves->GetBool(Prefs::IsSoundOff)) SetFxVolume(-80);
    SetMusicVolume(saves->GetFloat(Prefs::MusicVolume));
}

void audioManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

platform::AudioSource* audioManager::CreateSource(const std::string& name,
                                                  platform::AudioMixerGroup* output) {
    platform::GameObject& child = world().CreateObject(name, &transform());
    // Inactive from the start, because PlayFxAudio and PlayLoopAudio read an inactive object as a
    // free source.
    child.SetActive(false);
    auto* source = child.AddComponent<platform::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = output;
    return source;
}

void audioManager::GenerateAudioPool() {
    const int count = std::max(audioSourceCount, 0);
    audioPool.clear();
    audioPool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        audioPool.push_back(CreateSource("FX " + std::to_string(i), fxGroup));
    sourceMarks_.assign(audioPool.size(), 0);
    musicSource = CreateSource("MUSIC", musicGroup);
    bowLoadSource = CreateSource("BOW", fxGroup);
}

void audioManager::GetFxLimits() {
    fxCountLimits.fill(0);
    fxCurCount.fill(0);
    for (int i = 0; i < kFxTypeCount; ++i) {
        const auto type = static_cast<FxType>(i);
        const AudioUnitContainer* container = soundSettings->GetSoundContainerByType(type);
        if (container) {
            // A kind that has no container keeps the limit 0 from the fill above.
            fxCountLimits[i] = container->haveLimit ? container->maxLimit : kUnlimited;
        } else {
            Print::LogError(std::string(FxTypeName(type)) + " is missing");
        }
    }
}

// Gives a pool source a new owner number. If an effect holds mark 7 and a loop then claims the
// source as 8, StillOwns with 7 turns false and the effect's routine lets go. A source outside the
// pool gets 0.
std::uint64_t audioManager::ClaimSource(const platform::AudioSource* source) {
    for (std::size_t i = 0; i < audioPool.size(); ++i)
        if (audioPool[i] == source) return sourceMarks_[i] = ++nextMark_;
    return 0;
}

bool audioManager::StillOwns(const platform::AudioSource* source, std::uint64_t mark) const {
    for (std::size_t i = 0; i < audioPool.size(); ++i)
        if (audioPool[i] == source) return sourceMarks_[i] == mark;
    return true;
}

int audioManager::GetRandomClipFromUnit(const std::vector<AudioUnit>& units) const {
    if (units.empty()) return -1;
    return world().random().Range(0, static_cast<int>(units.size()));
}

platform::AudioSource* audioManager::PlayFxAudio(FxType type, bool halfVolume) {
    const auto free =
        std::find_if(audioPool.begin(), audioPool.end(),
                     [](platform::AudioSource* s) { return s && !s->gameObject().activeSelf(); });
    // With no free source the effect is dropped; no running sound is cut off for it.
    if (free == audioPool.end()) return nullptr;
    platform::AudioSource* source = *free;

    // Authored data should give every kind a sound; one without is reported
    // and stays silent rather than failing the caller.
    const AudioUnitContainer* container =
        soundSettings ? soundSettings->GetSoundContainerByType(type) : nullptr;
    const int index = container ? GetRandomClipFromUnit(container->myAudioUnits) : -1;
    // index is negative whenever container is null, so the right-hand side is reached only with a
    // valid container.
    if (index < 0 || !container->myAudioUnits[static_cast<std::size_t>(index)].myClip) {
        Print::LogError(std::string(FxTypeName(type)) + " is missing");
        return nullptr;
    }
    const AudioUnit& unit = container->myAudioUnits[static_cast<std::size_t>(index)];
    StartCoroutine(PlayFx(source, unit.myClip, unit.clipDefaultVolume, unit.useRandomPitch,
                          halfVolume, container->haveLimit, type));
    return source;
}

platform::Routine audioManager::PlayFx(platform::Ref<platform::AudioSource> source,
                                       platform::AudioClipPtr clip, float volume, bool randomPitch,
                                       bool halfVolume, bool counting, FxType type) {
    const auto kind = static_cast<std::size_t>(type);
    if (counting) {
        // With a limit of 2 and two already running, 2 + 1 > 2 ends the routine before the source
        // is claimed or activated, so the source stays free.
        if (fxCurCount[kind] + 1 > fxCountLimits[kind]) co_return;
        fxCurCount[kind] += 1;
    }
    const std::uint64_t mark = ClaimSource(source.get());
    source->gameObject().SetActive(true);
    source->pitch = randomPitch ? 1.0f + world().random().Range(-0.1f, 0.1f) : 1.0f;
    source->volume = volume * (halfVolume ? 0.4f : 1.0f);
    source->SetClip(clip);
    source->Play();
    const int length = clip->samples();

    // Waits until the clip ends, the sound is stopped, or the source is destroyed or claimed by
    // another sound. The reference is tested first because the source may vanish between frames.
    while (source && StillOwns(source.get(), mark) && source->timeSamples() < length &&
           source->isPlaying())
        co_await platform::NextFrame();

    // Comes before the ownership test, so the slot is given back even when a loop took the source;
    // otherwise the kind would creep up to its limit and stay silent.
    if (counting) fxCurCount[kind] = std::max(fxCurCount[kind] - 1, 0);
    // A source taken over meanwhile (a loop on the last source) belongs to
    // its new sound: leave it playing.
    if (!source || !StillOwns(source.get(), mark)) co_return;
    source->Pause();
    // With the clip gone, an FXOneShotData left over from this sound no longer matches, and its
    // Stop does nothing.
    source->SetClip(nullptr);
    source->gameObject().SetActive(false);
}

AudioLoopContainer audioManager::PlayLoopAudio(FxType type) {
    if (audioPool.empty()) return {};
    auto free = std::find_if(audioPool.begin(), audioPool.end(), [](platform::AudioSource* s) {
        return s && !s->gameObject().activeSelf();
    });
    // A loop is not dropped when the pool is full: it takes over the last source, whatever that is
    // playing.
    platform::AudioSource* source = free != audioPool.end() ? *free : audioPool.back();

    const AudioUnitContainer* container =
        soundSettings ? soundSettings->GetSoundContainerByType(type) : nullptr;
    const int index = container ? GetRandomClipFromUnit(container->myAudioUnits) : -1;
    if (index < 0 || !container->myAudioUnits[static_cast<std::size_t>(index)].myClip) {
        Print::LogError(std::string(FxTypeName(type)) + " is missing");
        return {};
    }
    const AudioUnit& unit = container->myAudioUnits[static_cast<std::size_t>(index)];
    // Claimed only once a clip is certain, so a request that fails leaves the running sound alone.
    // The new mark makes an effect routine on this source end without pausing the loop.
    ClaimSource(source);
    return PlayAudioLoop(source, unit.myClip, unit.clipDefaultVolume);
}

AudioLoopContainer audioManager::PlayAudioLoop(platform::AudioSource* source,
                                               platform::AudioClipPtr clip, float volume) {
    if (!source) return {};
    source->gameObject().SetActive(true);
    source->pitch = 1;
    source->volume = volume;
    source->SetClip(std::move(clip));
    source->loop = true;
    source->Play();
    // No routine watches the loop: the source returns to the pool when StopAudio on this handle
    // deactivates it.
    return AudioLoopContainer(source);
}

platform::Routine audioManager::PlayAudio(platform::AudioSource* source, bool loopMusic) {
    platform::Ref<platform::AudioSource> ref(source);
    if (!ref) co_return;
    ref->gameObject().SetActive(true);
    ref->Play();
    while (ref && ref->isPlaying()) co_await platform::NextFrame();
    if (!ref) co_return;
    ref->Pause();
    if (loopMusic) {
        ActivatePlayingMusic(true);
    } else {
        ref->gameObject().SetActive(false);
    }
}

void audioManager::ActivateBowLoad(bool active) {
    if (active) {
        if (!bowLoadSource || !soundSettings) return;
        const int index = GetRandomClipFromUnit(soundSettings->bowLoad);
        if (index < 0) return;
        const AudioUnit& unit = soundSettings->bowLoad[static_cast<std::size_t>(index)];
        bowLoadSource->SetClip(unit.myClip);
        bowLoadSource->volume = unit.clipDefaultVolume;
        // A new draw restarts the sound; the earlier watch must not end it.
        if (bowLoadCor) StopCoroutine(bowLoadCor);
        bowLoadCor = StartCoroutine(PlayAudio(bowLoadSource, false));
        return;
    }
    // The watching routine is stopped first; the pause and deactivation it would have done at the
    // end are then done here.
    if (bowLoadCor) StopCoroutine(bowLoadCor);
    bowLoadCor = {};
    if (bowLoadSource) {
        bowLoadSource->Pause();
        bowLoadSource->gameObject().SetActive(false);
    }
}

void audioManager::ActivatePlayingMusic(bool active) {
    if (!musicSource) return;
    if (active) {
        if (!soundSettings) return;
        // One track is picked at random on each activation and then repeats, since loop is set.
        // With no tracks the source is left as it is.
        const int index = GetRandomClipFromUnit(soundSettings->musicUnit);
        if (index < 0) return;
        const AudioUnit& unit = soundSettings->musicUnit[static_cast<std::size_t>(index)];
        musicSource->SetClip(unit.myClip);
        musicSource->volume = unit.clipDefaultVolume;
        musicSource->loop = true;
        musicSource->gameObject().SetActive(true);
        musicSource->Play();
        return;
    }
    musicSource->Pause();
    musicSource->gameObject().SetActive(false);
}

void audioManager::SetMixerFloat(std::string_view name, float value) {
    if (myMixer) myMixer->SetFloat(name, value);
}

void audioManager::SetFxVolume(float dB) {
    SetMixerFloat("FxVolume", dB);
}

void audioManager::SetMusicVolume(float dB) {
    musicVolume = dB;
    // musicVolume keeps the level without the offset, so that UnfadeMusic can return to it: -10
    // set while the offset is -5 sends -15 to the mixer.
    SetMixerFloat("MusicVolume", musicOffset + dB);
}

void audioManager::FadeMusic() {
    musicOffset = kDuckDb;
    float start = 0;
    if (myMixer) (void)myMixer->GetFloat("MusicVolume", start);
    if (tweener) StopCoroutine(tweener);
    // Lowers the music by 5 dB from the mixer's present level. From -10, the eased value halfway
    // through, at 1 s, is 0.75 and the mixer gets -13.75; at 2 s it gets -15.
    tweener = StartCoroutine(MusicTween(0, 1, start, musicOffset));
}

void audioManager::UnfadeMusic() {
    if (tweener) StopCoroutine(tweener);
    const float offset = musicOffset;
    // Runs from musicVolume plus the offset back to musicVolume: with -10 and -5, from -15 up to
    // -10. Without an earlier fade the offset is 0 and the tween just keeps writing musicVolume.
    tweener = StartCoroutine(MusicTween(1, 0, musicVolume, offset));
    musicOffset = 0;
}

platform::Routine audioManager::MusicTween(float from, float to, float start, float offset) {
    float elapsed = 0;
    while (true) {
        // Waiting first lets StartCoroutine return and tweener be assigned before the end of this
        // routine clears it.
        co_await platform::NextFrame();
        elapsed += world().time().deltaTime;
        // Capped at 1, so the last step writes the exact end value however long the frame was.
        const float progress = std::min(elapsed / kMusicFadeSeconds, 1.0f);
        const float v = from + (to - from) * OutQuad(progress);
        SetMixerFloat("MusicVolume", start + offset * v);
        if (progress >= 1.0f) break;
    }
    tweener = {};
}
