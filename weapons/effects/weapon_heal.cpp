/*
 * Walks the player's army once in list order, giving each living archer the next effect slot until
 * the slots run out, then plays one sound.
 */
#include "weapons/effects/weapon_heal.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

void WeaponHeal::Start() {
    std::size_t healed = 0;
    if (Gameplay::BastionMans* mans = Effects::PlayerMans())
        for (const auto& ref : mans->Arrowmans) {
            if (healed >= particles.size()) break;
            Gameplay::Arrowman* man = ref.get();
            if (!man || man->IsDead()) continue;
            if (platform::Transform* effect = particles[healed].get()) {
                effect->SetPosition(man->transform().position());
                effect->gameObject().SetActive(true);
            }
            // Counted even when the slot's effect is gone, so the archer is still healed and the
            // next one takes the next slot. With three slots and five living archers, the first
            // three are healed.
            ++healed;
            if (Gameplay::ArrowmanData* data = man->GetData()) {
                data->ReturnHealth();
                data->ReturnAllWear();
            }
        }
    audioManager::PlayFxAudioStatic(audioManager::FxType::heal);
}

}  // namespace Keldrath_Game::SuperWeapons
