#pragma once

#include <vector>

#include "boss/boss_gameplay_tower.h"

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

private:
    platform::Routine Blow();
    platform::Routine ArchersFall();
    void BlowPart(platform::Rigidbody& body, platform::Vector3 from);
};
