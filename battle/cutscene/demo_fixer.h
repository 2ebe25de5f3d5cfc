#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/camera/camera_follow.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Canvas;
}
namespace Keldrath_Game::Gameplay {
class Bastion;
}

namespace Keldrath_Game {

// The cut-scene lock: while a cut-scene plays, both bastions are held in
// this component's name, the level canvas is off and the follow camera
// frozen; the end gives all of it back, the bastions `endCoodown` seconds of
// real time later. Removing the cut-scene early ends it too.
class DemoFixer : public platform::Component {
public:
    platform::Event<> OnEndAnimation;
    // The ability button's own canvas, taken when the cut-scene begins.
    platform::Ref<platform::Canvas> bombButton;
    bool autoDestroy = true;
    float endCoodown = 1;
    bool mainCameraLock = true;
    Template::CameraFollow::CameraMode end = Template::CameraFollow::CameraMode::EnemyArrow;

    void StartAnimation();
    void EndAnimation();
    // Turns the main camera to follow this object (an animation event of the cut-scene).
    void AddSmoothTarget();
    // Gives the follow camera back: look-at off, follow camera on, unlocked.
    static void DisableSmooth();
    void SetAutoDestroy(bool value) noexcept { autoDestroy = value; }

    // Holds `bastion` until this cut-scene's end releases it (a spawner's or
    // an entrance's lock that the cut-scene ends).
    void HoldUntilEnd(Gameplay::Bastion* bastion);
    // The key both bastions are held under.
    [[nodiscard]] const void* HoldKey() const noexcept { return holdKey_.get(); }

    bool HandleMessage(std::string_view name) override;
    void OnDestroy() override;

private:
    // A separate key so that a later object at this address cannot be released by an old unlock.
    std::shared_ptr<const char> holdKey_ = std::make_shared<const char>('\0');
    // Raised by each start: an unlock scheduled before it leaves the new holds alone.
    int run_ = 0;
    bool destroying_ = false;
    // Every bastion held in this cut-scene's name.
    std::vector<platform::Ref<Gameplay::Bastion>> held_;
};

// Ends the `DemoFixer` of its object once the clip has played.
class DemoEndWaiter : public platform::Component {
public:
    platform::AnimationClip clip;
    platform::Ref<DemoFixer> fixer;

    void Start() override;

private:
    platform::Routine WaitEnd();
};

}  // namespace Keldrath_Game
