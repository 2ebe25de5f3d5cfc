/*
 * Counts down delayed calls and runs those due. Kill, KillLinkedTo and Step mark entries as
 * killed, and the end of Step erases them, so indices stay valid while calls run.
 */
#include "platform/core/delayed_calls.h"

#include <algorithm>

#include "platform/core/frame_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace platform {

void DelayHandle::Kill() {
    if (world_) world_->delayedCalls().Kill(id_);
}

bool DelayHandle::IsActive() const { return world_ && world_->delayedCalls().IsActive(id_); }

std::uint64_t DelayedCalls::Add(float seconds, InplaceCall fn, DelayOptions options, long bornStep) {
    const bool linked = static_cast<bool>(options.link);
    // Ids start at 1, so a default handle's 0 matches nothing. `linked` is stored because a link
    // that has died later looks like one never set.
    calls_.push_back({++next_, std::max(0.0f, seconds), std::move(fn), std::move(options), linked, bornStep});
    return next_;
}

void DelayedCalls::Kill(std::uint64_t id) {
    for (auto& c : calls_)
        if (c.id == id) c.killed = true;
}

bool DelayedCalls::IsActive(std::uint64_t id) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.id == id && !c.killed; });
}

void DelayedCalls::KillLinkedTo(const GameObject* object) {
    for (auto& c : calls_)
        if (c.linked && c.options.link.get() == object) c.killed = true;
}

void DelayedCalls::Step(bool fixedStep, long step, float scaledDelta, float unscaledDelta) {
    // Calls added while running wait for the next step.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Call& c = calls_[i];
        if (c.killed || c.options.fixedStep != fixedStep || c.bornStep == step) continue;
        if (c.linked && !c.options.link) {
            c.killed = true;
            continue;
        }
        if (c.options.realTime) {
            c.remaining -= unscaledDelta;
        } else {
            // An inactive object freezes the countdown without cancelling it.
            if (c.linked && !c.options.link->activeInHierarchy()) continue;
            c.remaining -= scaledDelta;
        }
        // The tolerance keeps rounding residue from costing an extra step.
        if (c.remaining > 1e-6f) continue;
        // Marked before running, so IsActive is already false inside the call.
        c.killed = true;
        // Moved to a local because the call may add others, reallocating calls_ and leaving `c`
        // dangling.
        auto fn = std::move(c.fn);
        RunGuarded("A delayed call", c.linked ? c.options.link.get() : nullptr, fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.killed; });
}

}  // namespace platform
