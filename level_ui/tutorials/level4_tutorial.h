#pragma once

#include <utility>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/render/material.h"

namespace platform {
class Renderer;
}
namespace Keldrath_Game {
class Trajectory;
namespace Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Gameplay
}  // namespace Keldrath_Game

// The aiming lesson of "Level 4", every time it is played: a guide arc
// shows the shot for the first of three enemy groups that still has a
// living archer, its dots turn green while the drag matches, and it moves
// on when the group falls.
class Level4Tutorial : public InitObject {
public:
    using Group = std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>>;
    static constexpr const char* kScene = "Level 4";
    static constexpr int kPasses = 3;

    // Authored.
    Group data1, data2, data3;
    platform::Vector2 data1Force{}, data2Force{}, data3Force{};
    platform::Ref<Keldrath_Game::Trajectory> trajectory;
    platform::Ref<Keldrath_Game::Gameplay::Player_Bastion> bastion;
    platform::Color gray{0.5f, 0.5f, 0.5f, 1};

    std::vector<platform::Ref<platform::Renderer>> renderer;
    bool lastIn = false;
    int lastID = -1;
    platform::Vector2 currentForce{};

    // Raised on every entry of the drag into the guide (with the sound).
    platform::Event<> OnMatchEntered;

    // The first group with a living archer (index, group); (-1, none) when
    // every group has fallen, the guide then stays as it was.
    std::pair<int, const Group*> CalcTrajectory();
    bool ChangeColors(platform::Vector2 force);

    void StartObject() override;

private:
    platform::Routine Loop();

    platform::MaterialPropertyBlock _materialPropertyBlock;
};
