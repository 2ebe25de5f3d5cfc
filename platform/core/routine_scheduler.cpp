/*
 * Drives coroutines through their waits. An awaiter stores in the promise what its routine waits
 * for; a Resume pass later tests that wait and lets Run continue the routine up to its next
 * suspension. Starting a routine runs its first stretch at once, and a routine that awaits another
 * becomes its parent, going on when the child ends. States sit in `states_` in id order, which
 * Find depends on, and Compact removes ended ones when no routine is on the call stack.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/async_operation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace platform {

namespace {
RoutineScheduler& SchedulerOf(Routine::Handle h) { return *h.promise().state->scheduler; }
}  // namespace

namespace detail {
// Turns a relative wait into an absolute deadline. At frame 10, WaitFrames(3) becomes frame 13,
// while 0 or a negative count becomes frame 11; at time 5.0, WaitSeconds(0.5) becomes 5.5. The
// suspend frame is kept so that a timed wait of zero still gives up the current frame.
void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState& state = *h.promise().state;
    const World& world = state.scheduler->world();
    const Time& t = world.time();
    state.suspendFrame = t.frameCount;
    Wait w = std::move(wait);
    switch (w.kind) {
        case WaitKind::Frames: w.frames = t.frameCount + std::max(1, w.frames); break;
        case WaitKind::Seconds: w.until = static_cast<double>(t.time) + w.seconds; break;
        case WaitKind::RealSeconds: w.until = t.realtimeSinceStartup + w.seconds; break;
        default: break;
    }
    h.promise().wait = std::move(w);
}
}  // namespace detail

detail::WaitAwaiter WaitFrames(int frames) {
    Wait w;
    w.kind = WaitKind::Frames;
    w.frames = frames;
    return {std::move(w)};
}
detail::WaitAwaiter WaitSeconds(float seconds) {
    Wait w;
    w.kind = WaitKind::Seconds;
    w.seconds = seconds;
    return {std::move(w)};
}
detail::WaitAwaiter WaitRealSeconds(float seconds) {
    Wait w;
    w.kind = WaitKind::RealSeconds;
    w.seconds = seconds;
    return {std::move(w)};
}
detail::WaitAwaiter WaitFixedStep() {
    Wait w;
    w.kind = WaitKind::FixedStep;
    return {std::move(w)};
}
detail::WaitAwaiter WaitEndOfFrame() {
    Wait w;
    w.kind = WaitKind::EndOfFrame;
    return {std::move(w)};
}
// Tests the condition once here and hands the result to the awaiter as its ready flag; later tests
// come from ResumeFrame.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    const bool ready = condition();
    Wait w;
    w.kind = WaitKind::Until;
    w.condition = std::move(condition);
    return {std::move(w), ready};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
// A null operation counts as finished, so the null that LoadSceneAsync returns for an unregistered
// scene can be awaited.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    const bool ready = !operation || operation->isDone();
    Wait w;
    w.kind = WaitKind::Operation;
    w.operation = std::move(operation);
    return {std::move(w), ready};
}

Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Starts the child inside the parent's await. If the child ends without suspending, or is invalid
// and gets id 0, returning false resumes the parent straight away; Run can't do so here, since the
// parent is still marked running. Otherwise the parent stays suspended with the child's id in its
// wait.
bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineState& state = *parent.promise().state;
    RoutineScheduler& scheduler = SchedulerOf(parent);
    state.suspendFrame = scheduler.world().time().frameCount;
    Wait w;
    w.kind = WaitKind::Child;
    parent.promise().wait = w;
    childId = scheduler.StartChild(state, std::move(child));
    if (scheduler.IsDone(childId)) return false;
    parent.promise().wait.child = childId;
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->handle) s->handle.destroy();
}

// Binary search: ids come from a rising counter, new states go to the back and Compact keeps their
// order. Ids start at 1, so 0 finds nothing.
RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = std::lower_bound(states_.begin(), states_.end(), id,
                               [](const auto& s, std::uint64_t v) { return s->id < v; });
    return it != states_.end() && (*it)->id == id ? it->get() : nullptr;
}

// An unknown id counts as done, because a handle may outlive the state that Compact removed.
bool RoutineScheduler::IsDone(std::uint64_t id) const {
    const RoutineState* s = Find(id);
    return !s || s->done;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return !IsDone(handle.id); }

std::unique_ptr<RoutineState> RoutineScheduler::NewState() {
    if (spare_.empty()) return std::make_unique<RoutineState>();
    // A spare still has `done` set and its old id, so it is reset in full before reuse.
    std::unique_ptr<RoutineState> state = std::move(spare_.back());
    spare_.pop_back();
    *state = RoutineState{};
    return state;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner && !owner->gameObject().activeInHierarchy()) {
        LogError("Coroutine couldn't be started because the game object '" + owner->gameObject().name +
                 "' is inactive!");
        return {};
    }
    auto state = NewState();
    state->id = ++next_;
    state->handle = routine.Release();
    state->owner = owner;
    // Tells a routine started without an owner from one whose owner has since gone; `owner` is
    // empty in both.
    state->hasOwner = owner != nullptr;
    state->scheduler = this;
    state->handle.promise().state = state.get();
    RoutineState& ref = *state;
    states_.push_back(std::move(state));
    ++live_;
    // Runs to the first suspension, so the returned handle may already be done. The state must be
    // in `states_` by now, as Run looks it up by id.
    Run(ref);
    return {ref.id};
}

std::uint64_t RoutineScheduler::StartChild(RoutineState& parent, Routine routine) {
    if (!routine.Valid()) return 0;
    auto state = NewState();
    state->id = ++next_;
    state->parent = parent.id;
    state->handle = routine.Release();
    state->owner = parent.owner;
    state->hasOwner = parent.hasOwner;
    state->scheduler = this;
    state->handle.promise().state = state.get();
    const std::uint64_t id = state->id;
    states_.push_back(std::move(state));
    ++live_;
    Run(*Find(id));
    return id;
}

void RoutineScheduler::Run(RoutineState& state) {
    if (state.done) return;
    const std::uint64_t id = state.id;
    // Above zero while a routine is on the call stack, which holds Compact back so that states in
    // use stay put.
    ++depth_;
    state.running = true;
    state.handle.resume();
    // `state` may have moved in states_ (a routine started others); look it up.
    RoutineState& s = *Find(id);
    s.running = false;
    --depth_;
    if (s.handle.done()) {
        // A failure is logged and goes no further: a parent waiting on this routine still
        // continues.
        if (auto error = s.handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                LogError(std::string("Routine failed: ") + e.what());
            } catch (...) {
                LogError("Routine failed with an unknown exception");
            }
        }
        const std::uint64_t parent = s.parent;
        Kill(s);
        // A parent waiting on this child continues in the same step.
        if (RoutineState* p = parent ? Find(parent) : nullptr) {
            // Skips a parent that is still inside its own await call, where ChildAwaiter resumes
            // it, or that waits on something else.
            if (!p->done && !p->running && p->handle.promise().wait.kind == WaitKind::Child &&
                p->handle.promise().wait.child == id)
                Run(*p);
        }
    } else if (s.stopRequested) {
        Kill(s);
    }
}

// Ends a routine and, recursively, its children. A running frame can't be destroyed, so a routine
// that stops itself is flagged here and killed by Run once it suspends. `done` is set before the
// frame is destroyed, so a destructor in it that stops the routine again finds nothing to do.
void RoutineScheduler::Kill(RoutineState& state) {
    if (state.done) return;
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    state.done = true;
    --live_;
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    const std::uint64_t id = state.id;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->parent == id && !states_[i]->done) Kill(*states_[i]);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineState* s = Find(handle.id)) Kill(*s);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        // Also ends routines whose owner no longer exists, whichever component is passed;
        // ownerless ones keep running.
        if (!s.done && s.hasOwner && (s.owner.get() == owner || !s.owner)) Kill(s);
    }
}

void RoutineScheduler::Compact() {
    if (depth_ != 0) return;
    // Ended states go to the spares, in place of being freed; the live keep their order.
    // In place: a partition's scratch buffer would allocate on every frame that ends a routine.
    std::size_t kept = 0;
    // With 2 ended, states 1, 2, 3 become 1, 3: state 3 moves into the second slot and the resize
    // drops the emptied tail.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i]->done) {
            if (kept != i) states_[kept] = std::move(states_[i]);
            ++kept;
            continue;
        }
        states_[i]->owner.Reset();
        spare_.push_back(std::move(states_[i]));
    }
    states_.resize(kept);
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred pred) {
    // Counted up front, so routines started during the pass wait for a later one; indexing also
    // survives the vector growing under the loop.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count && i < states_.size(); ++i) {
        RoutineState* s = states_[i].get();
        if (s->done || s->running) continue;
        if (s->hasOwner && !s->owner) {
            Kill(*s);
            continue;
        }
        if (pred(*s, s->handle.promise().wait)) Run(*s);
    }
    Compact();
}

void RoutineScheduler::ResumeFrame() {
    const Time& t = world_.time();
    // Timed waits and conditions are tested from the frame after suspension. The Child case
    // catches a child ended by Stop, which doesn't resume the parent the way a normal end does.
    // Physics and end-of-frame waits fall to the default and are left to their own passes.
    ResumeWhere([&](const RoutineState& s, const Wait& w) {
        switch (w.kind) {
            case WaitKind::Frames: return t.frameCount >= w.frames;
            case WaitKind::Seconds:
                return t.frameCount > s.suspendFrame && static_cast<double>(t.time) >= w.until;
            case WaitKind::RealSeconds:
                return t.frameCount > s.suspendFrame && t.realtimeSinceStartup >= w.until;
            case WaitKind::Until: return t.frameCount > s.suspendFrame && w.condition();
            case WaitKind::Child: return IsDone(w.child);
            case WaitKind::Operation: return !w.operation || w.operation->isDone();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStep() {
    // There is no frame check, so a routine can advance several times in a frame that has several
    // physics steps.
    ResumeWhere([](const RoutineState&, const Wait& w) { return w.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState&, const Wait& w) { return w.kind == WaitKind::EndOfFrame; });
}

}  // namespace platform
