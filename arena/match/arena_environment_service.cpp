/*
 * Sets up the surroundings of the match and puts the world's look back afterwards. Init switches
 * one random environment on, moves the scene's two spawn points to places of it and applies its
 * look to the world's render settings; a debug choice can replace the random one before the look
 * is applied. Activate records the environment in use, and the look is taken from that record.
 * OnDestroy restores the settings kept by the first Apply.
 */
#include "arena/match/arena_environment_service.h"

#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"

namespace Arena {

void ArenaEnvironmentService::Init() {
    platform::Random& random = world().random();
    // All go off first, so an environment saved active in the scene does not stay on beside the
    // picked one.
    for (auto& e : environmentDatas)
        if (e) e->gameObject().SetActive(false);
    if (!environmentDatas.empty()) {
        ArenaEnvironmentData* picked =
            environmentDatas[static_cast<std::size_t>(random.Range(0, static_cast<int>(environmentDatas.size())))].get();
        if (picked) {
            Activate(*picked);
            Place(playerSpawnPoint.get(), picked->PlayerSpawnPoint(random));
            Place(enemySpawnPoint.get(), picked->EnemySpawnPoint(random));
        }
    }
    // The random pick has already run, so its draws are taken from the world's generator in debug
    // too.
    if (isDebug && debugEnviromnent) {
        for (auto& e : environmentDatas)
            if (e) e->gameObject().SetActive(false);
        ArenaEnvironmentData& debug = *debugEnviromnent;
        Activate(debug);
        // An id of -1 means a random point; another is looked up in the list, and one outside it
        // leaves the spawn point where it was, with an error logged.
        Place(playerSpawnPoint.get(), debugPlayerSpawnID == -1 ? debug.PlayerSpawnPoint(random)
                                                               : debug.GetPlayerSpawnByID(debugPlayerSpawnID));
        Place(enemySpawnPoint.get(), debugEnemySpawnID == -1 ? debug.EnemySpawnPoint(random)
                                                             : debug.GetEnemySpawnByID(debugEnemySpawnID));
    }
    if (ArenaEnvironmentData* target = targetEnvironment_.get())
        Apply(target->options);
    else
        Print::LogError("ArenaEnvironmentService: no environment to hold the match");
}

void ArenaEnvironmentService::Activate(ArenaEnvironmentData& environment) {
    environment.gameObject().SetActive(true);
    targetEnvironment_ = platform::Ref<ArenaEnvironmentData>(&environment);
}

void ArenaEnvironmentService::Place(platform::Transform* point, platform::Transform* at) {
    if (!point) return;
    if (!at) {
        Print::LogError("ArenaEnvironmentService: an environment without that spawn point");
        return;
    }
    point->SetPosition(at->position());
    point->SetRotation(at->rotation());
}

void ArenaEnvironmentService::Apply(const ArenaEnvironmentOptions& options) {
    auto& look = world().Module<platform::RenderSettings>();
    // Kept on the first call only: a second one would store the arena's own look as the one to
    // restore.
    if (!applied_) {
        kept_ = {look.ambientSkyColor, look.ambientEquatorColor, look.ambientGroundColor,
                 look.fog,             look.fogColor,            look.fogDensity};
        applied_ = true;
    }
    look.ambientSkyColor = options.skyColor;
    look.ambientEquatorColor = options.equatorColor;
    look.ambientGroundColor = options.groundColor;
    look.fog = options.fog;
    look.fogColor = options.fogColor;
    look.fogDensity = options.fogDensity;
}

void ArenaEnvironmentService::OnDestroy() {
    // The world's look outlives the scene: the level after must not inherit the arena's.
    if (!applied_) return;
    auto& look = world().Module<platform::RenderSettings>();
    look.ambientSkyColor = kept_.skyColor;
    look.ambientEquatorColor = kept_.equatorColor;
    look.ambientGroundColor = kept_.groundColor;
    look.fog = kept_.fog;
    look.fogColor = kept_.fogColor;
    look.fogDensity = kept_.fogDensity;
}

}  // namespace Arena
