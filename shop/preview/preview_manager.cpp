/*
 * Directs a preview scene and lends the world its look for as long as the manager lives. Awake
 * saves the world's settings in the static globalFog and applies localFog; OnDestroy applies the
 * saved record again. In between, the animation's cues call TowerKill and ExplodeBombs, which skip
 * empty references.
 */
#include "shop/preview/preview_manager.h"

#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

KELDRATH_STATIC_RESET(PreviewManager) {
    Preview::PreviewManager::Instance = nullptr;
    Preview::PreviewManager::globalFog = {};
}

namespace Preview {

// The record is filled by position, so the values must follow the field order of LocalFog.
PreviewManager::LocalFog PreviewManager::Read(platform::World& world) {
    const auto& render = world.Module<platform::RenderSettings>();
    return {{render.fogStartDistance, render.fogEndDistance}, render.fogColor, render.ambientSkyColor, render.fogMode,
            world.time().timeScale};
}

void PreviewManager::Apply(platform::World& world, const LocalFog& fog) {
    auto& render = world.Module<platform::RenderSettings>();
    render.fogColor = fog.fogColor;
    render.fogStartDistance = fog.fog.x;
    render.fogEndDistance = fog.fog.y;
    render.fogMode = fog.fogMode;
    render.ambientSkyColor = fog.ambientColor;
    world.time().timeScale = fog.timeScale;
}

void PreviewManager::Awake() {
    Instance = this;
    for (auto& unit : arrowmans)
        if (unit) unit->Init();
    // Saving has to precede applying, or OnDestroy would restore the scene's own settings.
    globalFog = Read(world());
    Apply(world(), localFog);
}

void PreviewManager::OnDestroy() {
    // The level or lobby after the preview keeps its own look and pace.
    Apply(world(), globalFog);
    // A newer manager that has already registered itself stays registered.
    if (Instance.get() == this) Instance = nullptr;
}

void PreviewManager::TowerKill() {
    auto& random = world().random();
    for (auto& unit : towerKilled)
        if (unit) {
            // A draw of -10 gives -20 and a draw of 10 gives 20, so x can take either sign; in
            // ExplodeBombs it is at least 40.
            const float x = 2.0f * static_cast<float>(random.Range(-20, 35));
            const float y = 2.0f * static_cast<float>(random.Range(0, 10));
            unit->Death({x, y});
        }
}

void PreviewManager::ExplodeBombs() {
    for (auto& building : destroyables)
        if (building)
            building->Demolish(building->transform().position() + platform::Vector3{1, 1, 1},
                               static_cast<int>(building->Layers().size()));
    auto& random = world().random();
    for (auto& unit : arrowmans)
        if (unit) {
            const float x = 2.0f * static_cast<float>(random.Range(20, 35));
            const float y = 2.0f * static_cast<float>(random.Range(0, 10));
            unit->Death({x, y});
        }
    for (auto& boom : explosions)
        if (boom) {
            boom->SetActive(true);
            // Detached, the blast no longer moves with its former parent, and its rotation is
            // reset afterwards.
            boom->transform().SetParent(nullptr);
            boom->transform().SetRotation(platform::Quaternion::Identity());
        }
}

}  // namespace Preview
