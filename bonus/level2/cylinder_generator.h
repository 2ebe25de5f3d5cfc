#pragma once

#include <memory>
#include <vector>

#include "platform/math/vector3.h"

namespace platform {
class Mesh;
}

namespace BonusLevel2 {

// Builds the rope's tube along a list of points: rings of `resolutionU`
// vertices around each point, framed by a rotation-minimising frame. Its
// lists are shared and refilled on every build, so a rebuild every physics
// step allocates nothing once they have grown.
class CylinderGenerator {
public:
    struct PathVertex {
        platform::Vector3 tangent;
        platform::Vector3 normal;
    };

    // Fills `mesh` (made when absent, marked as often rebuilt).
    static void CreateMesh(std::shared_ptr<platform::Mesh>& mesh, const std::vector<platform::Vector3>& points,
                           int resolutionU, float thickness);
    // One frame per point. Coincident neighbours keep the frame they carry in.
    static const std::vector<PathVertex>& CalcNormals(const std::vector<platform::Vector3>& points);
    // Length 1 above 0.00001, else zero.
    static void CustomNormalize(platform::Vector3& v) noexcept;
};

}  // namespace BonusLevel2
