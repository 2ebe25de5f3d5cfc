#pragma once

#include <memory>

#include "framework/flow/loader_manager_base.h"
#include "platform/core/routine.h"

namespace platform {
class AsyncOperation;
class Image;
}  // namespace platform

namespace Loader {

// The boot scene's loader: reads the map progress, loads the current level
// in the background while the bar fills, fades and then lets the level in.
class LoaderManager : public LoaderManagerBase {
public:
    static constexpr float kStartWait = 0.2f;
    // A held background load stops here until it may activate.
    static constexpr float kHeldProgress = 0.9f;
    static constexpr float kFillEnd = 0.98f;
    static constexpr float kActivationDelay = 0.5f;

    platform::Ref<platform::Image> loadBar;
    std::shared_ptr<platform::AsyncOperation> operation;

    // The bar's fill, also kept without a bar.
    [[nodiscard]] float fill() const noexcept { return fill_; }

    void Start() override;

private:
    platform::Routine Loading();
    void SetFill(float value);

    float fill_ = 0;
};

}  // namespace Loader
