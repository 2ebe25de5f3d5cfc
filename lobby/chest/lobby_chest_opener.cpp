/*
 * Stages the reveal of a reward in its own scene and gives the view back afterwards. Reveal finds
 * the opener or loads its scene, and Show clears the stage and branches: a chest goes to
 * TapRoutine, while a figure or card appears at once. ChestVisuals owns the models and effects;
 * the opener owns the order of steps, the events, the camera and the active scene. Hide fades the
 * screen and, after a delay, Restore undoes what Show switched. Spawned models and the tap routine
 * last for one reveal, so Show clears both before starting another.
 */
#include "lobby/chest/lobby_chest_opener.h"

#include <utility>

#include "battle/merge/merger.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "framework/utils/extensions.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/chest/lobby_ui_chest_opener_item.h"
#include "lobby/chest/lobby_ui_chest_opener_reward_spawner.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

using ERewardType = ProgressionReward::ERewardType;
using Content::Scripts::Extensions;

KELDRATH_STATIC_RESET(Lobby_ChestOpener) { Lobby_ChestOpener::Instance = nullptr; }

// Finds the shared_ptr in the hero list that already owns this raw pointer. Building a new
// shared_ptr from the pointer would create a second owner and delete the hero twice. A hero
// outside the list gives null.
std::shared_ptr<Heroes::HeroData> Shared(const Heroes::HeroesManager& heroes, const Heroes::HeroData* hero) {
    if (!hero || !heroes.allHeroes) return nullptr;
    for (const auto& h : heroes.allHeroes->heroDatas)
        if (h.get() == hero) return h;
    return nullptr;
}

Template::Scriptable::AbstractSavesDataObject* Saves(const Template::Scriptable::GameDataObject* data) {
    if (data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

// An empty name is handled like an unknown template: a warning is logged and null comes back, so
// callers must check before touching the result.
platform::GameObject* Spawn(platform::World& world, const std::string& name, platform::Transform* parent) {
    const platform::ObjectTemplate* t = name.empty() ? nullptr : world.templates().Find(name);
    if (!t) {
        world.log().Warning("ChestOpener: no template '" + name + "' to show");
        return nullptr;
    }
    return &world.Instantiate(*t, parent);
}

// Centres the figure on its parent and grows it from nothing to `scale` in half a second. ShowUnit
// passes 1 and ShowHero 0.5.
void Grow(platform::GameObject& figure, float scale) {
    platform::Transform& t = figure.transform();
    t.SetLocalPosition(platform::Vector3::Zero());
    t.SetLocalScale(platform::Vector3::Zero());
    platform::Tween::Scale(t, platform::Vector3::One() * scale, 0.5f).SetTarget(&t).SetLink(figure);
    Extensions::ChangeLayerWithChilds(figure, platform::LayerMask::NameToLayer("LobbyView"));
}

}  // namespace

// ---- the stage ----

float Lobby_ChestOpener::ChestVisuals::GetRandomHeroCardChance() const noexcept {
    return lobbyData ? lobbyData->heroCardInChestChance : 0.0f;
}

void Lobby_ChestOpener::ChestVisuals::ResetPodium() {
    platform::Transform* center = cameraCenter.get();
    if (!center) return;
    // A turn left over from an earlier reveal would compete with the new one for the same
    // transform, so it is ended first.
    platform::Tween::Kill(center);
    // The podium is put at 25 degrees and then turns back to zero over one second.
    Extensions::SetYLocalEulerAngles(*center, kPodiumStartAngle);
    platform::Tween::LocalRotate(*center, platform::Vector3::Zero(), 1.0f)
        .SetTarget(center)
        .SetLink(center->gameObject());
}

void Lobby_ChestOpener::ChestVisuals::DisableAll() {
    // The loop walks over addresses so that the assignment clears the members themselves and no
    // reference to a destroyed model remains.
    for (auto* made : {&spawnedChest, &spawnedUnit, &spawnedHero}) {
        if (*made) platform::Destroy(made->get());
        *made = nullptr;
    }
    // It belonged to the chest model just destroyed. While it is null, OpenChest skips the opening
    // clip.
    animation = nullptr;
    if (chest) chest->gameObject().SetActive(false);
    if (liveCard) liveCard->SetActive(false);
}

void Lobby_ChestOpener::ChestVisuals::ActiveChest(const ProgressionReward& shown) {
    if (!chest || !lobbyData) return;
    platform::World& world = chest->gameObject().world();
    // If no model can be made, the drop still plays and `animation` stays null.
    spawnedChest = Spawn(world, lobbyData->GetChestModel(shown), chest.get());
    chest->gameObject().SetActive(true);
    if (chestDropAnimation) chestDropAnimation->Play("ChestDrop");
    if (spawnedChest) {
        animation = spawnedChest->GetComponentInChildren<platform::Animation>(true);
        if (animation) (void)animation->Play("ChestOpenerIdle");
    }
}

void Lobby_ChestOpener::ChestVisuals::ActiveLiveCard(const ProgressionReward& shown) {
    // DisableAll switched the chest's object off, so it is switched on again for the card too.
    if (chest) chest->gameObject().SetActive(true);
    if (liveCard) liveCard->SetActive(true);
    if (liveCardItem) liveCardItem->Init(shown);
}

bool Lobby_ChestOpener::ChestVisuals::ShowUnit(int level, EUnitNation nation) {
    if (!unit || !gameData) return false;
    platform::World& world = unit->gameObject().world();
    const Template::Scriptable::GameDataObject::ArcherHolder* holder = nullptr;
    for (const auto& h : gameData->bossUnits)
        if (h.nation == nation) {
            holder = &h;
            break;
        }
    // A level outside the nation's list is outside the configured data:
    // nothing stands on the podium, the grant stands.
    if (!holder || level < 1 || level > static_cast<int>(holder->units.size())) {
        world.log().Warning("ChestOpener: no boss-mode figure of level " + std::to_string(level) + " for nation " +
                            std::to_string(static_cast<int>(nation)));
        return false;
    }
    // Levels count from 1 and the list from 0, so level 3 reads units[2]. The check above keeps
    // the index in range.
    spawnedUnit = Spawn(world, holder->units[static_cast<std::size_t>(level - 1)].prefab, unit.get());
    if (!spawnedUnit) return false;
    Grow(*spawnedUnit, 1.0f);
    if (auto* animator = spawnedUnit->GetComponentInChildren<platform::Animator>(true))
        animator->Play("BreathingIdle");
    if (unitPoof) unitPoof->Play();
    return true;
}

void Lobby_ChestOpener::ChestVisuals::ShowHero(const Heroes::HeroData& hero) {
    if (!unit) return;
    platform::World& world = unit->gameObject().world();
    // The boss-mode prefab is preferred; the ordinary one is used when none is named.
    spawnedHero = Spawn(world, hero.prefabBoss.empty() ? hero.prefab : hero.prefabBoss, unit.get());
    if (!spawnedHero) return;
    Grow(*spawnedHero, 0.5f);
    // Grow sets only position, scale and layer, so the facing is set here. An angleOffset of 90
    // gives a yaw of 30 degrees.
    spawnedHero->transform().SetRotation(platform::Quaternion::Euler({0, hero.angleOffset - 60.0f, 0}));
    if (unitPoof) unitPoof->Play();
}

void Lobby_ChestOpener::ChestVisuals::OpenChest() {
    if (animation) (void)animation->Play("ChestOpenerOpen");
    if (particleSystem) {
        particleSystem->gameObject().SetActive(true);
        // Stopping first makes the effect start afresh even if it was already running.
        particleSystem->Stop();
        particleSystem->Play();
    }
}

// ---- the reveal ----

// Its scene loads once, with the reveal switched off until the first Show.
void Lobby_ChestOpener::Awake() {
    // Set before the object is switched off, because Reveal finds the inactive opener through
    // Instance.
    Instance = this;
    Disable();
}

void Lobby_ChestOpener::OnDestroy() {
    // Another opener may have taken over Instance by now, and its registration must stay.
    if (Instance.get() == this) Instance = nullptr;
    // The listener was added with `this`, so it must go before the object does, or a language
    // change would call into a destroyed opener.
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && languageListener_)
        localization->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
}

ProgressionReward Lobby_ChestOpener::PrepareChest(const ProgressionReward& chest, const Lobby_LobbyDataSO* lobbyData) {
    // Anything but a filled chest comes back unchanged, and no random number is drawn for it.
    if (chest.rewardType != ERewardType::Chest || !chest.chestObject) return chest;
    // A copy with cards of its own: nothing drawn below reaches the configured chest.
    ProgressionReward copy = chest.RecursiveCloning();
    if (!copy.chestObject) return copy;
    // The empty check keeps the draw from indexing an empty list. Without a board or an opened
    // nation, the cards keep their configured nation.
    if (Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get(); board && !board->openedNations.empty())
        for (ProgressionReward& card : copy.chestObject->cards)
            if (card.rewardType == ERewardType::Archer && card.isRandomUnitNation)
                card.unitNation = board->openedNations[static_cast<std::size_t>(
                    board->world().random().Range(0, static_cast<int>(board->openedNations.size())))];
    platform::World* world = platform::World::TryCurrent();
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (world && lobbyData) {
        // Drawn before the heroes manager is considered, so the generator moves on by this number
        // whether or not a hero can be added.
        const float drawn = world->random().Value();
        // The comparison is strict: with a chance of 0.25, a draw of 0.10 passes and a draw of
        // 0.25 does not. The card is also left out when no hero qualifies.
        if (lobbyData->heroCardInChestChance > drawn && heroes)
            if (auto hero = Shared(*heroes, heroes->GetRandomOpenedHeroAndNotMaxLevel()))
                copy.AddToChestReward(ProgressionReward(std::move(hero)));
    }
    return copy;
}

namespace {

// The count falls from 120 to 0 and the opener is looked for at each value, so there are 121 looks
// before the warning.
constexpr int kRevealWaitFrames = 120;

// Looks for the opener after a zero delay and reschedules itself until it appears or the count
// runs out. The delay runs in real time, so a slowed or paused game does not hold it up. The
// lambda is mutable so that the reward can be moved into the next attempt instead of copied.
void RevealLater(platform::World& world, ProgressionReward shown, bool tapToOpen, int framesLeft) {
    platform::DelayOptions real;
    real.realTime = true;
    world.Delay(0, [&world, shown = std::move(shown), tapToOpen, framesLeft]() mutable {
        if (Lobby_ChestOpener* opener = Lobby_ChestOpener::Instance.get()) {
            opener->Show(shown, tapToOpen);
            return;
        }
        if (framesLeft <= 0) {
            world.log().Warning("ChestOpener: the reveal's scene did not load");
            return;
        }
        RevealLater(world, std::move(shown), tapToOpen, framesLeft - 1);
    }, real);
}

}  // namespace

void Lobby_ChestOpener::Reveal(platform::World& world, const ProgressionReward& shown, bool tapToOpen) {
    if (Lobby_ChestOpener* opener = Instance.get()) {
        opener->Show(shown, tapToOpen);
        return;
    }
    platform::SceneManager& scenes = world.scenes();
    if (!scenes.Exists(kSceneName)) {
        world.log().Warning("ChestOpener: no scene to reveal the reward in");
        return;
    }
    // An additive load of a scene that is already there would put a second copy beside it.
    if (!scenes.IsLoaded(kSceneName)) scenes.LoadScene(kSceneName, platform::LoadSceneMode::Additive);
    RevealLater(world, shown, tapToOpen, kRevealWaitFrames);
}

// Show and Disable switch this object, so its active flag is the state. It stays true after Hide
// until Restore runs 0.2 s later.
bool Lobby_ChestOpener::IsShowing() const { return gameObject().activeSelf(); }

Lobby_ChestOpener::Balances Lobby_ChestOpener::ReadBalances() const {
    auto* saves = Saves(chestVisuals.gameData.get());
    if (!saves) return {};
    return {saves->GetInt(Prefs::Points), saves->GetInt(Prefs::Gems)};
}

void Lobby_ChestOpener::Show(const ProgressionReward& shown, bool tapToOpen, std::optional<Balances> before) {
    waitForTap = tapToOpen;
    before_ = before;
    reward = shown;
    // A routine left from an earlier reveal would otherwise raise OnTap and open a chest that is
    // no longer the one shown.
    if (tapRoutine_) StopCoroutine(tapRoutine_);
    tapRoutine_ = {};
    waitingForTap_ = false;
    hintShown_ = false;
    if (auto* camera = Lobby_Manager::LobbyCamera()) camera->SetEnabled(false);
    platform::SceneManager& scenes = world().scenes();
    // When Show is called during a reveal, the active scene is already this one. Recording it
    // would make Restore return to the reveal's own scene.
    if (platform::Scene* active = scenes.GetActiveScene(); active && active != gameObject().scene())
        previousScene_ = active->name();
    if (platform::Scene* own = gameObject().scene()) (void)scenes.SetActiveScene(own);
    chestVisuals.ResetPodium();
    // Must run before the switch below, because it destroys whatever figures have been spawned.
    chestVisuals.DisableAll();
    if (uiRewardSpawner) uiRewardSpawner->gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (screen) screen->SetActive(true);
    if (uiRewardSpawner) uiRewardSpawner->ResetUI();

    switch (shown.rewardType) {
        case ERewardType::Chest: {
            // A cloned chest has already been prepared. Preparing it again would draw new nations
            // and perhaps another hero card, and the reveal would differ from what was granted.
            if (shown.chestObject && !shown.chestObject->isCloned)
                reward = PrepareChest(shown, chestVisuals.LobbyData());
            chestVisuals.ActiveChest(reward);
            if (uiRewardSpawner) uiRewardSpawner->CloseButton(false);
            waitingForTap_ = true;
            tapRoutine_ = StartCoroutine(TapRoutine(reward));
            // Leaves early because the close button, sound and label below belong to figures and
            // cards; TapRoutine brings up the close button for a chest.
            return;
        }
        case ERewardType::Archer: ShowUnit(shown.archerLevel, shown.unitNation); break;
        case ERewardType::Hero: {
            // Breaking out still reaches the close button below, so a reward without hero data can
            // be dismissed.
            if (!shown.heroData) break;
            Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
            const bool owned = heroes && heroes->HasHero(shown.heroData->id);
            // Without a heroes manager the hero counts as not owned and stands on the podium. An
            // owned hero appears as a card unless a preview is asked for.
            if (!owned || shown.showHeroPreview)
                ShowHero(*shown.heroData);
            else
                chestVisuals.ActiveLiveCard(shown);
            break;
        }
        default: return;
    }
    if (uiRewardSpawner) uiRewardSpawner->CloseButton(true);
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::chestOpened);
    if (auto* localization = Localization::LocalizationManager::Instance.get()) {
        // The old listener is removed first, so repeated reveals never stack up several calls per
        // language change.
        if (languageListener_) localization->OnChangeLanguage.Remove(languageListener_);
        languageListener_ = localization->OnChangeLanguage.Add(this, &Lobby_ChestOpener::UpdateArcherText);
    }
    // The argument is ignored; this call fills the label for the first time.
    UpdateArcherText(0);
}

// The level text is shown even when no figure could be placed.
void Lobby_ChestOpener::ShowUnit(int level, EUnitNation nation) {
    (void)chestVisuals.ShowUnit(level, nation);
    if (uiRewardSpawner) uiRewardSpawner->DisplayArcherText(level);
}

void Lobby_ChestOpener::ShowHero(const Heroes::HeroData& hero) {
    chestVisuals.ShowHero(hero);
    if (uiRewardSpawner) uiRewardSpawner->DisplayArcherText(hero);
}

// Works from the stored `reward`, so a language change relabels the archer shown last. Other kinds
// of reward leave the label alone.
void Lobby_ChestOpener::UpdateArcherText(int /*language*/) {
    if (reward.rewardType != ERewardType::Archer) return;
    if (platform::Text* label = chestVisuals.GetArcherText(); label && chestVisuals.LobbyData())
        label->SetText(chestVisuals.LobbyData()->GetRewardIcon(reward).second);
}

// The reward is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
platform::Routine Lobby_ChestOpener::TapRoutine(ProgressionReward copy) {
    co_await platform::WaitSeconds(kBeforeTap);
    platform::Input& input = world().input();
    // This tests whether the button is down, not a fresh press, so a button already held after the
    // first half second opens the chest at once.
    if (waitForTap && !input.GetMouseButton(0)) {
        float timer = 0;
        while (!input.GetMouseButton(0)) {
            co_await platform::NextFrame();
            timer += world().time().unscaledDeltaTime;
            // Timing starts after the kBeforeTap wait, so at normal speed the hint comes about 2.5
            // s into the reveal. The flag limits it to one showing.
            if (!hintShown_ && timer >= kHintAfter) {
                hintShown_ = true;
                if (uiRewardSpawner) uiRewardSpawner->DisplayTapToOpenChest(true);
            }
        }
    }
    waitingForTap_ = false;
    // Without `before_`, the starting balance is read ahead of OnTap and the target after it, so a
    // grant made by a subscriber falls between the two and is counted up.
    const Balances start = before_ ? *before_ : ReadBalances();
    OnTap.Raise(copy);
    const Balances target = ReadBalances();
    const int startCoins = start.coins, coins = target.coins, startGems = start.gems, gems = target.gems;
    chestVisuals.OpenChest();
    if (uiRewardSpawner) uiRewardSpawner->DisplayTapToOpenChest(false);
    co_await platform::WaitSeconds(kOpening);

    if (uiRewardSpawner) (void)uiRewardSpawner->Redraw(copy);
    platform::DelayOptions real;
    real.realTime = true;
    real.link = &gameObject();
    // The delayed counters check this reference when they run, since the opener may be gone by
    // then.
    const platform::Ref<Lobby_ChestOpener> self(this);
    // Only a balance the reveal's chest changed counts up.
    if (coins != startCoins)
        world().Delay(kCounterDelay, [self, startCoins, coins] {
            if (!self) return;
            if (auto* drawer = self->chestVisuals.CoinsAnimator()) {
                drawer->SetTarget(::UI::UIMoneyDisplay::Instance.get());
                // The second argument is the difference, not the target: going from 100 to 150
                // coins passes 100 and 50.
                drawer->SmoothCounter(startCoins, coins - startCoins, kCounterTime);
            }
        }, real);
    // Tested apart from the coins, so a chest that changed only one balance moves only that
    // counter.
    if (gems != startGems)
        world().Delay(kCounterDelay, [self, startGems, gems] {
            if (!self) return;
            if (auto* drawer = self->chestVisuals.GemsAnimator()) {
                drawer->SetTarget(::UI::UIGemsDisplay::Instance.get());
                drawer->SmoothCounter(startGems, gems - startGems, kCounterTime);
            }
        }, real);
    // One second is allowed per reward before the close button appears, so five rewards hold it
    // back for five seconds.
    co_await platform::WaitSeconds(static_cast<float>(copy.ChestRewards().size()));
    if (uiRewardSpawner) uiRewardSpawner->CloseButton(true);
}

void Lobby_ChestOpener::Hide() {
    // The fade is given the same 0.2 s as the delay below, so the stage is not switched off before
    // that time has passed.
    if (uiRewardSpawner) uiRewardSpawner->Fade(kHideDelay);
    platform::DelayOptions real;
    real.realTime = true;
    const platform::Ref<Lobby_ChestOpener> self(this);
    world().Delay(kHideDelay, [self] {
        if (self) self->Restore();
    }, real);
}

void Lobby_ChestOpener::Restore() {
    if (tapRoutine_) StopCoroutine(tapRoutine_);
    tapRoutine_ = {};
    waitingForTap_ = false;
    // The reveal is switched off before the events go out, so subscribers already find IsShowing()
    // false.
    Disable();
    OnHide.Raise();
    // Cleared only after OnHide has been raised, or its subscribers would not hear it. A handler
    // added to either event from inside OnHide is dropped here as well.
    OnTap.Clear();
    OnHide.Clear();
    platform::SceneManager& scenes = world().scenes();
    platform::Scene* back = Lobby_Manager::LobbyScene();
    // The scene recorded by Show is used only when there is no lobby scene. If neither is found,
    // the active scene is left as it is.
    if (!back && !previousScene_.empty()) back = scenes.GetSceneByName(previousScene_);
    if (back) (void)scenes.SetActiveScene(back);
    // Undoes the switch-off in Show, and comes before OnChestOpenerClosed so that its subscribers
    // find the lobby view back.
    if (auto* camera = Lobby_Manager::LobbyCamera()) camera->SetEnabled(true);
    OnChestOpenerClosed.Raise();
}

void Lobby_ChestOpener::Disable() {
    // The screen is a separate root of the scene, so switching off this object alone would leave
    // it visible.
    if (screen) screen->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace Lobby
