#pragma once

#include <functional>
#include <string>

#include "framework/utils/hold_predicates.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Image;
}

namespace UI {

// A full-screen fade that survives the scene change it covers and removes
// itself once it has faded out in the new scene. Each fader is used up by
// one change.
class CrossSceneFader : public platform::Component {
public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kUnFadeDelay = 0.2f;
    static constexpr float kBricksUnFadeDelay = 0.5f;

    // The new scene shows something that needs the longer delay before the
    // fade out (the lobby registers the built bricks of the bastion skins).
    static inline Template::HoldPredicates HoldLongerAfterLoad;

    platform::Ref<platform::Image> image;

    // Fade to opaque, load `scene` at once, fade back in the new scene.
    void MoveToSceneSync(const std::string& scene);
    // Fade to opaque, then run `action` when given.
    void Fade(std::function<void()> action);
    // Back to transparent after a short delay, then the fader goes.
    void UnFade();

    // A fade has begun; a second change through this fader is ignored, so a
    // repeated press cannot load the next scene twice.
    [[nodiscard]] bool IsBusy() const noexcept { return busy_; }

private:
    bool BeginFade(std::function<void()> onOpaque);
    platform::Routine FadeOutAfterLoad();
    void FadeOutAndRemove(float delay);
    void SetAlpha(float alpha);

    bool busy_ = false;
};

}  // namespace UI
