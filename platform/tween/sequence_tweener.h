#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tweener.h"

namespace platform {

// A tween made of tweens and callbacks placed on a timeline. Nested tweens
// take their start values when the sequence first reaches them, so appended
// moves chain from where the previous one ended. Sequences ease linearly by
// default; Incremental loops replay like Restart. A nested endless tween plays
// one loop, and a nested speed-based tween is placed by its speed value as if
// it were a duration.
class SequenceTweener final : public Tweener {
public:
    SequenceTweener();

    // Each returns false (and changes nothing) once the sequence has started,
    // or when the tween is already running elsewhere in a sequence.
    bool Insert(float at, const std::shared_ptr<Tweener>& tween);
    bool Append(const std::shared_ptr<Tweener>& tween);
    bool Join(const std::shared_ptr<Tweener>& tween);
    bool Prepend(const std::shared_ptr<Tweener>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool InsertCallback(float at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) { return InsertCallback(duration, std::move(callback)); }
    bool PrependCallback(std::function<void()> callback);

    [[nodiscard]] std::size_t ItemCount() const noexcept { return items_.size(); }

protected:
    bool Startup() override { return true; }
    void Render(int loopIndex, float fraction) override;
    void RenderRewound() override;

private:
    struct Item {
        float start = 0;
        float length = 0;
        std::shared_ptr<Tweener> tween;  // null for a callback
        std::function<void()> callback;
        float lastLocal = -1;
        bool touched = false;
    };
    [[nodiscard]] bool Editable() const;
    void Shift(float by);
    void MoveTo(float time);
    void Visit(Item& item, float from, float to);
    void RewindChildren();

    std::vector<Item> items_;
    float lastStart_ = 0;
    float time_ = -1;  // timeline time last rendered; -1 before the first
    int lastLoop_ = 0;
};

}  // namespace platform
