/*
 * Applies state to the scene objects of one map region: its land mesh, boss, level line and war
 * fog label. Init has to come before ActivateRegion, because it records the line position from
 * which the latter works. GetRegionPoints fills the list that ActivateRegion walks. Refs are
 * checked before use, so a region without a boss or label is simply left with less to update.
 */
#include "world_map/regions/region_serialize.h"

#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "world_map/figures/map_boss.h"
#include "world_map/manager/map_manager.h"
#include "world_map/regions/map_region.h"

void regionSerialize::Init(platform::Camera* camera, int number, mapManager& manager) {
    if (platform::GameObject* line = levelLineObj.get()) {
        // Must be read while the line is at its raised height: after ActivateRegion(false) it
        // would record a start 2 units too low.
        startLinePosition = line->transform().position();
    } else {
        Print::LogError("mapManager: region " + regionName + " has no level line");
    }
    if (mapRegion* land = myMapRegion.get()) land->Init(number, regionMesh.get(), manager);
    if (mapBoss* b = boss.get()) b->Init(camera);
    if (platform::Transform* label = warFogRegionName.get()) label->gameObject().SetActive(false);
}

// The boss shows only while the region is inactive. The line is placed from the recorded start,
// not from where it is now, so repeated calls do not sink it further: a start y of 5 gives 3 when
// inactive and 5 when active.
void regionSerialize::ActivateRegion(bool active) const {
    if (mapBoss* b = boss.get()) b->gameObject().SetActive(!active);
    if (platform::GameObject* line = levelLineObj.get())
        line->transform().SetPosition(startLinePosition - platform::Vector3{0, active ? 0.0f : 2.0f, 0});
    for (const pointSerialize& p : regionPoints) p.ActivatePoint(active);
}

void regionSerialize::SetColorRegion(const platform::Color& color) const {
    if (platform::Renderer* mesh = regionMesh.get())
        if (platform::Material* m = mesh->material()) m->SetColor(color);
}

void regionSerialize::SetWarFog(const platform::Color& color, const std::shared_ptr<platform::Material>& bossMaterial) const {
    SetColorRegion(color);
    if (mapBoss* b = boss.get()) b->SetAllMeshesColor(bossMaterial);
    if (platform::Transform* label = warFogRegionName.get()) label->gameObject().SetActive(true);
}

// Clears first, so a region without land or without a "Points" child ends with an empty list, not
// with old points.
void regionSerialize::GetRegionPoints() {
    regionPoints.clear();
    mapRegion* land = myMapRegion.get();
    if (!land) return;
    platform::Transform* points = nullptr;
    for (platform::Transform* child : land->transform().children())
        if (child->gameObject().name == "Points") {
            points = child;
            break;
        }
    if (!points) return;
    for (platform::Transform* child : points->children()) {
        // A child without children of its own still becomes a point, with a null pivot.
        platform::Transform* pivot = child->childCount() > 0 ? &child->GetChild(0) : nullptr;
        regionPoints.emplace_back(pivot, &child->gameObject());
    }
}
