#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

namespace Gameplay {
class BastionMans;
}

// The enemy's bonus in the endless replay after the last region: it hits more
// often, misses less on purpose, and its archers grow in health and arrows.
class EnemyEndBonus : public platform::Component {
public:
    // Before the enemy's archers are collected; outside the endless replay nothing.
    void BonusAdd();
    // When the archers are collected.
    void Add();

    void OnDestroy() override;

private:
    platform::Ref<Gameplay::BastionMans> source_;
    platform::ListenerId findListener_ = 0;
};

}  // namespace Keldrath_Game
