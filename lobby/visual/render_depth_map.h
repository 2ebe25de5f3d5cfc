#pragma once

#include <memory>

#include "platform/core/component.h"

namespace platform {
class Material;
}

// A full-screen effect on the main camera: it renders a depth texture and
// every frame it draws is copied to the screen through `mat`.
class RenderDepthMap : public platform::Component {
public:
    std::shared_ptr<platform::Material> mat;

    void Start() override;
};
