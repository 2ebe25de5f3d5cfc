/*
 * Opens magic chests and does the bookkeeping around it. A hit reaches ExecuteChest, which unlists
 * the chest, starts its timed opening, grants the cards and raises the event that other code can
 * animate from. Each chest's unit also sits among the enemy's additional men, and is removed after
 * a delay so that the enemy's defeat check can pass.
 */
#include "weapons/magic/magic_chest.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "weapons/magic/magic_manager.h"

namespace MagicChestLib {

void MagicChest::Execute() {
    opened = true;
    platform::Ref<MagicChest> self(this);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    world().Delay(
        std::max(0.0f, openDelay - 0.5f),
        [self] {
            if (!self) return;
            if (platform::Animation* a = self->animation.get()) a->Play();
            if (platform::ParticleSystem* p = self->particles.get()) p->Play();
            audioManager::PlayFxAudioStatic(audioManager::FxType::magicChestOpen);
            platform::DelayOptions later;
            later.realTime = true;
            later.link = &self->gameObject();
            self->world().Delay(
                5,
                [self] {
                    if (!self) return;
                    platform::Ref<platform::GameObject> object(&self->gameObject());
                    platform::Tween::Scale(self->transform(), 0, 1).SetLink(self->gameObject()).OnComplete([object] {
                        if (object) object->SetActive(false);
                    });
                },
                later);
        },
        options);
}

}  // namespace MagicChestLib

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(MagicChestManager) { MagicChestManager::Instance = nullptr; }

namespace {

Gameplay::BastionMans* EnemyMans() {
    auto* level = Template::Managers::GameManager::CurrentLevel.get();
    Gameplay::Bastion* enemy = level ? Keldrath_Game::Gameplay::Bastion::Of(level->Enemy()) : nullptr;
    return enemy ? enemy->GetMans() : nullptr;
}

}  // namespace

void MagicChestManager::Awake() {
    Instance = this;
    platform::Ref<MagicChestManager> self(this);
    // The returned handle is kept because OnDestroy needs it to remove this check.
    demoCheck_ = Gameplay::BattleHooks::AddDemoCheck([self] { return self && self->IsOnDemo(); });
}

void MagicChestManager::OnDestroy() { Gameplay::BattleHooks::RemoveDemoCheck(demoCheck_); }

// Counts overlapping demos: with two running, the first to finish leaves one share and IsOnDemo
// stays true. The floor at zero keeps a surplus clear from cancelling the next demo's share.
void MagicChestManager::SetDemo(bool state) noexcept { demoShares_ = std::max(0, demoShares_ + (state ? 1 : -1)); }

// A chest without an Arrowman component is not added as a target.
void MagicChestManager::Start() {
    Gameplay::BastionMans* mans = EnemyMans();
    if (!mans) return;
    for (const auto& chest : magicChests)
        if (chest)
            if (auto* man = chest->GetComponent<Gameplay::Arrowman>()) mans->additionalMans.emplace_back(man);
}

void MagicChestManager::AddMagicChest(MagicChestLib::MagicChest* chest) {
    if (!chest) return;
    const bool listed = std::any_of(magicChests.begin(), magicChests.end(),
                                    [chest](const auto& c) { return c.get() == chest; });
    if (!listed) magicChests.emplace_back(chest);
}

// Rebuilds the list from the children, inactive ones included, so chests added from elsewhere are
// dropped.
void MagicChestManager::ReloadMagicChestsList() {
    magicChests.clear();
    for (auto* chest : gameObject().GetComponentsInChildren<MagicChestLib::MagicChest>(true))
        magicChests.emplace_back(chest);
}

void MagicChestManager::ExecuteChest(MagicChestLib::MagicChest* chest) {
    auto it = std::find_if(magicChests.begin(), magicChests.end(),
                           [chest](const platform::Ref<MagicChestLib::MagicChest>& c) { return c.get() == chest; });
    // Null is tested separately because a null argument would match an emptied Ref in the list.
    if (!chest || it == magicChests.end()) return;
    // Unlisted before anything else happens, so a second arrow on the same chest finds nothing and
    // grants no more cards.
    magicChests.erase(it);
    chest->Execute();
    // The false leaves the displayed count behind the stored one, to be raised separately through
    // AddCardVisuals.
    MagicManager::AddCard(chest->cardsCount, false);
    OnOpenedChest(*chest);
    OnChestOpened.Raise(chest);
}

// With openDelay 2 the unit stops counting at 4.5 s, while the opened chest is still standing.
void MagicChestManager::OnOpenedChest(MagicChestLib::MagicChest& chest) {
    platform::Ref<Gameplay::Arrowman> man(chest.GetComponent<Gameplay::Arrowman>());
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    world().Delay(
        chest.openDelay + 2.5f,
        [man] {
            Gameplay::BastionMans* mans = EnemyMans();
            if (!mans) return;
            // Must come before CheckFinal, which would otherwise run with the opened chest's unit
            // still listed. Emptied Refs are swept out too.
            std::erase_if(mans->additionalMans,
                          [&](const platform::Ref<Gameplay::Arrowman>& m) { return !m || m == man; });
            if (Gameplay::Bastion* b = mans->GetBastion()) b->CheckFinal();
        },
        options);
}

}  // namespace Keldrath_Game
