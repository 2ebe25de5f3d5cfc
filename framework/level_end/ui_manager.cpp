// The win and lose screens, the reward payment and the chain of level-end offers.
#include "framework/level_end/ui_manager.h"

#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/level_end_steps.h"
#include "framework/log/print.h"
#include "framework/popups/ad_calls.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace Template::Managers {

namespace {

// Null when there is no game data or it holds no saves, so callers test the result before paying
// or reading.
Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

Keldrath_Game::Scriptable::LevelsRegionsData* Plan() {
    auto& data = GameManager::GameData;
    return data ? data->main.levelsData.get() : nullptr;
}

// Missing saves read as 0, which keeps the level thresholds in GetTimeChest and AddBattlePass
// unreached.
int SavedInt(Prefs key) {
    auto* saves = Saves();
    return saves ? saves->GetInt(key) : 0;
}

bool Active(const platform::Ref<platform::GameObject>& o) {
    return o && o->activeSelf();
}

}  // namespace

std::string UIManager::LevelSceneName() const {
    if (platform::Scene* scene = transform().root().gameObject().scene()) return scene->name();
    return {};
}

// Accepts null, since the chain can run without a button, as in OpenChests.
void UIManager::SetButtonInteractable(platform::Button* btn, bool state) {
    if (btn) btn->SetInteractable(state);
}

// ---- win and loss ----

void UIManager::Win() {
    // The first result of a level stands: a win after a loss changes nothing.
    if (winStarted || looseStarted_) return;
    // Taken before anything hears of the win, so that a loss raised from a
    // listener of the level end cannot overtake it.
    winStarted = true;
    // The events up to OnEnd are raised within this call; only the win screen and AfterWin wait
    // for WinRoutine.
    OnLevelResult.Raise(true);
    GameManager::OnLevelEnd(true);
    if (auto* camera = CameraFollow::Instance.get()) camera->SetEnabled(false);
    // Both sides stop for good: the hold goes with this scene.
    if (GameManager::CurrentLevel) BattleInputHold::Lock(*this);
    OnWin.Raise();
    OnEnd.Raise();
    StartCoroutine(WinRoutine());
}

platform::Routine UIManager::WinRoutine() {
    co_await platform::WaitSeconds(kWinWait);
    co_await platform::WaitWhile([] { return WinWaitHolds.Any(); });
    if (auto* camera = CameraFollow::Instance.get()) camera->SetParticles();
    // A result screen may have opened during the waits. Then neither the sound nor AfterWin
    // follows, and the screens never stack.
    if (Active(winUI) || Active(deathUI)) co_return;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::victory);
    if (winUI) winUI->SetActive(true);
    AfterWin.Raise();
}

void UIManager::Loose() {
    // A loss during the win wait would turn a won level into a lost one.
    if (winStarted) return;
    LevelManager* level = GameManager::CurrentLevel.get();
    // The loss factor stays on the level, where the coin read-out below and the payment in Restart
    // both use it. With 75 reward coins, 0.5 * 75 = 37.5 is cut to 37.
    if (level) level->multiply = 0.5f;
    if (Active(winUI) || Active(deathUI)) return;
    // Set before the events go out, so a Win called from one of their listeners returns at once.
    looseStarted_ = true;
    OnLevelResult.Raise(false);
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::defeat);
    if (auto* camera = CameraFollow::Instance.get()) camera->SetEnabled(false);
    // Without a current level there is nothing to read a reward from, and the screen shows 0
    // coins.
    const int coins = level ? static_cast<int>(level->multiply * static_cast<float>(level->RewardCoins())) : 0;
    DrawCoins(coins, 0, 0);
    GameManager::OnLevelEnd(false);
    if (deathUI) deathUI->SetActive(true);
    OnEnd.Raise();
}

void UIManager::WinWithCollectAll() {
    // Counts the enemies still left as killed before the win is taken. An empty link gives 0, and
    // the win goes ahead all the same.
    const int killed = Links.enemiesLeft ? Links.enemiesLeft() : 0;
    if (Links.enemiesKilled) Links.enemiesKilled(killed);
    Print::Log("Killed Enemies:" + Print::ToText(killed));
    Win();
}

// ---- the payment ----

void UIManager::OnNextButtonCalculations() {
    // The roulette may be shown again; the level pays once.
    if (calculated_) return;
    calculated_ = true;
    auto* saves = Saves();
    if (auto* audio = audioManager::Instance.get()) audio->UnfadeMusic();
    // Runs before CompletedLevels moves on, so the threshold sees the levels finished before this
    // one: at 5 this win brings no chest, and the next one, at 6, can.
    GetTimeChest();

    LevelManager* level = GameManager::CurrentLevel.get();
    if (!level) {
        // The boss scene pays from its level settings.
        const std::optional<BossLevelReward> settings =
            Links.bossReward ? Links.bossReward() : std::nullopt;
        const int coins = settings ? settings->coins : 0;
        const int gems = settings ? settings->gems : 0;
        // Missing boss settings give a reward of zero coins and gems; the plan below still
        // advances.
        reward = LevelsRewardsData::RewardData(coins, 0, gems);
        if (saves) {
            (void)saves->AddToPref(Prefs::Points, PrefValue(coins));
            (void)saves->AddToPref(Prefs::Gems, PrefValue(gems));
        }
        AddBattlePass(settings ? settings->battlePassPoints : 0);
        if (auto* plan = Plan()) {
            // Read before AddLevel, because the check below needs the name the plan gave before it
            // moved on.
            const std::string name = plan->GetCurrentLevel();
            plan->AddLevel();
            // The boss closes a region only in a plan that is not random, still has regions open
            // and does not list this name among its levels.
            if (!plan->isRandom() && !plan->AllRegionsCompleted() && !plan->HaveLevel(name)) {
                plan->AddLevelFromBoss();
                plan->SetFinishRegion();
                plan->TrySetRandomLevels();
            }
        }
        OnAfterCalculations.Raise(LevelPayment{reward, true});
        return;
    }

    // The full reward is paid here, without the level's multiply. An extra from a multiplier comes
    // later through AddCoinsByMultiply, which builds on this stored value.
    reward = LevelsRewardsData::RewardData(level->RewardCoins(), level->RewardBricks(),
                                           level->RewardGems());
    if (saves) {
        (void)saves->AddToPref(Prefs::Points, PrefValue(reward.coinsCount));
        (void)saves->AddToPref(Prefs::Gems, PrefValue(reward.gemsCount));
    }
    // Also before the counter moves: AddBattlePass tests the count without this level.
    AddBattlePass(1);
    if (auto* plan = Plan()) plan->AddLevel();
    if (saves) (void)saves->AddToPref(Prefs::CompletedLevels, PrefValue(1));
    OnAfterCalculations.Raise(LevelPayment{reward, false});
    // Asked after AddLevel, since the lookup goes by the plan's finished level. A bonus level
    // ahead counts as a second completed one: from 7, the listeners above hear of the payment at 8
    // and the counter then goes to 9.
    if (IsNextLevelBonus()) {
        if (saves) (void)saves->AddToPref(Prefs::CompletedLevels, PrefValue(1));
        Print::LogError("Is Next Level Bonus +1 To Counter");
    }
    // Comes last so that one save covers the payment and both possible counter steps.
    if (saves) (void)saves->Save();
}

void UIManager::GetTimeChest() {
    // Cleared first, so that an early return leaves no chest for TryToShowChest to offer.
    timeChest.reset();
    if (SavedInt(Prefs::CompletedLevels) < kTimedChestFromLevels) return;
    if (Links.getTimeChest) Links.getTimeChest(*this);
}

void UIManager::AddBattlePass(int points) {
    // Points start once 6 levels are completed; at 5 this still returns.
    if (SavedInt(Prefs::CompletedLevels) <= OPEN_PANEL_LEVEL) return;
    if (Links.addBattlePass) Links.addBattlePass(*this, points);
}

// Writes to bonus only when it returns true; otherwise the caller's entry keeps its old content.
// Null is fine for callers that need just the answer.
bool UIManager::IsNextLevelBonus(Keldrath_Game::Scriptable::LevelsRegionsData::BonusLevel* bonus) const {
    auto* plan = Plan();
    if (!plan || plan->isRandom()) return false;
    const auto& region = plan->GetRegionData();
    const int index = plan->FinishedLevelIndex();
    // The index can lie outside the region's list, below 0 or past the end, and then there is no
    // level to compare with.
    if (index < 0 || index >= static_cast<int>(region.levels.size())) return false;
    const std::string& justPlayed = region.levels[index];
    for (const auto& entry : region.additionalBonuses) {
        // Entries are matched by level name, and the first match wins.
        if (entry.level != justPlayed) continue;
        if (bonus) *bonus = entry;
        return true;
    }
    return false;
}

void UIManager::DrawCoins() {
    if (LevelManager* level = GameManager::CurrentLevel.get()) {
        // Only the coins are scaled; bricks and gems are shown as stored in reward, so
        // OnNextButtonCalculations has to run first. With multiply 2 and 30 coins this shows 60.
        DrawCoins(static_cast<int>(level->multiply * static_cast<float>(reward.coinsCount)), reward.bricksCount,
                  reward.gemsCount);
        return;
    }
    const std::optional<BossLevelReward> settings =
        Links.bossReward ? Links.bossReward() : std::nullopt;
    // Without boss settings the factor is 1 and the coins show as paid.
    const float mult = settings ? settings->multiply : 1;
    DrawCoins(static_cast<int>(mult * static_cast<float>(reward.coinsCount)), 0,
              settings ? settings->gems : 0);
}

void UIManager::DrawCoins(int coins, int bricks, int gems) {
    // Without this object the coin burst is skipped too, not just the pop-in.
    if (!coinsAdd) return;
    platform::Transform& t = coinsAdd->transform();
    // Scaled to zero before it is activated, so it grows to full size over 0.2 s and does not
    // flash up at its old scale.
    t.SetLocalScale(platform::Vector3::Zero());
    platform::Tween::Scale(t, 1.0f, 0.2f).SetLink(*coinsAdd);
    if (Links.showCoinBurst) Links.showCoinBurst(*this, coins, bricks, gems);
    coinsAdd->SetActive(true);
}

void UIManager::AddCoinsByMultiply(float mult) {
    // Pays only the difference, because the plain reward was already added: 100 coins at 3 add 200
    // more, and a factor of 1 adds nothing.
    const int coins = reward.coinsCount;
    Print::Log(Print::ToText(coins) + " * " + Print::ToText(mult) + " - " + Print::ToText(coins));
    if (auto* saves = Saves()) {
        (void)saves->AddToPref(Prefs::Points,
                               PrefValue(static_cast<float>(coins) * mult - static_cast<float>(coins)));
        (void)saves->Save();
    }
}

// ---- the chain after a won level ----

bool UIManager::OpenChests() {
    // Runs this one step outside the NextAds walk. The test of run matters because calling an
    // empty std::function throws.
    const LevelEndStep* step = LevelEndSteps::Find(LevelEndStep::Order::KeyChestRoom);
    return step && step->run && step->run(*this, nullptr);
}

void UIManager::NextAds(platform::Button* btn) {
    // A copy: a step may register or remove steps while it runs.
    const std::vector<LevelEndStep> steps = LevelEndSteps::All();
    // A step may destroy this manager. The reference shows that after each step, before members
    // are used again.
    platform::Ref<UIManager> self(this);
    for (const LevelEndStep& step : steps) {
        if (step.run && step.run(*this, btn)) return;
        if (!self) return;
    }
    // Reached only when each step declined. The button goes dead first, so a second press cannot
    // start the chain again while the level loads.
    SetButtonInteractable(btn, false);
    NextLevel();
}

bool UIManager::TryToShowChest(platform::Button* btn) {
    if (!timeChest) return false;
    if (Links.showTimeChest) Links.showTimeChest(*this);
    // Shown once; a second press must not schedule a second level load.
    timeChest.reset();
    SetButtonInteractable(btn, false);
    // Decided at the press, not in the callback, since the current level may have changed by the
    // time the delay ends.
    const bool boss = !GameManager::CurrentLevel;
    platform::Ref<UIManager> self(this);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    // The chest step owns the way on: a normal level leads to the next one, a boss scene goes back
    // to the game through GameManager.
    world().Delay(kTimedChestWait, [self, boss] {
        if (!self) return;
        if (!boss) {
            self->NextLevel();
        } else if (GameManager* gm = GameManager::Instance.get()) {
            gm->NextGoBackToGame();
        }
    }, options);
    return true;
}

// Answers no when there are no saves to ask. An empty VIP link counts as no subscription and does
// not block the ad.
bool UIManager::IsCanShowInter() {
    auto* saves = Saves();
    if (!saves) return false;
    if (saves->GetInt(Prefs::Level) == 1) return false;
    if (saves->GetBool(Prefs::IsBuyedInApp)) return false;
    if (saves->GetBool(Prefs::ShopInApp)) return false;
    if (Links.vipSubscribed && Links.vipSubscribed()) return false;
    return true;
}

void UIManager::ShowInterAndNextLevel(platform::Button* btn) {
    SetButtonInteractable(btn, false);
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (ads && IsCanShowInter()) {
        platform::Ref<UIManager> self(this);
        // The next level now hangs on the ad's callback, and is skipped if this manager is gone by
        // then. Without ads, or when they are not allowed, it loads directly below.
        ads->ShowInterAndInvokeCallback(kInterstitialPlacement, [self] {
            if (self) self->NextLevel();
        });
        return;
    }
    NextLevel();
}

void UIManager::NextLevel() { GameManager::NextLevel(); }

void UIManager::BossLevelNext(platform::Button* btn) {
    // When the chest applies, its delayed callback makes the same move back to the game, so it
    // must not be made here as well.
    if (TryToShowChest(btn)) return;
    if (GameManager* gm = GameManager::Instance.get()) gm->NextGoBackToGame();
}

void UIManager::Restart() {
    // The scene reloads behind the fader; a second press before it goes
    // would pay the level's coins again.
    if (restartStarted_) return;
    restartStarted_ = true;
    // Pays with the level's current multiply, which Loose sets to 0.5, and cuts the result to
    // whole coins. A scene without a current level restarts unpaid.
    if (LevelManager* level = GameManager::CurrentLevel.get())
        if (auto* saves = Saves())
            (void)saves->AddToPref(Prefs::Points,
                                   PrefValue(static_cast<int>(level->multiply * static_cast<float>(level->RewardCoins()))));
    GameManager::Restart();
}

void UIManager::RestartOnly() {
    // MoveToLobby can change the stage, and the next line reads it afresh. A wait before the fight
    // leads to the lobby; a running fight restarts.
    if (GameManager::GameStage == GameStage::StartWait) MoveToLobby();
    if (GameManager::GameStage == GameStage::Game) StartCoroutine(RestartNextFrame());
}

// Lets the current frame finish before the scene goes. Unlike Restart, this path pays no coins.
platform::Routine UIManager::RestartNextFrame() {
    co_await platform::NextFrame();
    GameManager::Restart();
}

}  // namespace Template::Managers
