/*
 * Looks up an environment's spawn points, by index or at random; a null result means there is no
 * point to use.
 */
#include "arena/match/arena_environment_data.h"

#include "platform/core/random.h"
#include "platform/core/transform.h"

namespace Arena {

namespace {

platform::Transform* At(const std::vector<platform::Ref<platform::Transform>>& list, int i) {
    // Checked while the index is still signed: a negative one cast to size_t would become a huge
    // one.
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

platform::Transform* AnyOf(const std::vector<platform::Ref<platform::Transform>>& list, platform::Random& random) {
    // An empty list returns before the draw, so it takes nothing from the generator.
    if (list.empty()) return nullptr;
    return At(list, random.Range(0, static_cast<int>(list.size())));
}

}  // namespace

platform::Transform* ArenaEnvironmentData::PlayerSpawnPoint(platform::Random& random) const {
    return AnyOf(playerSpawnPoint, random);
}

platform::Transform* ArenaEnvironmentData::EnemySpawnPoint(platform::Random& random) const {
    return AnyOf(enemySpawnPoint, random);
}

platform::Transform* ArenaEnvironmentData::GetPlayerSpawnByID(int i) const { return At(playerSpawnPoint, i); }

platform::Transform* ArenaEnvironmentData::GetEnemySpawnByID(int i) const { return At(enemySpawnPoint, i); }

}  // namespace Arena
