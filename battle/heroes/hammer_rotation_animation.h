#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::Gameplay {
class Arrow;
class Arrowman;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

// The hammer in the hero's hand: raised while the side aims, lowered after
// the volley, hidden once thrown and back at the next change of turn.
class HammerRotationAnimation : public platform::Component {
public:
    platform::Ref<Keldrath_Game::Gameplay::Arrowman> man;
    platform::Ref<platform::Transform> hammer;
    platform::Vector3 activeRotation{};
    platform::Vector3 passiveRotation{};

    void Init();
    void ActiveRotation();
    void PassiveRotation();
    void DisableHammer(Keldrath_Game::Gameplay::Arrow* projectile, int bullet);
    void EnableHammer();

    void OnDestroy() override;

private:
    platform::Ref<Keldrath_Game::Gameplay::BastionMans> mans_;
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId aim_ = 0, end_ = 0, throw_ = 0, turn_ = 0;
};
