#include "bonus/bonus_links.h"

#include "bonus/level2/bonus_level2_manager.h"
#include "bonus/offer/bonus_level_window.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_reports.h"
#include "framework/level_end/level_end_steps.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/chests/room_links.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::UIManager;

// The next level is a bonus level: it loads now, after the save. One without
// a scene in this build is passed over: loading it would keep the won level on
// screen with its next button disabled.
bool LoadBonusLevel(UIManager& ui, platform::Button* btn) {
    Keldrath_Game::Scriptable::LevelsRegionsData::BonusLevel bonus;
    if (!ui.IsNextLevelBonus(&bonus) || !ui.world().scenes().Exists(bonus.bonusLevelName)) return false;
    auto& data = GameManager::GameData;
    if (data && data->main.saves) (void)data->main.saves->Save();
    if (btn) btn->SetInteractable(false);
    GameManager* gm = GameManager::Instance.get();
    if (UI::CrossSceneFader* fader = gm ? gm->Fader() : nullptr)
        fader->MoveToSceneSync(bonus.bonusLevelName);
    else
        ui.world().scenes().LoadScene(bonus.bonusLevelName);
    return true;
}

}  // namespace

void InstallBonusLinks() {
    using Template::Managers::LevelEndStep;
    Template::Managers::LevelEndSteps::Register(
        {LevelEndStep::Order::BonusLevel, "bonus level", LoadBonusLevel});
    Template::Managers::LevelReports::figures.bonusLevelShow = [] {
        auto* bonus = UI::BonusLevel::BonusLevelWindow::Instance.get();
        return bonus && bonus->IsCanShowBonusLevel(-1);
    };
    UIManager::OnAfterCalculations.Add([](const Template::Managers::LevelPayment& payment) {
        if (payment.boss) return;
        if (auto* bonus = UI::BonusLevel::BonusLevelWindow::Instance.get()) bonus->AddCounter();
    });
    // The rope-arrow game opens the key-chest room in its own scene and prices its chests.
    auto& room = Keldrath_Game::UI::Chests::RoomLinks::Get();
    room.bonusLevel2 = [] { return static_cast<bool>(BonusLevel2::BonusLevel2Manager::Instance); };
    room.bonusChestCoins = [](float mult) {
        auto* bonus = BonusLevel2::BonusLevel2Manager::Instance.get();
        return bonus ? bonus->ChestCoins(mult) : 0.0;
    };
}
