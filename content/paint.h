#pragma once

#include <memory>
#include <string>

#include "platform/math/color.h"

namespace platform {
class Material;
}

namespace content {

// A standard material of one colour: how the scenes built here colour their boxes, which the window draws shaded.
[[nodiscard]] std::shared_ptr<platform::Material> Paint(const std::string& name, platform::Color color);

}  // namespace content
