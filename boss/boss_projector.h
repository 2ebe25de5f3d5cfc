#pragma once

#include "platform/core/component.h"

// The shadow a boss casts on the ground. A holder: the fight switches it off
// when the boss dies.
class BossProjector final : public platform::Component {
public:
    float size = 10;
};
