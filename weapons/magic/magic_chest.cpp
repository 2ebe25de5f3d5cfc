#include "weapons/magic/magic_chest.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace MagicChestLib {

void MagicChest::Execute() {
    opened = true;
    if (platform::GameObject* a = animation.get()) a->SetActive(true);
    if (platform::GameObject* p = particles.get()) p->SetActive(true);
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

void MagicChestManager::Start() {
    Gameplay::BastionMans* mans = EnemyMans();
    if (!mans) return;
    for (const auto& chest : magicChests)
        if (chest)
            if (auto* man = chest->GetComponent<Gameplay::Arrowman>()) mans->additionalMans.emplace_back(man);
}

void MagicChestManager::ExecuteChest(MagicChestLib::MagicChest* chest) {
    auto it = std::find_if(magicChests.begin(), magicChests.end(),
                           [chest](const platform::Ref<MagicChestLib::MagicChest>& c) { return c.get() == chest; });
    if (!chest || it == magicChests.end()) return;
    magicChests.erase(it);
    chest->Execute();
    OnChestOpened.Raise(chest);
    platform::Ref<Gameplay::Arrowman> man(chest->GetComponent<Gameplay::Arrowman>());
    platform::DelayOptions options;
    options.link = &gameObject();
    world().Delay(
        chest->openDelay + 2.5f,
        [man] {
            Gameplay::BastionMans* mans = EnemyMans();
            if (!mans) return;
            std::erase_if(mans->additionalMans,
                          [&](const platform::Ref<Gameplay::Arrowman>& m) { return !m || m == man; });
            if (Gameplay::Bastion* b = mans->GetBastion()) b->CheckFinal();
        },
        options);
}

}  // namespace Keldrath_Game
