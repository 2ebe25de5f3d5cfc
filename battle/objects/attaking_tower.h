#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Keldrath_Game::Gameplay {

class BastionMans;
class Enemy_Bastion;
class Explosive;

}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::Tower {

// A tower on the player's bastion: on some of the player's volleys it holds
// the enemy, fixes a laser on the weakest enemy archer and, when the volley
// ends, sets off its bomb; when the bomb killed nobody the laser kills its
// target.
class AttakingTower : public platform::Component {
public:
    // Volleys between two zaps.
    static constexpr int kInterval = 3;

    platform::Ref<Gameplay::Enemy_Bastion> enemy;
    platform::Ref<platform::GameObject> laser;
    platform::Ref<platform::Transform> hit;
    platform::Ref<Gameplay::Explosive> bomb;
    // The bomb's push; x and y also push the unit the laser kills.
    platform::Vector3 force{0, 10, 0};
    int count = kInterval;
    bool startShooted = false;
    bool setEnd = false;

    void StartShoot();
    // Each player volley start.
    void Add();
    // Each player volley end.
    void SetEnd();

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Zap();
    void ReleaseEnemy();

    platform::Ref<Gameplay::BastionMans> player_;
    platform::ListenerId startListener_ = 0, endListener_ = 0;
};

}  // namespace Keldrath_Game::Tower
