/*
 * Picks a launch force that should miss, and shifts the boxes it is drawn from.
 */
#include "battle/bastion/miss.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

platform::Vector2 Miss::SetNextForce(bool isMin) const {
    const platform::Vector2& a = isMin ? MinMissingMinRange : MaxMissingMinRange;
    const platform::Vector2& b = isMin ? MinMissingMaxRange : MaxMissingMaxRange;
    auto& random = platform::World::Current().random();
    // Sorting the corners first lets x values of -20 and -24 give the range -24 to -20.
    const float x = random.Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const float y = random.Range(std::min(a.y, b.y), std::max(a.y, b.y));
    return {x, y};
}

// The boxes move in opposite directions, so a distance of 2 changes their x offset by 4.
void Miss::AddToOptions(float distance) noexcept {
    MinMissingMinRange.x -= distance;
    MinMissingMaxRange.x -= distance;
    MaxMissingMinRange.x += distance;
    MaxMissingMaxRange.x += distance;
}

}  // namespace Keldrath_Game::Gameplay
