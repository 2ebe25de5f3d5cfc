/*
 * Creates a row of dots once and places them along a ballistic arc at equal time steps. UpdateDots
 * moves only dots that exist, so PrepareDots has to come first; Show and Hide switch the parent
 * and leave positions alone.
 */
#include "battle/bastion/trajectory.h"

#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace Keldrath_Game {

void Trajectory::StartObject() {
    Hide();
    PrepareDots();
}

void Trajectory::Hide() {
    if (auto* parent = dotsParent.get()) parent->SetActive(false);
    isShowed = false;
}

void Trajectory::Show() {
    if (auto* parent = dotsParent.get()) parent->SetActive(true);
    isShowed = true;
}

void Trajectory::PrepareDots() {
    // Repeated calls, such as those at each player turn, create no second set.
    if (!dotsList.empty()) return;
    if (dotsNumber <= 0 || !dotPrefab) return;
    dotsList.resize(static_cast<std::size_t>(dotsNumber));
    float s = dotMaxScale;
    for (int i = 0; i < dotsNumber; ++i) {
        platform::GameObject& dot = world().Instantiate(*dotPrefab);
        platform::Transform* parent = dotsParent ? &dotsParent->transform() : nullptr;
        dot.transform().SetParent(parent, false);
        dot.transform().SetLocalScale({s, s, s});
        dotsList[static_cast<std::size_t>(i)] = &dot.transform();
        // From 1 with 10 dots the scale falls by 0.1 a dot. With a minimum of 0.35 it goes from
        // 0.4 to 0.3 and stays there, so it can end slightly below the minimum.
        if (s > dotMinScale) s -= dotMaxScale / static_cast<float>(dotsNumber);
    }
}

platform::Vector3 Trajectory::PointAt(const platform::Vector3& ballPos, const platform::Vector2& force, float t) {
    // Only the strength of gravity is used, and the pull is taken as straight down.
    const float g = platform::Physics::gravity2D().Magnitude();
    return {ballPos.x + force.x * t, ballPos.y + force.y * t - 0.5f * g * t * t, ballPos.z};
}

void Trajectory::UpdateDots(const platform::Vector3& ballPos, const platform::Vector2& force) {
    forceApplied = force;
    // The first dot sits one spacing ahead, not on the launch point.
    float t = dotSpacing;
    for (auto& dot : dotsList) {
        pos = PointAt(ballPos, force, t);
        if (auto* d = dot.get()) d->SetPosition(pos);
        timeStamp = t;
        t += dotSpacing;
    }
}

void Trajectory::UpdateDots(const platform::Vector3& ballPos, const platform::Vector2& force,
                            const std::vector<platform::Ref<platform::Transform>>& dots, float dotSpacing) {
    float t = dotSpacing;
    for (const auto& dot : dots) {
        if (auto* d = dot.get()) d->SetPosition(PointAt(ballPos, force, t));
        t += dotSpacing;
    }
}

}  // namespace Keldrath_Game
