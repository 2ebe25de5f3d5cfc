#pragma once

#include <string>

#include "platform/math/rect.h"
#include "platform/ui/graphic.h"

namespace platform {

// A texture (a render target, a downloaded picture) on a canvas, named by its id.
class RawImage final : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
