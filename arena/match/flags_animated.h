#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Image;
}

namespace Arena {

// A flag waving: its pictures in turn, from the second one on.
class FlagsAnimated : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    std::vector<std::string> sprite;
    std::int32_t frame = 0;
    float framesPerSeconds = 12;

    void Start() override;

private:
    platform::Routine Animate();
};

}  // namespace Arena
