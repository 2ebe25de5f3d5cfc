/*
 * Connects the boss fight to the shared screens, the lobby, the merge board and the tutorial by
 * filling their callback slots. The callbacks look up the live manager or its screens when called,
 * not at installation, so one installation serves each boss scene that follows. With no fight
 * present they answer null, false or an empty value, or do nothing. Install once: the slots would
 * just be overwritten, but the input listener at the end is added, so a second one would run
 * beside the first.
 */
#include "boss/boss_links.h"

#include "battle/bastion/player_bastion.h"
#include "battle/merge/merge_links.h"
#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/tutorials/storage_tutor.h"
#include "lobby/lobby_links.h"
#include "weapons/ui/ui_weapon_enabler.h"

void InstallBossLinks() {
    using Template::Managers::UIManager;
    UIManager::Links.bossCamera = []() -> platform::Camera* {
        auto* boss = BossGameplay_Manager::Instance.get();
        return boss ? boss->GetMainCamera() : nullptr;
    };
    UIManager::Links.bossReward = []() -> std::optional<Template::Managers::BossLevelReward> {
        auto* boss = BossGameplay_Manager::Instance.get();
        BossGameplay_LevelSettings* settings = boss ? boss->LevelSettings() : nullptr;
        // An empty result means there is no boss reward to give, which differs from a reward of
        // zero.
        if (!settings) return std::nullopt;
        return Template::Managers::BossLevelReward{static_cast<int>(settings->RewardCoins()),
                                                   static_cast<int>(settings->RewardGems()),
                                                   settings->battlePassPoints, settings->Multiply()};
    };
    // The lobby over the boss scene: the fight's presence and its bastion, which carries the skins.
    Lobby::LobbyLinks& lobby = Lobby::LobbyLinks::Get();
    lobby.bossFightPresent = [] { return static_cast<bool>(BossGameplay_Manager::Instance); };
    lobby.bossBastion = []() -> platform::GameObject* {
        auto* boss = BossGameplay_Manager::Instance.get();
        // The bastion can be absent while the manager exists, so each step is tested on its own.
        auto* bastion = boss ? boss->PlayerBastion() : nullptr;
        return bastion ? &bastion->gameObject() : nullptr;
    };
    // The merge board of the boss scene follows the fight's stage and camera.
    using Keldrath_Game::MergeLinks;
    MergeLinks::bossStage = []() -> std::optional<MergeLinks::BossStage> {
        auto* boss = BossGameplay_Manager::Instance.get();
        if (!boss) return std::nullopt;
        switch (boss->Stage()) {
            case BossGameplay_Manager::GameStage::Merge: return MergeLinks::BossStage::Merge;
            case BossGameplay_Manager::GameStage::MergeLock: return MergeLinks::BossStage::MergeLock;
            case BossGameplay_Manager::GameStage::Play: return MergeLinks::BossStage::Play;
        }
        // Reached only by a value outside the three named stages, which then counts as play.
        return MergeLinks::BossStage::Play;
    };
    MergeLinks::bossStageChanged = []() -> platform::Event<>* {
        // The event is static and exists without a fight; null is returned so that nobody
        // subscribes when there is none.
        return BossGameplay_Manager::Instance ? &BossGameplay_Manager::OnStageChange : nullptr;
    };
    MergeLinks::bossCollectionView = [](bool collectionView) {
        if (auto* boss = BossGameplay_Manager::Instance.get()) boss->ChangeCameraToCollectionView(collectionView);
    };
    // The boss fight's win panel drives the weapon unlock bar.
    Keldrath_Game::UI::UIWeaponEnabler::OtherWinEvents = [] {
        Keldrath_Game::UI::UIWeaponEnabler::WinEvents events;
        // Both the manager and the screens are needed; otherwise the empty set goes back. The
        // reference passed along with the two event pointers lets the receiver check that their
        // owner still lives.
        if (!BossGameplay_Manager::Instance) return events;
        if (BossGameplay_UIManager* ui = BossGameplay_UIManager::Instance.get())
            events = {&ui->OnWin, &ui->AfterWin, platform::Ref<platform::Object>(ui)};
        return events;
    };
    // The storage lesson of the boss scene waits for the boss intro.
    Tutorials::StorageTutor::CurrentBossIntro = [] {
        Tutorials::StorageTutor::BossIntro intro;
        // The flag is copied at the moment of the call: a lesson that asks after the intro sees
        // true and need not wait for an event already raised.
        if (BossGameplay_UIManager* ui = BossGameplay_UIManager::Instance.get())
            intro = {&ui->OnDemoEnd, platform::Ref<platform::Object>(ui), ui->demoEnded};
        return intro;
    };
    // The bosses pause while a window holds the input of the boss scene.
    Template::Managers::BattleInputHold::OnChange.Add([](bool held) {
        // A current level means an ordinary level is running, so holding the input there leaves
        // the bosses alone.
        if (Template::Managers::GameManager::CurrentLevel) return;
        auto* boss = BossGameplay_Manager::Instance.get();
        if (!boss) return;
        if (held)
            boss->OnOptionsOpen();
        else
            boss->OnOptionsClose();
    });
}
