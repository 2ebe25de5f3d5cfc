#include "battle/bastion/enemy_bastion.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

namespace {

bool NoneLeft(const std::vector<platform::Ref<Arrowman>>& list) {
    for (const auto& m : list)
        if (m) return false;
    return true;
}

}  // namespace

bool Enemy_Bastion::IsLevelEnd() const {
    const BastionMans* m = mans.get();
    if (!m) return false;
    return NoneLeft(m->Arrowmans) && (!needToKillAdditional || NoneLeft(m->additionalMans));
}

void Enemy_Bastion::CheckFinal() {
    if (!IsLevelEnd()) return;
    platform::DelayOptions options;
    options.fixedStep = true;
    options.link = &gameObject();
    platform::Ref<Enemy_Bastion> self(this);
    world().Delay(
        0.5f,
        [self, options] {
            if (!self) return;
            if (auto* level = Template::Managers::GameManager::CurrentLevel.get()) level->OnChangeTurn.Raise();
            if (!self) return;
            self->world().Delay(
                0.5f,
                [self] {
                    if (!self || !self->IsLevelEnd()) return;
                    if (auto* screens = Template::Managers::UIManager::Instance.get())
                        screens->Win();
                    else
                        Template::Managers::GameManager::OnLevelEnd(true);  // a scene without screens still ends
                    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
                        if (Bastion* player = level->Player()) player->PlayDance();
                },
                options);
        },
        options);
}

}  // namespace Keldrath_Game::Gameplay
