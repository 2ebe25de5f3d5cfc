/*
 * Tests whether a mount has room to step and carries the step out as a tween that lasts moveTime.
 * Both moves run through Step and differ only in sign; staying put raises the same OnMoveEnd at
 * once, so a listener can wait for one event in each case. The moves don't test the limits
 * themselves, so the caller has to ask first.
 */
#include "battle/bastion/bastion_mover.h"

#include <cmath>

#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

platform::Vector3 BastionMover::Center() const {
    const platform::Vector3 a = direction ? direction->position() : transform().position();
    const platform::Vector3 b = enemy ? enemy->position() : a;
    return (a + b) * 0.5f;
}

platform::Vector3 BastionMover::Along(float s) const {
    return direction ? direction->TransformPoint({0, 0, s}) : transform().position();
}

bool BastionMover::IsCanMoveForward() const {
    const float enemyX = enemy ? enemy->position().x : 0;
    // Measured one step ahead, not from the present place: with that point at x 4, the enemy at 10
    // and a minimum of 5, the gap of 6 passes; a gap of exactly 5 does not.
    return std::abs(Along(stepDistance).x - enemyX) > minimalDistance;
}

bool BastionMover::IsCanMoveBackward() const {
    const float centerX = center ? center->position().x : 0;
    return std::abs(centerX + Along(-stepDistance).x) < maximumDistance;
}

void BastionMover::MoveForward() { Step(1); }
void BastionMover::MoveBackward() { Step(-1); }
void BastionMover::MoveDont() { OnMoveEnd.Raise(); }

void BastionMover::Step(float sign) {
    const platform::Vector3 forward = direction ? direction->forward() : platform::Vector3{0, 0, 1};
    // The tween may outlive this component, so its callback holds a Ref and tests it before
    // raising.
    platform::Ref<BastionMover> self(this);
    platform::Tween::Move(transform(), transform().position() + forward * (sign * stepDistance), moveTime)
        .OnComplete([self] {
            if (self) self->OnMoveEnd.Raise();
        });
    if (moveCamera)
        if (auto* camera = Template::CameraFollow::Instance.get()) camera->AddOffcet(sign * stepDistance);
    if (moveDistanceXLimit)
        if (auto* level = Template::Managers::GameManager::CurrentLevel.get()) level->XMaxCamera -= sign * stepDistance;
}
