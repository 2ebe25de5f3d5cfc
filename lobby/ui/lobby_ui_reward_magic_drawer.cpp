/*
 * Plays a reward card in and out. Show resets the holder that Hide shrinks, fills in the weapon's
 * icon and name, and grows the text and then the button; Hide shrinks the holder and disables the
 * component when that is done.
 */
#include "lobby/ui/lobby_ui_reward_magic_drawer.h"

#include "framework/config/super_weapon_object.h"
#include "framework/localization/localization_manager.h"
#include "lobby/data/progression_reward.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Lobby {

void Lobby_UIRewardMagicDrawer::Show(const ProgressionReward& reward) {
    platform::Transform* holder = transform().parent();
    // Hide leaves the parent at scale zero, so without this a second Show would stay invisible.
    if (holder) holder->SetLocalScale(platform::Vector3::One());
    SetEnabled(true);
    gameObject().SetActive(true);
    if (animator) animator->Play("Start");
    const auto& weapon = reward.superWeaponManager;
    if (image && weapon) image->sprite = weapon->Icon();
    if (platform::Text* label = text.get()) {
        label->transform().SetLocalScale(platform::Vector3::Zero());
        platform::Tween::Scale(label->transform(), 1.0f, 0.5f).SetLink(label->gameObject());
        // A weapon name without a translation is shown as it is.
        if (weapon)
            label->SetText(Localization::LocalizationManager::Word(weapon->WeaponName()).value_or(weapon->WeaponName()));
    }
    if (platform::Transform* b = button.get()) {
        b->gameObject().SetActive(true);
        b->SetLocalScale(platform::Vector3::Zero());
        // The button starts growing after 1 second and has its full size 1.5 seconds after Show,
        // later than the text at 0.5.
        platform::Tween::Scale(*b, 1.0f, 0.5f).SetDelay(1).SetLink(b->gameObject());
    }
}

void Lobby_UIRewardMagicDrawer::Hide() {
    platform::Transform* holder = transform().parent();
    // With no parent to shrink, the card is disabled at once.
    if (!holder) {
        SetEnabled(false);
        return;
    }
    platform::Tween::Scale(*holder, 0.0f, 0.2f)
        .SetLink(holder->gameObject())
        .OnComplete([self = platform::Ref<Lobby_UIRewardMagicDrawer>(this)] {
            // The card may be destroyed during the 0.2 seconds of shrinking.
            if (self) self->SetEnabled(false);
        });
}

}  // namespace Lobby
