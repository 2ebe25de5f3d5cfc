#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Canvas;
class Image;
class Transform;
}  // namespace platform

namespace Keldrath_Game {

// The show and hide animation of a popup window. An open window holds the
// battle input; the input is free again only when every window that holds it
// has let go.
class WindowAnimations : public platform::Component {
public:
    // Authored.
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Transform> window;
    std::vector<platform::Ref<platform::Canvas>> canvases;
    float alpha = 0.9f;
    float speedAdd = 1;
    bool byCanvas = false;
    bool notZeroSizeAwake = false;

    platform::Event<> OnAwake;
    platform::Event<> OnShow;
    platform::Event<> OnShowed;
    platform::Event<> OnHide;

    bool isShowed = false;
    bool isAnimated = false;

    [[nodiscard]] bool overrideHide() const noexcept { return overrideHide_; }
    void SetOverrideHide(bool value) noexcept { overrideHide_ = value; }

    void ShowWindow();
    // With `unblock` false the input stays held for the caller to release.
    void HideWindow(bool unblock);
    // Lets go of this window's hold on the battle input.
    void Unblock();
    // Closed at once, without the animation: another screen takes its place.
    void HideNow() { ResetNow(); }
    void GetCanvases();

    // Windows holding the battle input right now.
    [[nodiscard]] static int HeldCount() noexcept { return heldCount_; }
    [[nodiscard]] bool holdsInput() const noexcept { return holding_; }

    static void ResetHolds() noexcept { heldCount_ = 0; }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Runs after Unblock; nothing in the base.
    virtual void OnOffLocker() {}

private:
    void HoldInput();
    void ReleaseInput();
    void ResetNow();
    void KillTweens();
    void SetBackgroundAlpha(float a);
    platform::Routine ShowedAfter();
    platform::Routine HideRoutine(bool unblock);

    bool overrideHide_ = false;
    bool holding_ = false;
    static inline int heldCount_ = 0;
};

}  // namespace Keldrath_Game
