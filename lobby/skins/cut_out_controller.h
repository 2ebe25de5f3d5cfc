#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Material;
class Transform;
}  // namespace platform

namespace SkinsView {

// The tower view's cut-out: the materials it cuts show only below the plane.
// Kept as state (the plane and the materials); a back end that draws reads it.
class CutOutController final : public platform::Component {
public:
    platform::Ref<platform::Transform> plane;
    std::vector<std::shared_ptr<platform::Material>> materials;
};

}  // namespace SkinsView
