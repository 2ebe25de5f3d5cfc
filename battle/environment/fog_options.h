#pragma once

#include <memory>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {
class Material;
}

namespace Keldrath_Game::UI::Skins {

// The look of one environment: fog, sun direction, shadow distance and the
// aim dots' material.
struct FogOptions {
    platform::Color color{0.5f, 0.5f, 0.5f, 1};
    float max = 300;
    float min = 0;
    platform::Vector3 lightRot{};
    int shadowLength = 40;
    std::shared_ptr<platform::Material> dots;
};

}  // namespace Keldrath_Game::UI::Skins
