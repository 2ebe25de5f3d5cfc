#pragma once

#include <functional>
#include <string>

#include "platform/core/event.h"

namespace platform {

// A background scene load or unload. Progress rises to 0.9 while loading and
// holds there until allowSceneActivation is set; activation completes it.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const noexcept { return progress_; }
    [[nodiscard]] bool isDone() const noexcept { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    int framesLoading_ = 0;
};

}  // namespace platform
