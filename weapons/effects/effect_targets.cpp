/*
 * Finds the units, sides and bodies that weapon effects act on. The side lookups build on one
 * another, from the current level to a bastion to its units, and a null at one step passes through
 * to the caller. The torso lookups work from a single unit and need no level. Nothing is cached,
 * so each call reflects the state at that moment.
 */
#include "weapons/effects/effect_targets.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

namespace Keldrath_Game::SuperWeapons::Effects {

using Template::Managers::GameManager;

Gameplay::Bastion* PlayerBastion() { return GameManager::CurrentLevel ? Gameplay::Bastion::PlayerSide() : nullptr; }
Gameplay::Bastion* EnemyBastion() { return GameManager::CurrentLevel ? Gameplay::Bastion::EnemySide() : nullptr; }

Gameplay::BastionMans* PlayerMans() {
    Gameplay::Bastion* b = PlayerBastion();
    return b ? b->GetMans() : nullptr;
}

Gameplay::BastionMans* EnemyMans() {
    Gameplay::Bastion* b = EnemyBastion();
    return b ? b->GetMans() : nullptr;
}

bool IsPlayersTurn() {
    auto* level = GameManager::CurrentLevel.get();
    // False outside a level too, so a false result does not prove that it is the enemy's turn.
    return level && level->turn == Template::Managers::LevelManager::Turn::Player;
}

void PlayAt(platform::ParticleSystem* effect, const platform::Vector3& at) {
    if (!effect) return;
    // The effect is moved before it plays, so its first particles appear at the new place.
    effect->transform().SetPosition(at);
    effect->Play(true);
}

// The copy holds plain pointers, so it suits immediate use and should not be kept across frames.
// It is empty when there is no enemy side.
std::vector<Gameplay::Arrowman*> LivingEnemies() {
    std::vector<Gameplay::Arrowman*> list;
    if (Gameplay::BastionMans* mans = EnemyMans())
        for (const auto& ref : mans->Arrowmans)
            if (Gameplay::Arrowman* man = ref.get(); man && !man->IsDead()) list.push_back(man);
    return list;
}

bool IsEnemyUnit(const Gameplay::Arrowman& man) {
    // Asks the unit's own group rather than searching the enemy list, so a unit already taken out
    // of that list is still recognised. A null bastion gives false.
    Gameplay::BastionMans* mans = man.mans.get();
    return mans && dynamic_cast<Gameplay::Enemy_Bastion*>(mans->GetBastion());
}

platform::Rigidbody* TorsoBody(const Gameplay::Arrowman& man) {
    if (auto* bones = man.GetComponent<BonesData>())
        if (platform::Transform* torso = bones->Plevis())
            if (auto* body = torso->gameObject().GetComponent<platform::Rigidbody>()) return body;
    // Reached also when the torso bone exists but carries no rigidbody. Parts without a body are
    // passed over until one has it.
    if (RagdollHelper* ragdoll = man.GetRagdollHelper())
        for (const auto& part : ragdoll->parts)
            if (platform::Rigidbody* body = part.rb.get()) return body;
    return nullptr;
}

platform::Transform* TorsoBone(const Gameplay::Arrowman& man) {
    // Never returns null: a unit without any body gives its own transform.
    if (platform::Rigidbody* body = TorsoBody(man)) return &body->transform();
    return &man.transform();
}

}  // namespace Keldrath_Game::SuperWeapons::Effects
