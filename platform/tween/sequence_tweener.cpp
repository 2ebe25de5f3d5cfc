/*
 * Plays child tweens and callbacks from one list of items sorted by start time. Building calls
 * place items and stretch duration; once the sequence has started they are refused. Afterwards
 * Render turns loop and fraction into a timeline time, MoveTo visits the items in the direction of
 * travel, and Visit fires callbacks or sends a child to its local time. time_ and lastLoop_
 * remember the last position, which decides what has been crossed.
 */
#include "platform/tween/sequence_tweener.h"

#include <algorithm>

#include "platform/tween/tweens.h"

namespace platform {

SequenceTweener::SequenceTweener() { ease = Ease::Linear; }

bool SequenceTweener::Editable() const { return !started() && !killed(); }

bool SequenceTweener::Insert(float at, const std::shared_ptr<Tweener>& tween) {
    if (!Editable() || !tween || tween.get() == this || tween->killed() || tween->nested() || tween->started())
        return false;
    // Taken from its present owner first, so that only this sequence advances it.
    if (tween->owner_) tween->owner_->Detach(*tween);
    tween->parent_ = this;
    if (tween->loops < 0) tween->loops = 1;  // an endless tween would never let the sequence end
    at = std::max(0.0f, at);
    Item item;
    item.start = at;
    // Read after the loop count is fixed above, because the timeline length depends on it.
    item.length = tween->TimelineLength();
    item.tween = tween;
    // Kept sorted by start so the timeline is visited in order; equal starts keep insertion order.
    auto it = std::upper_bound(items_.begin(), items_.end(), at,
                               [](float t, const Item& i) { return t < i.start; });
    items_.insert(it, std::move(item));
    // Join starts from this value. Callbacks leave it alone, so a Join after a callback still
    // lines up with the last tween.
    lastStart_ = at;
    // Only ever grows: with duration 2, a tween of length 3 placed at 1 makes it 4, while one of
    // length 1 leaves it at 2.
    duration = std::max(duration, at + tween->TimelineLength());
    return true;
}

bool SequenceTweener::Append(const std::shared_ptr<Tweener>& tween) { return Insert(duration, tween); }

bool SequenceTweener::Join(const std::shared_ptr<Tweener>& tween) { return Insert(lastStart_, tween); }

bool SequenceTweener::Prepend(const std::shared_ptr<Tweener>& tween) {
    if (!Editable() || !tween || tween->nested() || tween->started() || tween->killed()) return false;
    // Opens the gap that Insert(0) then fills. The checks come first because Insert could refuse
    // only after the timeline has moved.
    Shift(tween->TimelineLength());
    return Insert(0, tween);
}

bool SequenceTweener::AppendInterval(float seconds) {
    if (!Editable()) return false;
    duration += std::max(0.0f, seconds);
    return true;
}

bool SequenceTweener::PrependInterval(float seconds) {
    if (!Editable()) return false;
    Shift(std::max(0.0f, seconds));
    return true;
}

bool SequenceTweener::InsertCallback(float at, std::function<void()> callback) {
    if (!Editable() || !callback) return false;
    at = std::max(0.0f, at);
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    auto it = std::upper_bound(items_.begin(), items_.end(), at,
                               [](float t, const Item& i) { return t < i.start; });
    items_.insert(it, std::move(item));
    duration = std::max(duration, at);
    return true;
}

bool SequenceTweener::PrependCallback(std::function<void()> callback) {
    if (!Editable() || !callback) return false;
    Item item;
    item.callback = std::move(callback);
    // Goes ahead of other items at time 0 and shifts nothing, as a callback takes no time.
    items_.insert(items_.begin(), std::move(item));
    return true;
}

void SequenceTweener::Shift(float by) {
    for (Item& i : items_) i.start += by;
    lastStart_ += by;
    duration += by;
}

void SequenceTweener::Render(int loopIndex, float fraction) {
    // Odd yoyo loops run backward: fraction 0.25 becomes 0.75.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
    const float time = EaseValue(fraction) * duration;
    // A new pass of a restarting sequence jumps back to the start: children
    // rewind without replaying the callbacks passed on the way.
    if (loopType != LoopType::Yoyo && loopIndex > lastLoop_ && time_ >= 0) {
        RewindChildren();
        // Below every start time, so callbacks at 0 count as crossed again in the new pass.
        time_ = -1;
    }
    lastLoop_ = loopIndex;
    MoveTo(time);
}

void SequenceTweener::RenderRewound() {
    RewindChildren();
    time_ = -1;
    lastLoop_ = 0;
}

void SequenceTweener::RewindChildren() {
    // Last to first, so that when several children drive the same value, the earliest one restores
    // it last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || !it->touched) continue;
        it->tween->GotoNested(0);
        it->lastLocal = 0;
    }
}

void SequenceTweener::MoveTo(float time) {
    const float from = time_;
    time_ = time;
    // Keeps this object alive if a callback drops the last outside reference.
    const auto self = shared_from_this();
    if (time >= from) {
        for (std::size_t i = 0; i < items_.size() && !killed(); ++i) Visit(items_[i], from, time);
    } else {
        for (std::size_t i = items_.size(); i-- > 0 && !killed();) Visit(items_[i], from, time);
    }
}

void SequenceTweener::Visit(Item& item, float from, float to) {
    if (!item.tween) {
        const float at = item.start;
        const bool forward = to >= from;
        // Forward includes the end point and backward excludes both, so a callback exactly at a
        // turning point does not fire again on the way back.
        const bool crossed = forward ? (from < at && at <= to) : (to < at && at < from);
        // Called in place, not copied (a copy allocates): a running sequence's items never change, and
        // MoveTo holds the sequence alive through a kill inside the callback.
        if (crossed) item.callback();
        return;
    }
    if (item.tween->killed()) return;
    const float local = std::clamp(to - item.start, 0.0f, item.length);
    if (!item.touched) {
        // A child not yet reached stays unstarted, leaving its start value to be read later.
        if (to < item.start) return;
        item.touched = true;
    }
    // Skips children resting at either end. lastLocal begins at -1, so even a zero-length child is
    // rendered once.
    if (local == item.lastLocal) return;
    item.lastLocal = local;
    item.tween->GotoNested(local);
}

}  // namespace platform
