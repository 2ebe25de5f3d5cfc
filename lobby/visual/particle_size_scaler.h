#pragma once

#include "platform/core/component.h"

// Scales an effect as a whole: the object, and the sizes its particle
// systems give their particles over their lifetime.
class ParticleSizeScaler : public platform::Component {
public:
    void SetScale(float scale);
};
