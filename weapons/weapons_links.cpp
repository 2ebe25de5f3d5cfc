#include "weapons/weapons_links.h"

#include <memory>

#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_reports.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/tutorials/bomb_level_tutor.h"
#include "platform/core/game_object.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/fight_camera_targets.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::SuperWeapons {

void InstallWeaponsLinks() {
    using Template::Managers::GameManager;
    using Template::Managers::UIManager;
    Template::CameraFollow::DefaultTargets = std::make_shared<FightCameraTargets>();
    Template::Managers::LevelReports::figures.magicUseCount = [] {
        auto* weapons = SuperWeaponManager::Instance.get();
        return weapons ? weapons->usesCount : 0;
    };
    UIManager::WinWaitHolds.Add([] {
        auto* weapons = SuperWeaponManager::Instance.get();
        return weapons && weapons->IsDemo();
    });
    UIManager::OnAfterCalculations.Add([](const Template::Managers::LevelPayment& payment) {
        if (payment.boss) return;
        if (auto* adder = Bomb::BombAdder::Instance.get()) adder->AddShot();
    });
    GameManager::OnLevelDriverStarted.Add([](GameManager& gm) {
        if (auto* adder = gm.GetComponent<Bomb::BombAdder>()) adder->Init();
    });
    Bomb::BombLevelTutor::WaitBeforeSelect.Add([] { return !SuperWeaponManager::Instance; });
}

}  // namespace Keldrath_Game::SuperWeapons
