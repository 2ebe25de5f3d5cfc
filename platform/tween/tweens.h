#pragma once

#include <memory>
#include <vector>

#include "platform/core/world_module.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_update.h"

namespace platform {

class Tweener;

// The world's tween engine. Advances tweens at FramePhase::Tweens (normal),
// FramePhase::Late and FramePhase::FixedStep (physics steps), in scaled or real
// time as each tween asks. Killed and completed tweens are dropped at once.
class Tweens final : public WorldModule {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    [[nodiscard]] static Tweens& Current();

    // Defaults given to new tweens.
    Ease defaultEase = Ease::OutQuad;
    LoopType defaultLoopType = LoopType::Restart;
    bool defaultAutoKill = true;

    // Starts playing `tween` from the next step of its update type.
    void Add(const std::shared_ptr<Tweener>& tween);

    // Top-level tweens only; nested ones go with their sequence. Each returns
    // how many tweens it affected.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target);
    int Pause(const void* target);
    int Play(const void* target);
    int Restart(const void* target);
    [[nodiscard]] bool IsTweening(const void* target, bool alsoPaused = false) const;
    [[nodiscard]] int ActiveCount() const;
    [[nodiscard]] int PlayingCount() const;

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(GameObject& object) override;

    // Internal: from Tweener and SequenceTweener.
    void OnKilled();
    void Detach(Tweener& tween);

private:
    void Step(TweenUpdate type, float scaledDelta, float unscaledDelta);
    void Compact();
    template <class F>
    int ForTarget(const void* target, F&& f);

    std::vector<std::shared_ptr<Tweener>> tweens_;
    // Reused by Compact so that a frame that ends tweens allocates nothing.
    std::vector<std::shared_ptr<Tweener>> dropped_;
    int iterating_ = 0;
    bool dirty_ = false;
};

}  // namespace platform
