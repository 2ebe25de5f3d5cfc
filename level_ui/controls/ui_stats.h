#pragma once

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

namespace Keldrath_Game {
namespace Gameplay {
class Player_Bastion;
}

namespace UI {

// The aim read-out: the launch angle in degrees and the pull in percent,
// shown only while the player drags to aim on its own turn.
class UIStats : public InitObject {
public:
    platform::Ref<platform::Canvas> statsCanvas;
    platform::Ref<platform::Text> angle;
    platform::Ref<platform::Text> force;
    platform::Ref<Gameplay::Player_Bastion> bastion;

    void Awake() override;
    void StartObject() override;
    void UpdateObject() override;
    void OnDestroy() override;

    // Whether the player is aiming now: its turn, the bastion pressed and free,
    // the pointer held, the camera on the player, no shot fired yet.
    [[nodiscard]] bool Aiming() const;

private:
    void FindBastion();

    platform::ListenerId updateListener_ = 0;
    int shownAngle_ = -1000;
    int shownForce_ = -1;
};

}  // namespace UI
}  // namespace Keldrath_Game
