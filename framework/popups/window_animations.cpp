/*
 * Shows and hides a window with a background fade and a scale tween, raising events and holding
 * battle input meanwhile. ShowWindow takes the hold; HideWindow starts the closing tweens and
 * leaves HideRoutine to release it and switch the window off. isShowed stays true until that
 * routine ends, so a show during closing first goes through ResetNow.
 */
#include "framework/popups/window_animations.h"

#include "framework/flow/battle_input_hold.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(WindowAnimations) { WindowAnimations::ResetHolds(); }

void WindowAnimations::Awake() {
    // Without a background the window switches itself off and OnAwake is not raised.
    if (!background) {
        gameObject().SetActive(false);
        return;
    }
    if (byCanvas)
        for (auto& c : canvases)
            if (c) c->SetEnabled(false);
    background->raycastTarget = false;
    SetBackgroundAlpha(0);
    if (!notZeroSizeAwake && window) window->SetLocalScale(platform::Vector3::Zero());
    OnAwake.Raise();
}

void WindowAnimations::OnDestroy() {
    // A window that goes with its scene while shown must not keep the input held.
    if (holding_) {
        holding_ = false;
        if (heldCount_ > 0) --heldCount_;
    }
    Template::Managers::BattleInputHold::Release(*this);
}

void WindowAnimations::SetBackgroundAlpha(float a) {
    if (background) background->SetAlpha(a);
}

void WindowAnimations::KillTweens() {
    if (window) platform::Tween::Kill(window.get());
    if (background) platform::Tween::Kill(background.get());
}

void WindowAnimations::HoldInput() {
    // holding_ lets a window count once in heldCount_, however often HoldInput is called before a
    // release.
    if (!holding_) {
        holding_ = true;
        ++heldCount_;
    }
    Template::Managers::BattleInputHold::Lock(*this);
}

void WindowAnimations::ReleaseInput() {
    if (holding_) {
        holding_ = false;
        if (heldCount_ > 0) --heldCount_;
    }
    // Another open window (or any other owner) may still hold the input.
    Template::Managers::BattleInputHold::Release(*this);
}

void WindowAnimations::ResetNow() {
    KillTweens();
    overrideHide_ = false;
    // Stops a pending HideRoutine, which would otherwise release the input and hide the window
    // just shown again.
    StopAllCoroutines();
    gameObject().SetActive(false);
    if (background) background->raycastTarget = false;
    SetBackgroundAlpha(0);
    if (window) window->SetLocalScale(platform::Vector3::Zero());
    OnHide.Raise();
    ReleaseInput();
    isShowed = false;
}

void WindowAnimations::ShowWindow() {
    if (IsPendingDestroy()) return;
    if (isShowed) ResetNow();
    gameObject().SetActive(true);
    if (byCanvas)
        for (auto& c : canvases)
            if (c) c->SetEnabled(true);
    KillTweens();
    HoldInput();

    if (background) {
        platform::Image* bg = background.get();
        bg->raycastTarget = true;
        // speedAdd divides the durations: at 2 the fade takes 0.25 seconds and the scaling 0.2.
        platform::FadeImage(*bg, alpha, 0.5f / speedAdd);
    }
    isAnimated = true;
    if (window) {
        // The callback goes through a Ref because this component may be gone when the tween
        // completes.
        platform::Ref<WindowAnimations> self(this);
        platform::Tween::Scale(*window, 1.0f, 0.4f / speedAdd)
            .SetLink(window->gameObject())
            .OnComplete([self] {
                if (!self) return;
                self->isAnimated = false;
                self->overrideHide_ = false;
            });
    } else {
        isAnimated = false;
    }
    overrideHide_ = window ? true : false;
    isShowed = true;
    OnShow.Raise();
    StartCoroutine(ShowedAfter());
}

platform::Routine WindowAnimations::ShowedAfter() {
    co_await platform::WaitSeconds(0.5f);
    OnShowed.Raise();
}

void WindowAnimations::HideWindow(bool unblock) {
    if (!isShowed) return;
    if (background) {
        platform::Image* bg = background.get();
        bg->raycastTarget = false;
        platform::Tween::Kill(bg);
        platform::FadeImage(*bg, 0.0f, 0.5f / speedAdd);
    }
    if (window) {
        platform::Tween::Kill(window.get());
        platform::Tween::Scale(*window, 0.001f, 0.4f / speedAdd).SetLink(window->gameObject());
    }
    // Cancels a pending ShowedAfter, so a window closed within half a second does not raise
    // OnShowed. It must come before StartCoroutine, or it would stop the new HideRoutine too.
    StopAllCoroutines();
    StartCoroutine(HideRoutine(unblock));
    OnHide.Raise();
}

platform::Routine WindowAnimations::HideRoutine(bool unblock) {
    // Matches the scale tween's length at speedAdd 1; the wait itself does not change with
    // speedAdd.
    co_await platform::WaitSeconds(0.4f);
    // With unblock false this routine leaves the input held after the window has gone.
    if (unblock) Unblock();
    isShowed = false;
    // In canvas mode the object stays active and only its canvases are disabled.
    if (byCanvas) {
        for (auto& c : canvases)
            if (c) c->SetEnabled(false);
    } else {
        gameObject().SetActive(false);
    }
}

void WindowAnimations::Unblock() {
    ReleaseInput();
    OnOffLocker();
}

void WindowAnimations::GetCanvases() {
    canvases.clear();
    for (platform::Canvas* c : gameObject().GetComponentsInChildren<platform::Canvas>(true)) canvases.emplace_back(c);
}

}  // namespace Keldrath_Game
