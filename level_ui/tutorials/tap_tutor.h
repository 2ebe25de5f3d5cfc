#pragma once

#include <functional>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
namespace Keldrath_Game::Gameplay {
class Bastion;
}

namespace Tutorials {

class TapTutorData;

// Base of the one-time new-feature windows: the window waits for a tap, then
// its icon flies into the feature's button and a hand is put on that button.
// The component lives on an object that stays active: its routines stop with
// their object, and the window it shows is hidden at the end.
class TapTutor : public InitObject {
public:
    static constexpr float kTapDelay = 3;
    static constexpr float kFlyTime = 1;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kHandTime = 0.2f;
    static constexpr float kAfterTap = 0.5f;
    static constexpr float kAfterHand = 0.5f;
    static constexpr float kBannerOutY = 1000;

    // Authored.
    platform::Ref<platform::GameObject> window;
    platform::Ref<TapTutorData> data;
    platform::Ref<platform::RectTransform> moveTarget;

    virtual void OnInited() {}

    // The fly-in of the icon to `moveTarget`; the texts and the dimming fade.
    void Animate();
    // The hand appears on `moveTarget`.
    void ActiveHand();

    [[nodiscard]] bool Locking() const noexcept { return locking_; }

    void OnDestroy() override;

protected:
    // A finger on the screen (the pointer pressed or a touch).
    [[nodiscard]] bool ScreenHeld() const;
    [[nodiscard]] static bool RegionSelect();
    // Shares of the battle input lock held by this tutor alone, so that its
    // unlock never frees a lock another window holds. With `bastion` set the
    // lock is that bastion's own.
    void Lock(Keldrath_Game::Gameplay::Bastion* bastion = nullptr);
    void Unlock();
    void ShowWindow(bool on);
    // Shows the window and waits for the tap: unlock, fly-in, hand, then
    // `save` writes the mark and the window goes.
    platform::Routine WaitForTap(std::function<void()> save);

private:
    platform::Ref<Keldrath_Game::Gameplay::Bastion> lockedBastion_;
    bool locking_ = false;
};

}  // namespace Tutorials
