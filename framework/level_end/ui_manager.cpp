// The win and lose screens, the reward payment and the chain of level-end offers.
#include "framework/level_end/ui_manager.h"

#include <cmath>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/reinforce/i_reinforce.h"
#include "bonus/offer/bonus_level_window.h"
#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"
#include "services/windows/rate_us_window.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/super_weapon_manager.h"

namespace Template::Managers {

namespace {

Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

Keldrath_Game::Scriptable::LevelsRegionsData* Plan() {
    auto& data = GameManager::GameData;
    return data ? data->main.levelsData.get() : nullptr;
}

int SavedInt(Prefs key) {
    auto* saves = Saves();
    return saves ? saves->GetInt(key) : 0;
}

void LockBastions() {
    if (LevelManager* level = GameManager::CurrentLevel.get()) {
        if (auto* player = level->Player()) player->locker = true;
        if (auto* enemy = level->Enemy()) enemy->locker = true;
    }
}

bool Active(const platform::Ref<platform::GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

std::string UIManager::LevelSceneName() const {
    if (platform::Scene* scene = transform().root().gameObject().scene()) return scene->name();
    return {};
}

const Lobby::Lobby_LobbyDataSO* UIManager::LobbyData() const {
    auto& data = GameManager::GameData;
    if (!data) return nullptr;
    return Lobby::Lobby_LobbyDataSO::Get(data->main.lobbyData.empty() ? "LobbyData" : data->main.lobbyData).get();
}

Lobby::Lobby_DataController* UIManager::GetLobbyDataController() {
    if (!lobbyDataController) lobbyDataController = gameObject().AddComponent<Lobby::Lobby_DataController>();
    return lobbyDataController.get();
}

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
    ::Gameplay::DynamicDifficultyManager::AddPlayerLevelState(true);
    GameManager::OnLevelEnd(true);
    if (auto* camera = CameraFollow::Instance.get()) camera->SetEnabled(false);
    LockBastions();
    OnWin.Raise();
    OnEnd.Raise();
    StartCoroutine(WinRoutine());
}

platform::Routine UIManager::WinRoutine() {
    co_await platform::WaitSeconds(kWinWait);
    co_await platform::WaitWhile([] {
        auto* weapons = Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance.get();
        return weapons && weapons->IsDemo();
    });
    if (auto* camera = CameraFollow::Instance.get()) camera->SetParticles();
    if (Active(winUI) || Active(deathUI)) co_return;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::victory);
    if (winUI) winUI->SetActive(true);
    AfterWin.Raise();
}

void UIManager::Loose() {
    // A loss during the win wait would turn a won level into a lost one.
    if (winStarted) return;
    LevelManager* level = GameManager::CurrentLevel.get();
    if (level) level->multiply = 0.5f;
    if (Active(winUI) || Active(deathUI)) return;
    looseStarted_ = true;
    ::Gameplay::DynamicDifficultyManager::AddPlayerLevelState(false);
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::defeat);
    if (auto* camera = CameraFollow::Instance.get()) camera->SetEnabled(false);
    const int coins = level ? static_cast<int>(level->multiply * static_cast<float>(level->RewardCoins())) : 0;
    DrawCoins(coins, 0, 0);
    GameManager::OnLevelEnd(false);
    if (deathUI) deathUI->SetActive(true);
    OnEnd.Raise();
}

void UIManager::WinWithCollectAll() {
    int killed = 0;
    if (LevelManager* level = GameManager::CurrentLevel.get())
        if (auto* enemy = level->Enemy())
            if (auto* mans = enemy->GetMans()) killed += static_cast<int>(mans->Arrowmans.size());
    world().ForEachObject([&](platform::GameObject& o) {
        for (const auto& c : o.components())
            if (auto* source = dynamic_cast<Reinforce::Legacy::IReinforce*>(c.get()))
                killed += static_cast<int>(source->GetReinforceDatas().size());
    });
    if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->KillEnemy(killed);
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
    GetTimeChest();

    LevelManager* level = GameManager::CurrentLevel.get();
    if (!level) {
        // The boss scene pays from its level settings.
        BossGameplay_LevelSettings* settings = nullptr;
        if (auto* boss = BossGameplay_Manager::Instance.get()) settings = boss->LevelSettings();
        const int coins = settings ? static_cast<int>(settings->RewardCoins) : 0;
        const int gems = settings ? static_cast<int>(settings->RewardGems) : 0;
        reward = LevelsRewardsData::RewardData(coins, 0, gems);
        if (saves) {
            (void)saves->AddToPref(Prefs::Points, PrefValue(coins));
            (void)saves->AddToPref(Prefs::Gems, PrefValue(gems));
        }
        AddBattlePass(settings ? settings->battlePassPoints : 0);
        if (auto* plan = Plan()) {
            const std::string name = plan->GetCurrentLevel();
            plan->AddLevel();
            if (!plan->isRandom() && !plan->AllRegionsCompleted() && !plan->HaveLevel(name)) {
                plan->AddLevelFromBoss();
                plan->SetFinishRegion();
                plan->TrySetRandomLevels();
            }
        }
        if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->OnCompleteLevel();
        OnAfterCalculations.Raise();
        return;
    }

    if (auto* adder = Keldrath_Game::Bomb::BombAdder::Instance.get()) adder->AddShot();
    reward = LevelsRewardsData::RewardData(level->RewardCoins(), level->RewardBricks(), level->RewardGems());
    if (saves) {
        (void)saves->AddToPref(Prefs::Points, PrefValue(reward.coinsCount));
        (void)saves->AddToPref(Prefs::Gems, PrefValue(reward.gemsCount));
    }
    if (auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get()) skins->buildData.AddBricks(reward.bricksCount);
    AddBattlePass(1);
    if (auto* plan = Plan()) plan->AddLevel();
    if (saves) (void)saves->AddToPref(Prefs::CompletedLevels, PrefValue(1));
    if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->OnCompleteLevel();
    OnAfterCalculations.Raise();
    if (IsNextLevelBonus()) {
        if (saves) (void)saves->AddToPref(Prefs::CompletedLevels, PrefValue(1));
        Print::LogError("Is Next Level Bonus +1 To Counter");
    }
    if (auto* bonus = ::UI::BonusLevel::BonusLevelWindow::Instance.get()) bonus->AddCounter();
    if (saves) (void)saves->Save();
}

void UIManager::GetTimeChest() {
    timeChest.reset();
    if (SavedInt(Prefs::CompletedLevels) < kTimedChestFromLevels) return;
    auto* plan = Plan();
    const Lobby::Lobby_LobbyDataSO* lobbyData = LobbyData();
    if (!plan || !lobbyData) return;
    const std::string scene = LevelSceneName();
    for (const auto& chest : plan->GetRegionData().additionalChests) {
        if (chest.level != scene) continue;
        const Lobby::Lobby_ChestSO* asset = lobbyData->GetChest(chest.chestSo);
        if (!asset) return;
        timeChest = *asset;
        Lobby::Lobby_DataController* controller = GetLobbyDataController();
        controller->Init(Saves(), lobbyData, nullptr);
        if (controller->data.inventoryData.AddChest(*asset, *lobbyData))
            controller->Save();
        else
            timeChest.reset();
        return;
    }
}

void UIManager::AddBattlePass(int points) {
    if (SavedInt(Prefs::CompletedLevels) <= OPEN_PANEL_LEVEL) return;
    Lobby::Lobby_DataController* controller = GetLobbyDataController();
    controller->Init(Saves(), LobbyData(), nullptr);
    controller->data.battlePassRoadData.AddScores(points);
    controller->Save();
}

bool UIManager::IsNextLevelBonus(Keldrath_Game::Scriptable::LevelsRegionsData::BonusLevel* bonus) const {
    auto* plan = Plan();
    if (!plan || plan->isRandom()) return false;
    const auto& region = plan->GetRegionData();
    const int index = Keldrath_Game::Scriptable::LevelsRegionsData::GetCurrentLevelIndex() - 1;
    // The first level of a region has no level before it in that region.
    if (index < 0 || index >= static_cast<int>(region.levels.size())) return false;
    const std::string& justPlayed = region.levels[index];
    for (const auto& entry : region.additionalBonuses) {
        if (entry.level != justPlayed) continue;
        if (bonus) *bonus = entry;
        return true;
    }
    return false;
}

void UIManager::DrawCoins() {
    if (LevelManager* level = GameManager::CurrentLevel.get()) {
        DrawCoins(static_cast<int>(level->multiply * static_cast<float>(reward.coinsCount)), reward.bricksCount,
                  reward.gemsCount);
        return;
    }
    BossGameplay_LevelSettings* settings = nullptr;
    if (auto* boss = BossGameplay_Manager::Instance.get()) settings = boss->LevelSettings();
    const float mult = settings ? settings->multiply : 1;
    DrawCoins(static_cast<int>(mult * static_cast<float>(reward.coinsCount)), 0,
              settings ? static_cast<int>(settings->RewardGems) : 0);
}

void UIManager::DrawCoins(int coins, int bricks, int gems) {
    if (!coinsAdd) return;
    platform::Transform& t = coinsAdd->transform();
    t.SetLocalScale(platform::Vector3::Zero());
    platform::Tween::Scale(t, 1.0f, 0.2f).SetLink(*coinsAdd);
    Keldrath_Game::UI::CoinExploder* burst =
        winUI ? winUI->GetComponentInChildren<Keldrath_Game::UI::CoinExploder>(true) : nullptr;
    if (burst) {
        if (burst->coinsParticlesData.text)
            burst->coinsParticlesData.text->SetText(::UI::UIMoneyDisplay::FormatNumber(coins));
        const auto fill = [](Keldrath_Game::UI::CoinExploder::ParticleData& entry, int count) {
            if (count != 0 && entry.enabled) {
                if (entry.text) entry.text->SetText(::UI::UIMoneyDisplay::FormatNumber(count));
            } else if (entry.holder) {
                entry.holder->SetActive(false);
            }
        };
        fill(burst->bricksParticlesData, bricks);
        fill(burst->gemsParticlesData, gems);
    }
    coinsAdd->SetActive(true);
}

void UIManager::AddCoinsByMultiply(float mult) {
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
    Keldrath_Game::UI::UIKeyCounter* keys = Keldrath_Game::UI::UIKeyCounter::Instance.get();
    if (!keys) return false;
    auto* saves = Saves();
    if (keys->isKeyAdded && saves) {
        (void)saves->AddToPref(Prefs::KeysCount, PrefValue(1));
        // Counted now: a later pass through the chain (after the rate-us
        // window) must not count the same key again.
        keys->isKeyAdded = false;
    }
    if (SavedInt(Prefs::KeysCount) < kKeysForChestRoom) return false;
    if (chestWindow) chestWindow->SetActive(true);
    return true;
}

void UIManager::NextAds(platform::Button* btn) {
    if (OpenChests()) return;

    Keldrath_Game::Scriptable::LevelsRegionsData::BonusLevel bonus;
    // A bonus level without a scene in this build is passed over: loading it
    // would keep the won level on screen with its next button disabled.
    if (IsNextLevelBonus(&bonus) && world().scenes().Exists(bonus.bonusLevelName)) {
        if (auto* saves = Saves()) (void)saves->Save();
        SetButtonInteractable(btn, false);
        GameManager* gm = GameManager::Instance.get();
        if (UI::CrossSceneFader* fader = gm ? gm->Fader() : nullptr)
            fader->MoveToSceneSync(bonus.bonusLevelName);
        else
            world().scenes().LoadScene(bonus.bonusLevelName);
        return;
    }

    if (TryToShowChest(btn)) return;

    if (auto* rateUs = Keldrath_Game::UI::RateUsWindow::Instance.get()) {
        platform::Ref<UIManager> self(this);
        if (rateUs->ShowRateUsWindow([self] {
                if (self && self->nextBtn) self->nextBtn->SetInteractable(true);
            }))
            return;
    }

    ShowInterAndNextLevel(btn);
}

bool UIManager::TryToShowChest(platform::Button* btn) {
    if (!timeChest) return false;
    const Lobby::Lobby_LobbyDataSO* lobbyData = LobbyData();
    if (getTimingChestAnimateWindow && lobbyData) getTimingChestAnimateWindow->Init(*timeChest, *lobbyData);
    // Shown once; a second press must not schedule a second level load.
    timeChest.reset();
    SetButtonInteractable(btn, false);
    const bool boss = !GameManager::CurrentLevel;
    platform::Ref<UIManager> self(this);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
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

bool UIManager::IsCanShowInter() const {
    auto* saves = Saves();
    if (!saves) return false;
    if (saves->GetInt(Prefs::Level) == 1) return false;
    if (saves->GetBool(Prefs::IsBuyedInApp)) return false;
    if (saves->GetBool(Prefs::ShopInApp)) return false;
    return true;
}

void UIManager::ShowInterAndNextLevel(platform::Button* btn) {
    SetButtonInteractable(btn, false);
    AnalyticsManager* ads = AnalyticsManager::Instance.get();
    if (ads && IsCanShowInter()) {
        platform::Ref<UIManager> self(this);
        ads->ShowInterAndInvokeCallback(kInterstitialPlacement, [self] {
            if (self) self->NextLevel();
        });
        return;
    }
    NextLevel();
}

void UIManager::NextLevel() { GameManager::NextLevel(); }

void UIManager::BossLevelNext(platform::Button* btn) {
    if (TryToShowChest(btn)) return;
    if (GameManager* gm = GameManager::Instance.get()) gm->NextGoBackToGame();
}

void UIManager::Restart() {
    // The scene reloads behind the fader; a second press before it goes
    // would pay the level's coins again.
    if (restartStarted_) return;
    restartStarted_ = true;
    if (LevelManager* level = GameManager::CurrentLevel.get())
        if (auto* saves = Saves())
            (void)saves->AddToPref(Prefs::Points,
                                   PrefValue(static_cast<int>(level->multiply * static_cast<float>(level->RewardCoins()))));
    GameManager::Restart();
}

void UIManager::RestartOnly() {
    if (GameManager::GameStage == GameStage::StartWait) MoveToLobby();
    if (GameManager::GameStage == GameStage::Game) StartCoroutine(RestartNextFrame());
}

platform::Routine UIManager::RestartNextFrame() {
    co_await platform::NextFrame();
    GameManager::Restart();
}

}  // namespace Template::Managers
