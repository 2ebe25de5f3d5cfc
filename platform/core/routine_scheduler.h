#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class World;

struct RoutineState {
    std::uint64_t id = 0;
    std::uint64_t parent = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    bool hasOwner = false;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    int suspendFrame = 0;
    RoutineScheduler* scheduler = nullptr;
};

// Runs routines at the frame's routine step (and at physics steps and the end
// of the frame for those waits). A routine dies with its owner component, or
// when the owner's object is deactivated or destroyed.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t Count() const noexcept { return live_; }

    void ResumeFrame();      // routine step of the frame
    void ResumeFixedStep();  // after each physics step
    void ResumeEndOfFrame();

    // Used by awaiters.
    std::uint64_t StartChild(RoutineState& parent, Routine routine);
    [[nodiscard]] World& world() const noexcept { return world_; }
    [[nodiscard]] bool IsDone(std::uint64_t id) const;

private:
    RoutineState* Find(std::uint64_t id) const;
    void Run(RoutineState& state);
    void Kill(RoutineState& state);
    void Compact();
    template <class Pred>
    void ResumeWhere(Pred pred);

    World& world_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    // Ended routines' states, handed to the next ones started.
    std::vector<std::unique_ptr<RoutineState>> spare_;
    std::unique_ptr<RoutineState> NewState();
    std::uint64_t next_ = 0;
    std::size_t live_ = 0;
    int depth_ = 0;
};

}  // namespace platform
