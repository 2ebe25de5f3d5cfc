/*
 * Init makes one entry per bone and starts a coroutine that, frame by frame, bends the chain and
 * then sets the riders' heights. Each entry carries its own phase and amplitude, seeded by
 * UpdateData and advanced by the loop. Riders come after the bones so that they read heights
 * already moved in this frame.
 */
#include "battle/units/dragon_animations.h"

#include <cmath>

#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Dragon {

using Keldrath_Game::Gameplay::Arrowman;

void DragonAnimations::Init() {
    man = gameObject().GetComponent<Arrowman>();
    for (const auto& b : bones) taleBones.emplace_back(b.get());
    UpdateData();
    loop_ = StartCoroutine(Loop());
}

// Both values follow the bone's place in the chain: with 4 bones and a frequancy of 2 the phases
// start at 0, 0.5, 1 and 1.5 radians. Calling it again sets the running phases back to these.
void DragonAnimations::UpdateData() {
    const float n = static_cast<float>(taleBones.size());
    for (std::size_t i = 0; i < taleBones.size(); ++i) {
        const float along = static_cast<float>(i) / n;
        taleBones[i].sinus = along * frequancy;
        taleBones[i].maxY = maxY * heightCurve.Evaluate(1 - along);
    }
}

void DragonAnimations::StopAnimCoroutine() {
    StopCoroutine(loop_);
    loop_ = {};
}

void DragonAnimations::TalePart::Update(float speed, const platform::Vector3& direction, float deltaTime) {
    if (platform::Transform* b = bone.get()) {
        const platform::Vector3 p = b->localPosition();
        b->SetLocalPosition({p.x, maxY * std::sin(sinus), p.z});
        b->SetRotation(platform::Quaternion::LookRotation(direction, b->up()));
    }
    sinus += deltaTime * speed;
}

platform::Routine DragonAnimations::Loop() {
    // Remembered before the loop, so a chain with no Arrowman keeps waving, while one whose unit
    // has been destroyed ends.
    const bool hasMan = static_cast<bool>(man);
    while (true) {
        Arrowman* unit = man.get();
        if (hasMan && (!unit || unit->IsDead())) co_return;
        if (!unit || !unit->HaveEffect(Arrowman::Effects::Freezed)) {
            const float dt = world().time().deltaTime;
            platform::Vector3 direction = platform::Vector3::Zero();
            for (std::size_t i = 0; i < taleBones.size(); ++i) {
                // The last bone has no successor and keeps the direction of the one before it.
                if (i + 1 < taleBones.size()) {
                    const platform::Transform* a = taleBones[i].Bone();
                    const platform::Transform* b = taleBones[i + 1].Bone();
                    if (a && b) direction = b->position() - a->position();
                }
                taleBones[i].Update(speed, direction, dt);
            }
            for (const ItemsParts& rider : parts) {
                platform::Transform* item = rider.Item();
                const platform::Transform* part = rider.Part();
                if (!item || !part) continue;
                const platform::Transform* parent = item->parent();
                // The part's world height is brought into the item's parent space, because the
                // item is placed by local position.
                const float y = parent ? parent->InverseTransformPoint(part->position()).y : part->position().y;
                const platform::Vector3 p = item->localPosition();
                item->SetLocalPosition({p.x, y, p.z});
            }
        }
        co_await platform::NextFrame();
    }
}

}  // namespace Dragon
