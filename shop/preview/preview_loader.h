#pragma once

#include <memory>
#include <string>

#include "platform/core/delayed_calls.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Canvas;
class Component;
class GameObject;
class Image;
class RawImage;
class Transform;
class AsyncOperation;
}  // namespace platform

namespace UI::Shop {

// The offer video's playback, held by its window: it loads the frames scene
// on every show, steps the frames on physics steps, blacks the picture out
// around each loop's end and unloads the scene after every close, once its
// load has finished. One load at a time: a show during a pending unload
// keeps the scene that is there.
struct PreviewLoader {
    static constexpr const char* kFramesScene = "OfferVideoFrames";

    // Enabled while the window is up; hidden, its object is off too.
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RawImage> image;
    std::string firstFrame;  // shown while the frames load
    platform::Ref<platform::GameObject> loading;
    platform::Ref<platform::Transform> window, closeButton;
    platform::Ref<platform::Image> background, fader;
    float speed = 0.05f;  // seconds a frame

    float videoTime = 0;
    int currentFrame = 0;
    float time = 0;
    platform::Ref<platform::Component> starter;
    bool isShowed = false;

    void ShowOfferWindow(platform::Component& starter);
    void CloseOfferWindow();
    // One physics step of `unscaledStep` seconds: a frame lasts the fewest
    // whole steps that reach `speed`.
    void NextFrame(float unscaledStep);
    void UpdateImage();
    // 0 while no frames are there.
    [[nodiscard]] float videoLength() const;

private:
    void KillTweens();
    platform::Routine EndWatch();
    platform::Routine StartWatch();
    [[nodiscard]] bool Up() const;

    void Load();
    void Unload();

    platform::DelayHandle showDelay_, hideDelay_;
    // A close waits for a load under way to finish before it unloads.
    bool unloadPending_ = false;
    std::shared_ptr<platform::AsyncOperation> load_, unloading_;
};

}  // namespace UI::Shop
