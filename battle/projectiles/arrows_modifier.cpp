/*
 * Picks one trail gradient at random, or returns a default one when none are set.
 */
#include "battle/projectiles/arrows_modifier.h"

#include "framework/utils/boss_gameplay_extensions.h"

platform::Gradient ArrowsModifier::TrailColor() const {
    if (trailColor.empty()) return {};
    return BossGameplay_Extensions::GetRandomItem(trailColor);
}
