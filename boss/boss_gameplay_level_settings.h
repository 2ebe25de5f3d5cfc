#pragma once

#include "platform/core/component.h"

// The reward of a boss level, on the level's root content object.
class BossGameplay_LevelSettings : public platform::Component {
public:
    float RewardCoins = 0;
    float RewardGems = 0;
    int battlePassPoints = 0;
    float multiply = 1;
};
