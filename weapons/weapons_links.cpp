/*
 * Hooks the super weapons into the level flow, the cut-scenes and the battle by filling their
 * function slots and listener lists with lambdas. Each lambda captures nothing and looks up its
 * manager or component at the moment it runs, so no weapon object has to exist yet at install
 * time. When the lookup finds nothing, the lambda answers with null, false or zero, or does
 * nothing. Slots written with = hold one function, while lists filled with Add keep what others
 * registered.
 */
#include "weapons/weapons_links.h"

#include <memory>
#include <vector>

#include "battle/bastion/battle_hooks.h"
#include "battle/cutscene/cutscene_links.h"
#include "battle/units/arrowman.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_reports.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/controls/ui_buttons.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "level_ui/tutorials/bomb_level_tutor.h"
#include "platform/core/game_object.h"
#include "weapons/ability/ability_controls.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/bomb/bomb_button.h"
#include "weapons/fight_camera_targets.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/smooth_look_at.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

// The cut-scenes' view of the level controls and the camera's look-at.
void InstallCutsceneLinks() {
    CutsceneLinks::abilityButtonCanvas = [](platform::Transform& levelCanvas) -> platform::Canvas* {
        auto* button = levelCanvas.gameObject().GetComponentInChildren<Bomb::BombButton>(true);
        return button ? button->Canvas() : nullptr;
    };
    // The row is simply the button's direct parent, so wrapping the button in another object would
    // change what the cut-scene gets.
    CutsceneLinks::abilityButtonRow = [](platform::Transform& levelCanvas) -> platform::GameObject* {
        auto* button = levelCanvas.gameObject().GetComponentInChildren<Bomb::BombButton>(true);
        platform::Transform* row = button ? button->transform().parent() : nullptr;
        return row ? &row->gameObject() : nullptr;
    };
    CutsceneLinks::currencyCounters = [](platform::Transform& levelCanvas) -> platform::GameObject* {
        auto* counters = levelCanvas.gameObject().GetComponentInChildren<::UI::UICountersWidget>(true);
        return counters ? &counters->gameObject() : nullptr;
    };
    // A target is assigned before the component is enabled, so it never starts on the previous
    // one. A null target only switches the component off and leaves the old target stored.
    CutsceneLinks::smoothLookAt = [](platform::Transform* target) {
        auto* camera = Template::CameraFollow::Instance.get();
        platform::Transform* rig = camera ? camera->GetLocalOffcetTransform() : nullptr;
        auto* look = rig ? rig->gameObject().GetComponent<SmoothLookAt>() : nullptr;
        if (!look) return;
        if (target) look->target = target;
        look->SetEnabled(target != nullptr);
    };
    CutsceneLinks::bombTutorStart = [] {
        if (auto* tutor = Bomb::BombLevelTutor::Instance.get()) tutor->BombTutorStart();
    };
}

// The fight's view of the level's magic chests.
void InstallChestLinks() {
    using Gameplay::BattleHooks;
    // The result tells whether the object is a chest, not whether the chest was executed: it is
    // true even when no manager is there to run it.
    BattleHooks::chestTouched = [](platform::GameObject& object) {
        auto* chest = object.GetComponent<MagicChestLib::MagicChest>();
        if (!chest) return false;
        if (auto* manager = MagicChestManager::Instance.get()) manager->ExecuteChest(chest);
        return true;
    };
    // Appends to the caller's list without clearing it. Empty chest references and chests without
    // an Arrowman component are passed over.
    BattleHooks::chestTargets = [](std::vector<platform::Ref<Gameplay::Arrowman>>& mans) {
        if (auto* chests = MagicChestManager::Instance.get())
            for (const auto& chest : chests->magicChests)
                if (chest)
                    if (auto* man = chest->GetComponent<Gameplay::Arrowman>()) mans.emplace_back(man);
    };
}

}  // namespace

// Meant for a single call: the ids of the Add registrations are not kept here, so this code cannot
// take them out again, and a repeat would register the lambdas a second time.
void InstallWeaponsLinks() {
    InstallCutsceneLinks();
    InstallChestLinks();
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
    // A boss payment returns early and adds no shot.
    UIManager::OnAfterCalculations.Add([](const Template::Managers::LevelPayment& payment) {
        if (payment.boss) return;
        if (auto* adder = Bomb::BombAdder::Instance.get()) adder->AddShot();
    });
    // Looks for the adder on the GameManager's own object, not through BombAdder::Instance as the
    // other hooks do, so an adder placed elsewhere does not get Init from here.
    GameManager::OnLevelDriverStarted.Add([](GameManager& gm) {
        if (auto* adder = gm.GetComponent<Bomb::BombAdder>()) adder->Init();
    });
    UI::UIButtons::MakeAbilityRole = [](UI::UIButtons& buttons) -> std::unique_ptr<UI::UIButtons::AbilityRole> {
        return std::make_unique<AbilityControls>(buttons);
    };
    // Holds for as long as no SuperWeaponManager instance exists.
    Bomb::BombLevelTutor::WaitBeforeSelect.Add([] { return !SuperWeaponManager::Instance; });
    Bomb::BombLevelTutor::ability.setCasted = [](platform::GameObject& button, bool casted) {
        if (auto* look = button.GetComponent<Bomb::BombButton>()) look->SetCasted(casted);
    };
    // BombsCount is a static counter raised apart from the adder's own methods. The early return
    // comes first, so without an adder the count stays as it was.
    Bomb::BombLevelTutor::ability.giveBack = [] {
        auto* adder = Bomb::BombAdder::Instance.get();
        if (!adder) return;
        adder->Fill();
        ++Bomb::BombAdder::BombsCount;
        adder->SetUsed(false);
    };
}

}  // namespace Keldrath_Game::SuperWeapons
