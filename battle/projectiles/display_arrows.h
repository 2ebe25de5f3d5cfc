#pragma once

#include <memory>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Material;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class Arrowman;
class BastionMans;
class Player_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game {

// The arrows an archer holds while its side aims, pulled back as the player
// drags.
class DisplayArrows : public InitObject {
public:
    std::vector<platform::Ref<platform::GameObject>> arrows;
    std::vector<platform::Vector3> startPoses;
    std::vector<platform::Vector3> nextPoses;
    std::shared_ptr<platform::Material> enemyMat;
    platform::Ref<Gameplay::Arrowman> man;
    float nextPosMax = 1.9f;
    platform::Ref<Gameplay::Player_Bastion> playerBastion;

    // Once the archer's side and the turn keeper are known.
    void Init();
    void UpdateObject() override;
    void ActiveArrows();
    void DisableArrows();
    void OnDestroy() override;

private:
    platform::Ref<platform::Component> updateSource_;
    platform::Ref<Gameplay::BastionMans> mansSource_;
    platform::ListenerId updateListener_ = 0, aimListener_ = 0, shootListener_ = 0;
};

}  // namespace Keldrath_Game
