#pragma once

#include <functional>

#include "platform/tween/tween_handle.h"

namespace platform {

class SequenceTweener;

// Handle of a sequence. Build it before its first step: once it runs, adding
// is ignored. A tween added to a sequence is driven by it from then on.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Tweener> sequence) : TweenHandle(std::move(sequence)) {}

    // At the current end.
    SequenceHandle Append(const TweenHandle& tween) const;
    // At the start of the last appended, joined or inserted tween.
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float at, const TweenHandle& tween) const;
    // At the start, moving everything else later.
    SequenceHandle Prepend(const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float at, std::function<void()> callback) const;
    SequenceHandle PrependCallback(std::function<void()> callback) const;

private:
    [[nodiscard]] std::shared_ptr<SequenceTweener> Sequence() const;
};

}  // namespace platform
