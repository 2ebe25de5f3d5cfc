#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Image;
}

// A chest picture played sprite by sprite after a pause; it holds the last
// sprite. A long frame skips sprites instead of slowing the animation.
class UI_ChestVideoPlayer : public platform::Component {
public:
    platform::Ref<platform::Image> _image;
    std::vector<std::string> _sprites;
    float _startDelay = 0;
    float _framesPerSecond = 20;

    void Start() override;
    // Plays it again from the first sprite.
    void DebugPlay();
    [[nodiscard]] int CurrentSprite() const noexcept { return current_; }

private:
    platform::Routine Play();
    void Show(int index);

    platform::RoutineHandle play_;
    int current_ = 0;
};
