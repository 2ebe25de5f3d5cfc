#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

// A unit's renderers with their authored materials, listed ahead of the game
// (PrepareData) so the grey fade can return to the authored colours.
class ColorsData : public platform::Component {
public:
    struct RenderData {
        platform::Ref<platform::Renderer> renderer;
        std::vector<std::shared_ptr<platform::Material>> materials;
    };

    std::vector<RenderData> rendererData;

    // Lists every enabled renderer of an active object under the unit with its
    // shared materials.
    void PrepareData();
};
