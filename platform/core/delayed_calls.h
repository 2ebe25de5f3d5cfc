#pragma once

#include "platform/core/inplace_call.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

class GameObject;
class World;

struct DelayOptions {
    bool realTime = false;   // unscaled time; runs even while its object is inactive
    bool fixedStep = false;  // counted on physics steps instead of frames
    Ref<GameObject> link;    // dies with this object
};

class DelayHandle {
public:
    DelayHandle() = default;
    DelayHandle(World* world, std::uint64_t id) : world_(world), id_(id) {}
    void Kill();
    [[nodiscard]] bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

private:
    World* world_ = nullptr;
    std::uint64_t id_ = 0;
};

// Calls run after a delay, in the frame's tween step (or at physics steps).
class DelayedCalls {
public:
    // `bornStep`: the frame (or physics step) running when the call was added,
    // -1 outside a frame; that step's time does not count towards the delay.
    std::uint64_t Add(float seconds, InplaceCall fn, DelayOptions options, long bornStep = -1);
    void Kill(std::uint64_t id);
    [[nodiscard]] bool IsActive(std::uint64_t id) const;
    void KillLinkedTo(const GameObject* object);

    // Advances by the frame's scaled and unscaled time; runs the calls due.
    void Step(bool fixedStep, long step, float scaledDelta, float unscaledDelta);
    [[nodiscard]] std::size_t Count() const noexcept { return calls_.size(); }

private:
    struct Call {
        std::uint64_t id;
        float remaining;
        InplaceCall fn;
        DelayOptions options;
        bool linked;
        long bornStep;
        bool killed = false;
    };
    std::vector<Call> calls_;
    std::uint64_t next_ = 0;
};

}  // namespace platform
