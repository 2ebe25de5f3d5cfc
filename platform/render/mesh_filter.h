#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace platform {

// Holds the mesh its object shows.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace platform
