#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/world_module.h"

namespace platform {

// A component told when the renderer on its object comes into the view of
// any enabled camera or leaves the view of all of them. Disabling or
// destroying it while seen counts as leaving. Subclasses that override
// OnEnable or OnDisable call these.
class VisibilityListener : public Component {
public:
    virtual void OnVisibilityChanged(bool seen) = 0;
    [[nodiscard]] bool seen() const noexcept { return seen_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderVisibility;
    void SetSeen(bool seen);
    bool seen_ = false;
};

// Checks the listeners' renderers against the cameras once a frame, after
// the late steps.
class RenderVisibility final : public WorldModule {
public:
    using WorldModule::WorldModule;

    void Add(VisibilityListener& listener);
    void Remove(VisibilityListener& listener);
    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<VisibilityListener>> listeners_;
};

}  // namespace platform
