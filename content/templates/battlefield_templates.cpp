/*
 * Assembles two battlefield objects in code: a breakable building of stacked box parts, and a
 * balloon that carries a rider. Both builders take a root object, hang children and physics
 * components under it, then add the gameplay component (Destroyable or Baloon) and hand it the
 * parts already made. The rider comes from a template looked up by name, so that template has to
 * be registered before the balloon is built, or the basket stays empty.
 */
#include "content/templates/battlefield_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/baloon.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "content/templates/battle_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/core/object_template.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace content {

// The layer count must not be negative, since it is cast to an unsigned size for the vector. Zero
// columns or rows give layers with no parts in them.
Keldrath_Game::Destroyable& BuildBuilding(platform::GameObject& root, const BuildingShape& shape) {
    platform::World& world = root.world();
    // Made on the first call and shared by every building from then on, so a change to this
    // material shows on all of them.
    static const auto stone = [] {
        auto m = std::make_shared<platform::Material>("Standard", "Stone");
        m->SetColor({0.55f, 0.5f, 0.45f, 1});
        return m;
    }();
    std::vector<Keldrath_Game::DestroyableLayers> layers(static_cast<std::size_t>(shape.layers));
    const platform::Vector3 s = shape.partSize;
    for (int l = 0; l < shape.layers; ++l) {
        // Layer 0 is the top one. With 3 layers of height 2 the part centres lie at 5, 3 and 1, so
        // the lowest part rests on the root's origin.
        const float y = (static_cast<float>(shape.layers - 1 - l) + 0.5f) * s.y;
        for (int c = 0; c < shape.columns; ++c)
            for (int r = 0; r < shape.rows; ++r) {
                platform::GameObject& part =
                    world.CreateObject("Part " + std::to_string(l) + "." + std::to_string(c) + "." + std::to_string(r),
                                       &root.transform());
                // Centres the grid on the root: 3 columns of width 2 stand at -2, 0 and 2, and 2
                // columns at -1 and 1.
                part.transform().SetLocalPosition({(static_cast<float>(c) - static_cast<float>(shape.columns - 1) / 2) * s.x, y,
                                                   (static_cast<float>(r) - static_cast<float>(shape.rows - 1) / 2) * s.z});
                part.AddComponent<platform::BoxCollider>()->SetSize(s);
                auto* rb = part.AddComponent<platform::Rigidbody>();
                // A kinematic body ignores gravity and pushes, so the stack holds until a part is
                // set loose.
                rb->SetIsKinematic(true);
                rb->SetMass(2);
                part.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(stone);
                layers[static_cast<std::size_t>(l)].rigidbodies.emplace_back(rb);
            }
    }
    auto* building = root.AddComponent<Keldrath_Game::Destroyable>();
    building->SetLayers(std::move(layers));
    if (shape.wholeMesh) {
        platform::GameObject& whole = world.CreateObject("FullMesh", &root.transform());
        whole.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(stone);
        building->fullMesh = &whole;
    }
    return *building;
}

Keldrath_Game::Baloon& BuildBalloon(platform::GameObject& root, const std::string& riderTemplate) {
    platform::World& world = root.world();
    const int layer = platform::LayerMask::NameToLayer("Enemie");
    auto* body = root.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(3);
    auto* envelopeCollider = root.AddComponent<platform::SphereCollider>();
    envelopeCollider->SetRadius(1.2f);
    platform::GameObject& envelope = world.CreateObject("Envelope", &root.transform());
    auto* skin = envelope.AddComponent<platform::SkinnedMeshRenderer>();
    skin->blendShapeNames = {"Deflate"};
    platform::GameObject& basket = world.CreateObject("Basket", &root.transform());
    // The basket's box is 0.4 high and centred at -4.4, so it spans -4.6 to -4.2.
    basket.transform().SetLocalPosition({0, -kBasketDepth + 0.2f, 0});
    auto* basketCollider = basket.AddComponent<platform::BoxCollider>();
    basketCollider->SetSize({1.2f, 0.4f, 1.2f});
    // The rider stands in the basket, his head clear of the envelope.
    if (const platform::ObjectTemplate* tmpl = world.templates().Find(riderTemplate)) {
        platform::GameObject& rider = world.Instantiate(*tmpl, &root.transform());
        rider.name = "Rider";
        // This puts the rider's origin at -3.2 and his feet, one unit lower, on the basket's top
        // at -4.2.
        rider.transform().SetLocalPosition({0, -kBasketDepth + 0.4f + kUnitOriginHeight, 0});
        // The basket falls with him: he dies at the landing, not when it drops.
        if (auto* man = rider.GetComponent<Keldrath_Game::Gameplay::Arrowman>()) man->floorRadius = 0;
    }
    platform::GameObject& particles = world.CreateObject("Burst", &root.transform());
    particles.SetActive(false);
    // Runs after the rider, basket and burst are in place, because a child added later would keep
    // its own layer.
    SetLayerRecursively(root, layer);
    auto* balloon = root.AddComponent<Keldrath_Game::Baloon>();
    balloon->body = body;
    balloon->baloon = skin;
    balloon->solidColliders = {envelopeCollider, basketCollider};
    balloon->particles = &particles;
    return *balloon;
}

}  // namespace content
