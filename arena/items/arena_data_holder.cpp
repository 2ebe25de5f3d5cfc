/*
 * Gives a fighter's base health and the damage factor of a collider, each with a fallback when
 * nothing is set.
 */
#include "arena/items/arena_data_holder.h"

#include <algorithm>

#include "battle/units/arrowman_data.h"
#include "platform/core/game_object.h"

bool ArenaDataHolder::BodyModifiers::HasCollider(const platform::Collider* c) const {
    // The null test keeps an empty ref in the list from matching a null collider.
    return c && std::any_of(collider.begin(), collider.end(), [c](const auto& ref) { return ref.get() == c; });
}

float ArenaDataHolder::Health() const {
    // Exactly 0 means unset: a stored 50 wins over the unit data.
    if (health != 0) return health;
    const auto* unit = gameObject().GetComponent<Keldrath_Game::Gameplay::ArrowmanData>();
    return unit ? unit->Health() : 0;
}

float ArenaDataHolder::GetModifyByCollider(const platform::Collider* c) const {
    for (const BodyModifiers& entry : bodyModifiersArray)
        if (entry.HasCollider(c)) return entry.Modify();
    return 1;
}
