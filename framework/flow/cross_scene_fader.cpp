/*
 * Covers a scene change with a full-screen image: it fades the image to opaque, runs the change,
 * then fades it out and destroys its own object. Every fade goes in through BeginFade, which takes
 * the fader for good by setting busy_, and ends in FadeOutAndRemove. MoveToSceneSync runs both
 * halves itself, while after Fade the caller has to call UnFade.
 */
#include "framework/flow/cross_scene_fader.h"

#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace UI {

KELDRATH_STATIC_RESET(CrossSceneFader) {
    CrossSceneFader::HoldLongerAfterLoad.Clear();
}

namespace {

// Gives 0.5 s while HoldLongerAfterLoad reports a reason to hold, otherwise 0.2 s.
float UnFadeDelayAfterLoad() {
    return CrossSceneFader::HoldLongerAfterLoad.Any() ? CrossSceneFader::kBricksUnFadeDelay
                                                      : CrossSceneFader::kUnFadeDelay;
}

}  // namespace

void CrossSceneFader::SetAlpha(float alpha) {
    if (platform::Image* img = image.get()) img->SetAlpha(alpha);
}

// Returns false and drops onOpaque when this fader was used before; busy_ is not set back here, so
// another change needs another fader. Without an image onOpaque runs before this returns,
// otherwise when the 0.5 s tween completes.
bool CrossSceneFader::BeginFade(std::function<void()> onOpaque) {
    if (busy_) return false;
    busy_ = true;
    if (auto* canvas = GetComponent<platform::Canvas>()) canvas->SetEnabled(true);
    // The object leaves its parent and is kept across loads, because it must outlive the scene it
    // was placed in to fade out in the next one.
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());

    SetAlpha(0);
    platform::Image* img = image.get();
    if (!img) {
        // Nothing to show: the change itself must still happen.
        if (onOpaque) onOpaque();
        return true;
    }
    platform::Ref<platform::Image> target(img);
    // The tween holds a Ref rather than the raw pointer, so an image destroyed midway reads as
    // clear and is not written to.
    platform::Tween::Fade([target] { return target ? target->color : platform::Color::Clear(); },
                          [target](platform::Color c) {
                              if (target) target->color = c;
                          },
                          1.0f, kFadeTime)
        .SetTarget(img)
        .SetLink(gameObject())
        .OnComplete(std::move(onOpaque));
    return true;
}

void CrossSceneFader::MoveToSceneSync(const std::string& scene) {
    platform::Ref<CrossSceneFader> self(this);
    (void)BeginFade([self, scene] {
        if (!self) return;
        self->world().scenes().LoadScene(scene);
        self->StartCoroutine(self->FadeOutAfterLoad());
    });
}

platform::Routine CrossSceneFader::FadeOutAfterLoad() {
    co_await platform::WaitFrames(3);
    // The delay is chosen after the three frames, not before the load, so a hold that the new
    // scene registers in those frames still counts.
    co_await platform::WaitRealSeconds(UnFadeDelayAfterLoad());
    FadeOutAndRemove(0);
}

void CrossSceneFader::Fade(std::function<void()> action) {
    (void)BeginFade([action = std::move(action)] {
        if (action) action();
    });
}

void CrossSceneFader::UnFade() { FadeOutAndRemove(kUnFadeDelay); }

void CrossSceneFader::FadeOutAndRemove(float delay) {
    platform::Ref<platform::GameObject> owner(&gameObject());
    platform::Image* img = image.get();
    if (!img) {
        // With no image there is nothing to fade, so the object goes once the delay has passed.
        world().Destroy(gameObject(), delay);
        return;
    }
    platform::Ref<platform::Image> target(img);
    platform::Tween::Fade([target] { return target ? target->color : platform::Color::Clear(); },
                          [target](platform::Color c) {
                              if (target) target->color = c;
                          },
                          0.0f, kFadeTime)
        .SetDelay(delay)
        .SetTarget(img)
        .SetLink(gameObject())
        .OnComplete([owner] {
            if (owner) platform::World::Current().Destroy(*owner.get());
        });
}

}  // namespace UI
