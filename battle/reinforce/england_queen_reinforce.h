#pragma once

#include <vector>

#include "battle/reinforce/group_reinforce_base.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game {
class DemoFixer;
}
namespace Keldrath_Game::Gameplay {
class BastionMans;
}

namespace Reinforce {

// The queen, one of the enemy's own archers: at her turn she walks out along
// her path under a cut-scene, buffs her side's archers that can be buffed
// and walks back. With `workOnStart` she buffs them at the battle start and never walks.
class EnglandQueenReinforce : public TurnbaseReinforce {
public:
    static constexpr const char* State = "State";
    static constexpr int HitLayer = 2;

    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;
    float demoAnimationSpeed = 0.5f;
    platform::Ref<Keldrath_Game::Gameplay::Arrowman> queen;
    std::vector<platform::Ref<platform::Transform>> points;
    // Seconds per unit of distance.
    float movingSpeed = 1;
    bool workOnStart = false;
    platform::Vector3 startQueenRot{};
    platform::Vector3 startQueenPos{};
    std::vector<platform::Vector3> dots;

    void Awake() override;
    void CheckTurns() override;
    void OnDestroy() override;

private:
    platform::Routine Walk();
    void BuffSide();
    [[nodiscard]] Keldrath_Game::Gameplay::BastionMans* QueenSide() const;

    platform::ListenerId damageListener_ = 0;
    platform::ListenerId findMansListener_ = 0;
    platform::Ref<Keldrath_Game::Gameplay::BastionMans> findMansSide_;
};

}  // namespace Reinforce
