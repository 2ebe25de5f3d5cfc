/*
 * Decides how the level ends. Init subscribes to the level's state and to each enemy's death;
 * entering Game sends the crowd running, and each death adds to the list of the fallen. The
 * physics step compares that list with the crowd, then measures the living against the target, and
 * moves the level to End.
 */
#include "bonus/crowd/bonus_level3_crowd_manager.h"

#include "bonus/crowd/bonus_level3_enemy.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "framework/config/game_data_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace Bonus_Level_3 {

namespace {

// The developer's keys that win (F) or lose (E) the level at once.
bool DevKey(platform::World& world, platform::KeyCode key) {
    auto root = Template::Scriptable::GameDataObject::GetData();
    // Outside a developer build, the test stops before the key is read.
    return root && root->devBuild && world.input().GetKeyDown(key);
}

}  // namespace

void BonusLevel3_CrowdManager::Init(BonusLevel3_Manager& owner) {
    manager = &owner;
    owner.OnChangeState.Add(this, [this](BonusLevel3_Manager::EBonusLevelState state) {
        if (state == BonusLevel3_Manager::EBonusLevelState::Game) StartCrowd();
    });
    for (auto& unit : units) {
        if (!unit) continue;
        unit->Init();
        unit->OnDeath.Add(this, &BonusLevel3_CrowdManager::OnUnitDead);
    }
}

void BonusLevel3_CrowdManager::StartCrowd() {
    if (!target) return;
    for (auto& unit : units)
        if (unit) unit->MoveToTarget(*target);
}

int BonusLevel3_CrowdManager::GetDeadMoney() const {
    int sum = 0;
    for (const auto& unit : deadUnits)
        if (unit) sum += unit->Money();
    return sum;
}

void BonusLevel3_CrowdManager::OnUnitDead(BonusLevel3_Enemy& enemy) { deadUnits.emplace_back(&enemy); }

void BonusLevel3_CrowdManager::FixedUpdate() {
    BonusLevel3_Manager* owner = manager.get();
    if (!owner) return;
    using State = BonusLevel3_Manager::EBonusLevelState;
    // Tested before the reach check, so a last enemy felled right at the target still counts as a
    // win. With three units, the third death gives 3 == 3.
    if (deadUnits.size() == units.size() || DevKey(world(), platform::KeyCode::F)) {
        OnWin.Raise();
        owner->ChangeState(State::End);
        // No further physics step runs, so the result is raised once.
        SetEnabled(false);
        return;
    }
    const bool lose = DevKey(world(), platform::KeyCode::E);
    const platform::Vector3 goal = target ? target->position() : platform::Vector3{};
    for (auto& unit : units) {
        if (!unit || unit->IsDead()) continue;
        // Straight-line distance, height included; exactly 1.0 already loses.
        if (lose || platform::Vector3::Distance(unit->transform().position(), goal) <= kReach) {
            OnLoose.Raise();
            SetEnabled(false);
            owner->ChangeState(State::End);
            return;
        }
    }
}

}  // namespace Bonus_Level_3
