/*
 * Holds a light's settings as plain component fields, with no behaviour of its own.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    // All bits are set in the default mask.
    int cullingMask = -1;
    float shadowStrength = 1;
};

}  // namespace platform
