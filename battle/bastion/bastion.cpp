/*
 * Holds one side's lock and passes setup, turn start and celebration on to its archers and aiming
 * arc. The side is locked while its own list of owners is not empty or the battle input hold is
 * on. Archers and arc are optional, so their references are checked before use.
 */
#include "battle/bastion/bastion.h"

#include <algorithm>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/trajectory.h"
#include "battle/units/arrowman.h"
#include "battle/units/man_animation.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::Gameplay {

void Bastion::Hold(const void* owner) {
    // Owners are compared by address, so one Release frees an owner no matter how often it called
    // Hold.
    if (owner && !IsHeldBy(owner)) holds_.push_back(owner);
}

void Bastion::Release(const void* owner) { std::erase(holds_, owner); }

bool Bastion::IsHeldBy(const void* owner) const noexcept {
    return std::find(holds_.begin(), holds_.end(), owner) != holds_.end();
}

BastionMans* Bastion::GetMans() const noexcept { return mans.get(); }

platform::Transform* Bastion::GetTrajectory() const noexcept {
    Trajectory* arc = trajectory.get();
    return arc ? &arc->transform() : nullptr;
}

bool Bastion::Locker() const {
    return !holds_.empty() || Template::Managers::BattleInputHold::IsHeld();
}

Bastion* Bastion::PlayerSide() {
    auto* level = Template::Managers::GameManager::CurrentLevel.get();
    // A level side that is not a Bastion gives null, just as a missing level does.
    return level ? Of(level->Player()) : nullptr;
}

Bastion* Bastion::EnemySide() {
    auto* level = Template::Managers::GameManager::CurrentLevel.get();
    return level ? Of(level->Enemy()) : nullptr;
}

void Bastion::PlayDance() {
    BastionMans* m = mans.get();
    if (!m) return;
    // The routine runs on the unit's own animation, so it ends with the unit.
    for (const auto& ref : m->Arrowmans)
        if (Arrowman* man = ref.get())
            if (auto* anim = man->gameObject().GetComponentInChildren<ManAnimation>(true);
                anim && anim->gameObject().activeInHierarchy())
                anim->StartCoroutine(anim->OnStartAim(5));
}

void Bastion::InitArmy() {
    if (BastionMans* m = mans.get()) m->Init();
}

void Bastion::Init() {
    IsThrowed = false;
    if (Trajectory* arc = trajectory.get()) arc->Hide();
    // OnArrowEnd returns at once while isNextTurn is set, so without this reset the side's next
    // volley would end without passing the turn.
    if (BastionMans* m = mans.get()) m->isNextTurn = false;
}

}  // namespace Keldrath_Game::Gameplay
