#pragma once

#include <vector>

#include "boss/boss_gameplay_tower.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

// The tower the genie blows away: its parts leave one by one, nearest to the
// genie's head first, about sixty a second, instead of bursting at once.
class BossGameplay_Tower_Jenie final : public BossGameplay_Tower {
public:
    // Parts blown in the first frame before the rate takes over, and per second after.
    static constexpr float kFirstParts = 5;
    static constexpr float kPartsPerSecond = 60;

    // The part bodies not blown yet.
    std::vector<platform::Ref<platform::Rigidbody>> _tempRigidbodies;

    void Initialize(BossGameplay_Manager& manager) override;
    void AttackedByBoss() override;

    // How long a blown part flies before it shrinks (drawn per part), and its shrink.
    static constexpr float kShrinkDelayMin = 2, kShrinkDelayMax = 3;
    static constexpr float kShrinkSeconds = 0.35f;

private:
    // A blown part on its way out: after its delay it turns kinematic, shrinks to a hundredth over
    // kShrinkSeconds (in-out quad) and hides. Stepped as a tween of its own would be, in the frame's
    // tween pass, so that the parts leave on the same frames and in the same order.
    struct Shrink {
        platform::Ref<platform::Rigidbody> body;
        platform::Ref<platform::GameObject> object;
        float delay = 0;
        float waited = 0;
        float position = 0;
        platform::Vector3 from;
        bool started = false;
    };

    platform::Routine Blow();
    platform::Routine ArchersFall();
    void BlowPart(platform::Rigidbody& body, platform::Vector3 from);
    void StepShrinks(float dt);
    // False once the part is gone or hidden.
    static bool StepShrink(Shrink& shrink, float dt);

    // Room for every part, made at set-up: a blow of 120 parts makes nothing per part.
    std::vector<Shrink> shrinking_;
    platform::TweenHandle shrinkStep_;
};
