#pragma once

#include "battle/reinforce/group_reinforce_base.h"
#include "platform/animation/animation_curve.h"
#include "platform/render/bezier_path.h"

namespace Keldrath_Game {
class DemoFixer;
}
namespace Keldrath_Game::Gameplay {
class ArabCarpet;
}

namespace Reinforce {

// Riders on a flying carpet: at their turn the carpet grows in at the path's
// start and flies the path under a cut-scene; the riders become vulnerable
// when it lands. With `skipDemo` they are in play from the start.
class FlyCarpetReinforce : public TurnbaseReinforce {
public:
    platform::BezierPath path;
    platform::Ref<platform::Transform> holder;
    platform::Ref<Keldrath_Game::Gameplay::ArabCarpet> carpet;
    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;
    platform::AnimationCurve moveSpeedCurve = platform::AnimationCurve::Constant(0, 1, 1);
    float moveSpeed = 1;
    bool skipDemo = false;

    void Awake() override;
    void CheckTurns() override;
    // A rider died: with none left the carpet falls.
    void UpdateOnManDead();
    platform::Routine MovePath();
    void UpdateCarpet(float distance);

    void OnDestroy() override;

private:
    void Fly();
    std::vector<std::pair<platform::Ref<Keldrath_Game::Gameplay::Arrowman>, platform::ListenerId>> deathListeners_;
};

}  // namespace Reinforce
