/*
 * Turns an aim into a flying arrow for one side of the duel. GetArrowSpawnPoint keeps the aimed
 * point in a marker; SpawnArrow starts there, or at a point worked out from the fighter when there
 * is no marker. The arrow has its layer and velocity before listeners hear of it.
 */
#include "arena/match/spawn_service_base.h"

#include <cmath>

#include "arena/match/arena_arrow.h"
#include "arena/match/arena_arrowman.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Arena {

namespace {
constexpr float kRadians = 1 / 57.29578f;
}

// The side mirrors x only: 60 degrees at force 10 gives about (5, 8.66) for d = 1 and (-5, 8.66)
// for d = -1.
platform::Vector3 SpawnServiceBase::CalculateForce(float angle, float force, float d) {
    const float a = angle * kRadians;
    return {std::cos(a) * d * force, std::sin(a) * force, 0};
}

platform::Vector3 SpawnServiceBase::FromSpine(float angle) const {
    const ArenaArrowman* fighter = spawnedPlayer.get();
    const platform::Transform* spine = fighter ? fighter->spine.get() : nullptr;
    // Without a spine the fighter's own position serves, and without a fighter this component's.
    const platform::Vector3 at = spine ? spine->position() : (fighter ? fighter->transform().position() : transform().position());
    const float a = angle * kRadians;
    return at + platform::Vector3{std::cos(a) * direction, std::sin(a), 0};
}

platform::Vector3 SpawnServiceBase::LaunchPoint(float angle) const {
    // A kept marker wins and the angle is ignored, so after a change of aim GetArrowSpawnPoint has
    // to run first.
    if (const platform::Transform* point = cachedPoint_.get()) return point->position();
    return FromSpine(angle);
}

platform::Transform& SpawnServiceBase::GetArrowSpawnPoint(float angle) {
    if (!cachedPoint_) cachedPoint_ = &world().CreateObject(kPointName, &transform()).transform();
    cachedPoint_->SetPosition(FromSpine(angle));
    return *cachedPoint_;
}

ArenaArrow* SpawnServiceBase::SpawnArrow(float angle, float force, float damage) {
    const platform::ObjectTemplate* tmpl = world().templates().Find(kArrowTemplate);
    if (!tmpl) {
        Print::LogError(std::string("SpawnServiceBase: no arrow template \"") + kArrowTemplate + "\"");
        return nullptr;
    }
    auto* arrow = world().Instantiate<ArenaArrow>(*tmpl, LaunchPoint(angle), platform::Quaternion::Identity());
    if (!arrow) {
        Print::LogError("SpawnServiceBase: the arrow template has no ArenaArrow");
        return nullptr;
    }
    arrow->gameObject().layer = arrowLayer;
    arrow->Init(CalculateForce(angle, force, direction), damage);
    OnRiseArrow.Raise(*arrow);
    return arrow;
}

}  // namespace Arena
