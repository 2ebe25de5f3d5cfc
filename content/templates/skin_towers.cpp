#include "content/templates/skin_towers.h"

#include <memory>
#include <string>

#include "content/paint.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace content {

namespace {

struct TowerLook {
    const char* kind;
    platform::Color wall;
    platform::Color roof;
    // The body's footprint and height; the roof sits on top.
    float width;
    float height;
};

// Names are the skin assets' template names: "BastionTower <kind>",
// "HeroPodium <kind>" and "BoardPodium <kind> <stage>".
constexpr TowerLook kTowers[] = {
    {"Stone", {0.55f, 0.52f, 0.48f, 1}, {0.45f, 0.2f, 0.15f, 1}, 4, 9},
    {"Wood", {0.55f, 0.38f, 0.2f, 1}, {0.3f, 0.45f, 0.2f, 1}, 3.5f, 8},
    {"Laser", {0.3f, 0.35f, 0.45f, 1}, {0.2f, 0.8f, 1, 1}, 3.5f, 11},
    {"Ice", {0.75f, 0.9f, 1, 1}, {0.9f, 0.95f, 1, 1}, 4, 10},
    {"Gold", {0.85f, 0.7f, 0.25f, 1}, {0.6f, 0.1f, 0.1f, 1}, 4.5f, 10},
};

// The board's stages in cells (from the first cell): x to 2, 3, 3 and z to 1, 1, 2.
constexpr float kStageCells[][2] = {{2, 1}, {3, 1}, {3, 2}};
constexpr float kCell = 1.5f;
// The board root stands one unit above the floor's top.
constexpr float kFloorBelowRoot = 1;

platform::GameObject& Part(platform::GameObject& parent, const std::string& name, platform::Vector3 at,
                           platform::Vector3 scale, const std::shared_ptr<platform::Material>& paint) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(paint);
    return o;
}

void BuildTower(platform::GameObject& root, const TowerLook& look) {
    const std::string kind = look.kind;
    auto wall = Paint("Tower " + kind, look.wall);
    auto roof = Paint("Roof " + kind, look.roof);
    Part(root, "Body", {0, look.height / 2, 0}, {look.width, look.height, look.width}, wall);
    Part(root, "Roof", {0, look.height + 1, 0}, {look.width + 0.6f, 2, look.width + 0.6f}, roof);
    // One solid box over body and roof: what a thrown stone must pass through.
    platform::GameObject& hull = root.world().CreateObject("Tower Collider", &root.transform());
    auto* box = hull.AddComponent<platform::BoxCollider>();
    box->SetCenter({0, (look.height + 2) / 2, 0});
    box->SetSize({look.width, look.height + 2, look.width});
}

void BuildPodium(platform::GameObject& root, const TowerLook& look, int stage) {
    const float cellsX = kStageCells[stage][0];
    const float cellsZ = kStageCells[stage][1];
    // A slab on the floor under the stage's cells, a cell's margin around them.
    Part(root, "Slab", {cellsX * kCell / 2, 0.05f - kFloorBelowRoot, cellsZ * kCell / 2},
         {(cellsX + 1) * kCell, 0.1f, (cellsZ + 1) * kCell}, Paint(std::string("Podium ") + look.kind, look.wall));
}

// Under the hero beside the board, on the floor.
void BuildHeroPodium(platform::GameObject& root, const TowerLook& look) {
    Part(root, "Slab", {0, 0.05f - kFloorBelowRoot, 0}, {2, 0.1f, 2}, Paint(std::string("Hero podium ") + look.kind, look.roof));
}

}  // namespace

void RegisterSkinTowers(platform::World& world) {
    for (const TowerLook& look : kTowers) {
        const std::string tower = std::string("BastionTower ") + look.kind;
        if (!world.templates().Find(tower))
            world.templates().Register(tower, [&look](platform::GameObject& root) { BuildTower(root, look); });
        const std::string hero = std::string("HeroPodium ") + look.kind;
        if (!world.templates().Find(hero))
            world.templates().Register(hero, [&look](platform::GameObject& root) { BuildHeroPodium(root, look); });
        for (int stage = 0; stage < static_cast<int>(std::size(kStageCells)); ++stage) {
            const std::string podium = std::string("BoardPodium ") + look.kind + " " + std::to_string(stage + 1);
            if (!world.templates().Find(podium))
                world.templates().Register(podium,
                                           [&look, stage](platform::GameObject& root) { BuildPodium(root, look, stage); });
        }
    }
}

}  // namespace content
