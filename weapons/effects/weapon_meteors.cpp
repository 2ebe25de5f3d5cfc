/*
 * Drops a timed series of meteors on the enemy army. One coroutine picks all impact points up
 * front, then goes through the meteors at two-second intervals; each launch traces a ray to find
 * the real landing spot and starts a tween whose completion calls OnEnd. Active and Disactive
 * bracket the run and, like OnEnd, are hooks a derived weapon can override.
 */
#include "weapons/effects/weapon_meteors.h"

#include "battle/bastion/bastion.h"
#include "battle/environment/water.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

namespace {
constexpr int kCandidates = 10;
constexpr float kMeteorInterval = 2;
}  // namespace

void WeaponMeteors::Start() {
    if (Gameplay::Bastion* enemy = Effects::EnemyBastion()) transform().SetPosition(enemy->transform().position());
    StartCoroutine(MeteorRoutine());
}

platform::Routine WeaponMeteors::MeteorRoutine() {
    // Outside the Game stage the routine ends here, before either hook or the demo.
    if (Template::Managers::GameManager::GameStage != Template::Managers::GameStage::Game) co_return;
    Active();
    co_await platform::WaitSeconds(offcetTime);
    const std::vector<platform::Vector3> points = ImpactPoints();
    co_await platform::NextFrame();
    const platform::Vector3 centre = Center(Effects::EnemyMans());
    co_await platform::NextFrame();
    StartDemo(centre, offcet);
    // A copy: the list is authored and stays as it is, but a meteor may be gone.
    const auto list = meteors;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // points[i] needs one point per meteor, so the meteors list must keep its length between
        // ImpactPoints and the copy above.
        if (platform::Transform* meteor = list[i].get()) ConfigureMeteor(*meteor, points[i]);
        co_await platform::WaitSeconds(kMeteorInterval);
    }
    StopDemo();
    Disactive();
}

// Takes a random living archer plus an offset for each meteor, redrawing until the point is far
// enough from the last one and belongs to another archer. With nobody alive, the points are all
// the world origin.
std::vector<platform::Vector3> WeaponMeteors::ImpactPoints() {
    platform::Random& random = world().random();
    const std::vector<Gameplay::Arrowman*> living = Effects::LivingEnemies();
    std::vector<platform::Vector3> points;
    points.reserve(meteors.size());
    platform::Vector3 previous{};
    const Gameplay::Arrowman* previousMan = nullptr;
    for (std::size_t i = 0; i < meteors.size(); ++i) {
        if (living.empty()) {
            points.push_back(previous);
            continue;
        }
        const Gameplay::Arrowman* man = nullptr;
        float x = 0;
        float z = 0;
        for (int attempt = 1; attempt <= kCandidates; ++attempt) {
            man = living[static_cast<std::size_t>(random.Range(0, static_cast<int>(living.size())))];
            const platform::Vector3 at = man->transform().position();
            x = at.x + random.Range(range.min, range.max);
            z = at.z + random.Range(range.min, range.max);
            const float dx = x - previous.x;
            const float dz = z - previous.z;
            const bool apart = dx * dx + dz * dz >= minDeltaDistance * minDeltaDistance;
            // The tenth candidate is taken as it is, which ends the search when no draw can fit:
            // with one archer left, man equals previousMan from the second meteor on. Distances
            // are compared squared: with a minimum of 2, differences of 1 and 1.5 give 3.25, below
            // 4, and are redrawn.
            if ((apart && man != previousMan) || attempt == kCandidates) break;
        }
        previous = {x, man->transform().position().y, z};
        previousMan = man;
        points.push_back(previous);
    }
    return points;
}

void WeaponMeteors::ConfigureMeteor(platform::Transform& meteor, const platform::Vector3& point) {
    using platform::Physics;
    const platform::Vector3 from = meteor.position();
    const platform::Vector3 direction = point - from;
    platform::RaycastHit hit;
    bool haveWater = false;
    if (Physics::Raycast(from, direction, hit, platform::Mathf::Infinity, Physics::kAllLayers) && hit.collider)
        haveWater = hit.collider->gameObject().GetComponent<Env::Water>() != nullptr;
    // The first ray only tells whether water lies ahead. The second counts triggers just in that
    // case, so a meteor can stop at a water trigger but otherwise flies through trigger volumes.
    const auto triggers =
        haveWater ? platform::QueryTriggerInteraction::Collide : platform::QueryTriggerInteraction::Ignore;
    if (!Physics::Raycast(from, direction, hit, platform::Mathf::Infinity, Physics::kAllLayers, triggers)) return;
    audioManager::PlayFxAudioStatic(meteorSound);
    // Despite the name this is a time: the default range gives 1 second whatever the distance.
    const float duration = world().random().Range(meteorsSpeed.min, meteorsSpeed.max);
    const platform::Vector3 end = hit.point;
    const platform::Ref<WeaponMeteors> self(this);
    const platform::Ref<platform::Transform> flying(&meteor);
    platform::Tween::Move(meteor, end, duration)
        .SetEase(platform::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([self, flying, haveWater, end] {
            // The weapon or the meteor may be gone by the time the flight ends, so both are
            // checked.
            if (self && flying) self->OnEnd(*flying, haveWater, end);
        });
    meteor.gameObject().SetActive(true);
}

void WeaponMeteors::OnEnd(platform::Transform& meteor, bool /*haveWater*/, const platform::Vector3& /*point*/) {
    if (auto* rock = meteor.gameObject().GetComponent<Destroyable>()) {
        rock->Demolish(meteor.position(), 10);
        rock->ResetBoom();
    }
    CameraShake::Shake(shake);
}

}  // namespace Keldrath_Game::SuperWeapons
