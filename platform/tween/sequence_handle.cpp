/*
 * Forwards the building calls of a sequence handle to the SequenceTweener behind it. Each call
 * looks the tweener up again, does nothing when there is none, and returns a copy of the handle,
 * so calls chain on the same sequence. Order matters in a chain, because Append and Join place a
 * tween relative to what was added before.
 */
#include "platform/tween/sequence_handle.h"

#include "platform/tween/sequence_tweener.h"

namespace platform {

// Null when Live() gives nothing or when the tweener is not a sequence, so callers must test the
// result. The returned shared_ptr keeps the sequence alive for the length of the call.
std::shared_ptr<SequenceTweener> SequenceHandle::Sequence() const {
    return std::dynamic_pointer_cast<SequenceTweener>(Live());
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // The bool result is dropped here and in the methods below: a refused tween leaves the chain
    // going without a sign.
    if (auto s = Sequence()) s->Append(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    if (auto s = Sequence()) s->Join(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Insert(float at, const TweenHandle& tween) const {
    if (auto s = Sequence()) s->Insert(at, tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Prepend(const TweenHandle& tween) const {
    if (auto s = Sequence()) s->Prepend(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto s = Sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (auto s = Sequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (auto s = Sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float at, std::function<void()> callback) const {
    if (auto s = Sequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::PrependCallback(std::function<void()> callback) const {
    if (auto s = Sequence()) s->PrependCallback(std::move(callback));
    return *this;
}

}  // namespace platform
