#pragma once

#include "platform/core/frame_phase.h"

namespace platform {

class World;
class GameObject;

// A per-world subsystem (physics, tweens, audio, UI events...) created on first
// use through World::Module<T>() and stepped at fixed points of the frame.
class WorldModule {
public:
    explicit WorldModule(World& world) : world_(world) {}
    virtual ~WorldModule() = default;
    WorldModule(const WorldModule&) = delete;
    WorldModule& operator=(const WorldModule&) = delete;

    virtual void OnPhase(FramePhase) {}
    // Called before an object is freed (its components are still alive).
    virtual void OnObjectDestroyed(GameObject&) {}

    [[nodiscard]] World& world() const noexcept { return world_; }

private:
    World& world_;
};

}  // namespace platform
