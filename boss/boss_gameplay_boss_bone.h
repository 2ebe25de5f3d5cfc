#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class BossGameplay_Boss;

// On every ragdoll bone collider of a boss: projectiles find their boss through
// it, and a dead boss's bones raise at most two ground impacts between them.
class BossGameplay_BossBone final : public platform::Component {
public:
    platform::Ref<BossGameplay_Boss> _bossGameplayBoss;
    bool _fxPlayed = false;

    void OnCollisionEnter(const platform::Collision& collision) override;
};
