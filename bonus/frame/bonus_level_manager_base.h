#pragma once

#include <string>

#include "platform/core/component.h"

namespace BonusLevel {

// Base of the crossbow and rope-arrow managers: the mode's type word and
// when it started, and the finish hook each mode calls once.
class BonusLevelManagerBase : public platform::Component {
public:
    std::string bonusLevelType;
    float _startTime = 0;

    virtual void OnLevelStart(const std::string& type);
    // `state` 1: the mode was cleared (the value counts what was won), 0: it
    // ran out of time. Nothing here reports it.
    virtual void OnLevelFinish(int /*state*/, int /*value*/) {}
};

}  // namespace BonusLevel
