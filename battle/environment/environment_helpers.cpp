/*
 * Collects independent helpers for level scenery: tree draw order, the depth texture permission,
 * collider scaling, object switching and doors. The tree sorter works once in Awake through a
 * material table shared by all sorters; the door types run tweens, and the breakable door a
 * coroutine, when called.
 */
#include "battle/environment/environment_helpers.h"

#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {
KELDRATH_STATIC_RESET(EnviromentObjects) { EnviromentObjects::Instance = nullptr; }
}  // namespace Keldrath_Game

std::map<int, std::shared_ptr<platform::Material>>& TreesDepthSorter::Group::materials() {
    static std::map<int, std::shared_ptr<platform::Material>> shared;
    return shared;
}

void TreesDepthSorter::Awake() {
    auto& shared = Group::materials();
    for (Group& g : depthGroups) {
        // The sum is the key: start 3000 with offset 5 and start 3005 with offset 0 both give 3005
        // and share a material. The first group to use a key decides which base material is
        // copied.
        const int key = startRenderQueue + g.queueOffset;
        auto it = shared.find(key);
        if (it == shared.end()) {
            // Works on a copy, so setting the queue leaves the authored base material unchanged.
            auto copy = baseMaterial ? std::make_shared<platform::Material>(*baseMaterial)
                                     : std::make_shared<platform::Material>();
            copy->renderQueue = key;
            it = shared.emplace(key, std::move(copy)).first;
        }
        for (const auto& r : g.renderers)
            if (platform::Renderer* renderer = r.get()) renderer->SetSharedMaterial(it->second);
    }
}

Template::Managers::LevelManager* DepthBufferController::GetLevel() {
    // The level is looked up only while the reference is empty: first the manager's current level,
    // then a search of the world.
    if (!level) {
        level = Template::Managers::GameManager::CurrentLevel.get();
        if (!level) level = world().FindObjectOfType<Template::Managers::LevelManager>(true);
    }
    return level.get();
}

bool DepthBufferController::IsCanEnable() {
    depthBuffer = GetComponent<platform::DepthBufferEnabler>();
    if (!depthBuffer) return true;
    auto* l = GetLevel();
    // Refuses only when a level is found and it has no water; with no level, or no enabler on this
    // object, the answer is yes.
    return !(l && !l->water);
}

void SetColliderScale::SetScale() {
    for (auto* box : gameObject().GetComponentsInChildren<platform::BoxCollider>())
        box->SetSize(box->size() * _scale);
}

void Switch::SwitchState() {
    if (platform::GameObject* o = obj.get()) o->SetActive(!o->activeSelf());
}

void Door::SetKinematic(bool b) {
    if (platform::Rigidbody* body = rb.get()) body->SetIsKinematic(b);
}

void Door::Break() { StartCoroutine(BreakRoutine()); }

platform::Routine Door::BreakRoutine() {
    co_await platform::WaitSeconds(0.5f);
    // The body is fetched again after each wait, because it may be destroyed while the routine is
    // suspended.
    platform::Rigidbody* body = rb.get();
    if (!body) co_return;
    body->AddForce(platform::Vector3::Left() * force, platform::ForceMode::Impulse);
    body->AddRelativeTorque(world().random().InsideUnitSphere() * force, platform::ForceMode::Impulse);
    // The impulses show in the velocity only after a physics step; without this wait the loop
    // could take the door for resting and end at once.
    co_await platform::WaitFixedStep();
    while ((body = rb.get()) && body->velocity().Magnitude() >= 0.01f) co_await platform::NextFrame();
    if (!(body = rb.get())) co_return;
    // Takes the body out of the simulation, so that physics does not work against the sinking
    // tween.
    body->SetIsKinematic(true);
    co_await platform::WaitSeconds(1);
    if (!(body = rb.get())) co_return;
    platform::Tween::MoveY(body->transform(), -5, 5).SetLink(body->gameObject());
    if (auto* own = GetComponent<platform::Collider>()) own->SetEnabled(false);
}

namespace Keldrath_Game::Env {

void DoorOpen::OpenDoor() { platform::Tween::LocalMove(transform(), lastPos, time).SetLink(gameObject()); }

}  // namespace Keldrath_Game::Env

void DoorScale::Open() { platform::Tween::ScaleZ(transform(), static_cast<float>(size), 0.5f); }
