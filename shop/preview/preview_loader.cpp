/*
 * Plays an offer video from texture frames that live in a separately loaded scene, and shows and
 * hides the window around it. ShowOfferWindow resets the visuals, delays the opening tweens, asks
 * for the scene and starts EndWatch on the owner it keeps as starter. NextFrame then turns the
 * owner's time steps into currentFrame and videoTime, and EndWatch polls videoTime to drive the
 * fader. CloseOfferWindow rewinds, drops the frames and unloads. The scene calls are asynchronous,
 * so isShowed, unloadPending_ and the two operation handles decide what a late completion may
 * still do.
 */
#include "shop/preview/preview_loader.h"

#include "platform/core/async_operation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/raw_image.h"
#include "shop/preview/video_frames_holder.h"

namespace UI::Shop {

namespace {

// A null operation counts as idle, so the first show goes straight to loading.
bool InFlight(const std::shared_ptr<platform::AsyncOperation>& op) { return op && !op->isDone(); }

void SetAlpha(platform::Graphic* g, float a) {
    if (g) g->SetAlpha(a);
}

}  // namespace

// 100 frames at 0.05 s give 5 s. Without a holder the result is 0, which EndWatch has to rule out
// before comparing against it.
float PreviewLoader::videoLength() const {
    const auto* holder = VideoFramesHolder::Instance.get();
    return holder ? speed * static_cast<float>(holder->frames.size()) : 0.0f;
}

bool PreviewLoader::Up() const { return canvas && canvas->enabled(); }

void PreviewLoader::KillTweens() {
    // The delay goes first: a close within its 0.1 s would otherwise let the opening tweens start
    // over the closing ones. The fader is not among the targets below; its users kill its tween
    // themselves.
    showDelay_.Kill();
    for (const void* target : {static_cast<const void*>(image.get()), static_cast<const void*>(background.get()),
                               static_cast<const void*>(window.get()), static_cast<const void*>(closeButton.get())})
        if (target) platform::Tween::Kill(target);
}

void PreviewLoader::ShowOfferWindow(platform::Component& owner) {
    if (isShowed) return;
    KillTweens();
    // A close less than half a second ago still has its hide pending, which would switch the
    // reopened canvas off.
    hideDelay_.Kill();
    starter = &owner;
    if (canvas) canvas->SetEnabled(true);
    if (image) {
        image->gameObject().SetActive(false);
        SetAlpha(image.get(), 0);
    }
    SetAlpha(background.get(), 0);
    for (auto* t : {window.get(), closeButton.get()})
        if (t) t->SetLocalScale(platform::Vector3::Zero());
    // A close can leave the fader partly or fully black, so each show clears it.
    if (fader) {
        platform::Tween::Kill(fader.get());
        SetAlpha(fader.get(), 0);
    }
    const platform::Ref<platform::Image> bg = background, fade = fader;
    const platform::Ref<platform::RawImage> picture = image;
    const platform::Ref<platform::Transform> panel = window, close = closeButton;
    showDelay_ = owner.world().Delay(
        0.1f,
        [bg, picture, panel, close] {
            if (bg) platform::FadeImage(*bg, 0.9f, 0.5f).SetUpdate(true);
            if (panel) platform::Tween::Scale(*panel, 1.1f, 0.5f).SetUpdate(true);
            if (close) platform::Tween::Scale(*close, 1.0f, 0.5f).SetUpdate(true);
            // The raw image is faded through a getter and a setter, so SetTarget has to name it
            // for KillTweens to find this tween.
            if (picture)
                platform::Tween::Fade([picture] { return picture ? picture->color : platform::Color{}; },
                                      [picture](platform::Color c) {
                                          if (picture) picture->color = c;
                                      },
                                      1.0f, 0.25f)
                    .SetTarget(picture.get())
                    .SetUpdate(true);
        },
        {.realTime = true, .link = &owner.gameObject()});
    if (image) image->texture = firstFrame;
    if (loading) loading->SetActive(true);
    Load();
    if (image) image->gameObject().SetActive(true);
    // The canvas has to be enabled by now: EndWatch quits for good as soon as Up() is false.
    owner.StartCoroutine(EndWatch());
    isShowed = true;
}

// The scene once: a load still under way is kept (the holder it brings has
// its frames), an unload under way is waited for, and only then a new load.
// Both waits hang on the operations, not on a routine of the window, which
// an offer's hiding would stop.
void PreviewLoader::Load() {
    // Reopening cancels an unload still waiting for the load, so the arriving scene is kept.
    unloadPending_ = false;
    if (InFlight(load_) || !starter) return;
    platform::Component* owner = starter.get();
    if (InFlight(unloading_)) {
        unloading_->completed.Add(owner, [this, owner](platform::AsyncOperation&) {
            // The window may have closed during the wait, and then nothing is loaded. If several
            // shows queued on the same unload, the first callback starts the load and the others
            // find it in flight.
            if (isShowed && !InFlight(load_))
                load_ = owner->world().scenes().LoadSceneAsync(kFramesScene, platform::LoadSceneMode::Additive);
        });
        return;
    }
    platform::SceneManager& scenes = owner->world().scenes();
    // A loaded scene counts only while its holder is registered; a close unregisters the holder
    // after emptying its frames.
    if (scenes.IsLoaded(kFramesScene) && VideoFramesHolder::Instance) return;
    load_ = scenes.LoadSceneAsync(kFramesScene, platform::LoadSceneMode::Additive);
}

void PreviewLoader::Unload() {
    if (!starter) return;
    if (InFlight(load_)) {
        unloadPending_ = true;
        platform::Component* owner = starter.get();
        load_->completed.Add(owner, [this](platform::AsyncOperation&) {
            // Closing, reopening and closing again during one load queues two callbacks. The first
            // one unloads and clears the flag, so the second does nothing.
            if (unloadPending_) Unload();
        });
        return;
    }
    unloadPending_ = false;
    platform::SceneManager& scenes = starter->world().scenes();
    if (scenes.IsLoaded(kFramesScene) && !InFlight(unloading_)) unloading_ = scenes.UnloadSceneAsync(kFramesScene);
}

void PreviewLoader::NextFrame(float unscaledStep) {
    auto* holder = VideoFramesHolder::Instance.get();
    // A holder without frames has nothing to play: the first frame stays.
    if (!isShowed || !holder || holder->frames.empty() || speed <= 0) return;
    if (loading) loading->SetActive(false);
    time += unscaledStep;
    // The surplus over speed is dropped, not carried on: with speed 0.05 and steps of 0.02 s, a
    // frame changes on the third step, every 0.06 s.
    if (time < speed) return;
    ++currentFrame;
    // Taken before the wrap below, so the step that returns to frame 0 leaves videoTime at the
    // full length; it falls to one frame's worth on the next change.
    videoTime = speed * static_cast<float>(currentFrame);
    if (currentFrame >= static_cast<int>(holder->frames.size())) currentFrame = 0;
    UpdateImage();
    time = 0;
}

void PreviewLoader::UpdateImage() {
    const auto* holder = VideoFramesHolder::Instance.get();
    if (!image || !holder || currentFrame < 0 || currentFrame >= static_cast<int>(holder->frames.size())) return;
    image->texture = holder->frames[static_cast<std::size_t>(currentFrame)];
}

// The fader blacks the picture out over the loop's last half second and
// clears once the loop has started again; both watches end with the canvas.
platform::Routine PreviewLoader::EndWatch() {
    for (;;) {
        // With 100 frames at 0.05 s the fade starts once videoTime passes 4.5, around frame 91.
        // The holder is tested first because a missing one makes the length 0, and 0 > -0.5 would
        // black out the picture during loading.
        while (!(VideoFramesHolder::Instance && videoTime > videoLength() - 0.5f)) {
            if (!Up()) co_return;
            co_await platform::NextFrame();
        }
        if (!Up()) co_return;
        if (fader) {
            platform::Tween::Kill(fader.get());
            platform::FadeImage(*fader, 1.0f, 0.5f);
        }
        co_await platform::NextFrame();
        // The wrap itself still reads 5 s in that example; the next frame change reads 0.05 and
        // lets the fader clear.
        while (!(videoTime < videoLength() - 0.5f)) {
            if (!Up()) co_return;
            co_await platform::NextFrame();
        }
        if (!Up()) co_return;
        if (fader) {
            platform::Tween::Kill(fader.get());
            platform::FadeImage(*fader, 0.0f, 0.5f);
        }
    }
}

void PreviewLoader::CloseOfferWindow() {
    if (!isShowed) return;
    KillTweens();
    isShowed = false;
    // The next showing starts from the first frame with a clear picture.
    currentFrame = 0;
    videoTime = time = 0;
    if (background) platform::FadeImage(*background, 0.0f, 0.5f);
    if (window) platform::Tween::Scale(*window, 0.0f, 0.4f);
    if (closeButton) platform::Tween::Scale(*closeButton, 0.0f, 0.3f);
    // This ends EndWatch, and with it every other routine running on the owner.
    if (starter) starter->StopAllCoroutines();
    if (auto* holder = VideoFramesHolder::Instance.get()) holder->frames.clear();
    VideoFramesHolder::Instance = nullptr;
    if (!starter) return;
    const platform::Ref<platform::Canvas> shown = canvas;
    // Half a second matches the longest closing tween, the background's fade.
    hideDelay_ = starter->world().Delay(
        0.5f,
        [shown] {
            if (!shown) return;
            shown->SetEnabled(false);
            shown->gameObject().SetActive(false);
        },
        {.realTime = true, .link = &starter->gameObject()});
    Unload();
}

}  // namespace UI::Shop
