#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

// The hammer hero's throw and its heavy landing.
class HammerUnitAnimations : public platform::Component {
public:
    static constexpr const char* kThrowHammer = "ThrowHammer";
    static constexpr const char* kHardLanding = "HardLanding";
    static constexpr int kLandingLayer = 2;

    platform::Ref<Keldrath_Game::Gameplay::Arrowman> arrowman;

    void TriggerThrowAnimation();
    // Also when an offered hero is put on the board.
    void PlayFallAnim();

    void Awake() override;
};
