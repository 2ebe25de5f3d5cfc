/*
 * Pops the dome in with a tween when it is created and, on each LateUpdate, frees whatever was
 * parented under it and mirrors the arrow each holder carries.
 */
#include "weapons/shield/weapon_shield_arrows.h"

#include <vector>

#include "battle/projectiles/arrow.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::SuperWeapons {

void WeaponShieldArrows::Awake() {
    platform::Transform& t = transform();
    t.SetLocalScale(platform::Vector3::Zero());
    platform::Tween::Sequence()
        .AppendInterval(0.5f)
        .Append(platform::Tween::Scale(t, 1.0f, 0.5f))
        .Append(platform::Tween::PunchScale(t, platform::Vector3::One() * 0.2f, 0.5f, 10, 1))
        .SetLink(gameObject());
}

void WeaponShieldArrows::LateUpdate() {
    platform::Transform& self = transform();
    if (self.childCount() == 0) return;
    std::vector<platform::Ref<platform::Transform>> holders;
    // The children are listed before the first one is detached: SetParent(nullptr) shrinks
    // childCount and shifts the indices, so with A, B and C a direct loop by index would pass over
    // B.
    for (int i = 0; i < self.childCount(); ++i) holders.emplace_back(&self.GetChild(i));
    for (const auto& h : holders) {
        platform::Transform* holder = h.get();
        if (!holder) continue;
        holder->SetParent(nullptr, true);
        if (holder->childCount() == 0) continue;
        if (auto* arrow = holder->gameObject().GetComponentInChildren<Gameplay::Arrow>(true)) arrow->ArrowMirror();
    }
}

}  // namespace Keldrath_Game::SuperWeapons
