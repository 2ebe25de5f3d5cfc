/*
 * Holds a world's fog, ambient, skybox and sun settings as plain values in a world module; nothing
 * here applies them.
 */
#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/core/world_module.h"
#include "platform/math/color.h"

namespace platform {

// A declaration is enough for the Ref below; code that uses the sun's fields needs light.h.
class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's global look: fog, ambient light, skybox, sun.
// Reached as world.Module<RenderSettings>().
class RenderSettings final : public WorldModule {
public:
    using WorldModule::WorldModule;

    // Off by default, while the other fog fields already hold starting values.
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
    Color ambientSkyColor{0.21f, 0.23f, 0.26f, 1};
    Color ambientEquatorColor{0.11f, 0.11f, 0.1f, 1};
    Color ambientGroundColor{0.05f, 0.04f, 0.03f, 1};
    float ambientIntensity = 1;
    // Held as a string, empty until set.
    std::string skybox;
    Ref<Light> sun;
    Color subtractiveShadowColor{0.42f, 0.48f, 0.63f, 1};
};

}  // namespace platform
