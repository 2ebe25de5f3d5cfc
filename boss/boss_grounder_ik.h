#pragma once

#include "platform/core/component.h"

// Places a walking model's feet on the ground. A holder: its enabled flag is
// what the fight switches (off at a boss's death).
class BossGrounderIK final : public platform::Component {
public:
    float weight = 1;
};
