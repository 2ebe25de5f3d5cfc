#pragma once

#include "battle/bastion/bastion.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace platform {
class GraphicRaycaster;
}
namespace Template::Managers {
class GameManager;
}

namespace Keldrath_Game {
class BulletSelector;
class Trajectory;
}

namespace Keldrath_Game::Gameplay {

// The player's side: a slingshot drag on the screen sets the launch force
// (the press anchors it, the drag away from the anchor gives direction and
// pull), the dotted arc previews it, the release fires the volley. A second
// arc shows the last shot on the next turn. Declares the loss when no archer
// is left.
class Player_Bastion : public Bastion {
public:
    // The reference width in pixels of the drag measure.
    static constexpr float sceen = 1242;

    platform::Ref<Trajectory> lastTrajectory;
    float XOrt = 1;
    float YOrt = 1;
    // When not 0, the arc preview uses it as the force's x.
    float trajectoryXOffcet = 0;
    platform::Vector2 maxForce{20, 40};
    platform::Vector2 minForce{0, -5};
    // Drag length, in percent of the reference width, that gives full pull.
    float forceSence = 30;
    float minimalAimForce = 0.96f;
    float minimumAngle = 20;
    // The side's bullet kind, taken at the start step.
    platform::Ref<BulletSelector> selector;
    bool cliked = true;
    bool waitForUntap = false;
    bool soundIsPlayed = false;
    bool isTapped = false;
    bool isFilled = false;
    platform::Ref<platform::GraphicRaycaster> raycaster;
    platform::Vector2 startPoint{};
    bool isShooted = false;
    // Volleys fired in this level.
    int throwsCounter = 0;

    [[nodiscard]] BulletSelector* Selector() const noexcept { return selector.get(); }
    [[nodiscard]] bool IsCliked() const noexcept { return cliked; }
    [[nodiscard]] int ThrowsCounter() const noexcept { return throwsCounter; }
    [[nodiscard]] bool IsShooted() const noexcept { return isShooted; }

    // Drag length in percent of the reference width.
    [[nodiscard]] float GetDist() const;
    // The pull in [0, 1].
    [[nodiscard]] float GetForce() const;
    // Degrees in [-90, 90]; -GetAngle() is the shot's elevation.
    [[nodiscard]] float GetAngle() const;
    // The raw force of the drag (not clamped, not eased).
    [[nodiscard]] platform::Vector2 GetCurrentForce() const;
    // True when no UI element is under the pointer (a press may start an aim).
    [[nodiscard]] bool IsOverUI() const;

    // Puts the aiming arc at the mean position of the side's archers; with no
    // archer left there is no mean and the arc stays where it is.
    void MoveTrajectoryToCenter();
    void UpdateTrajectory(Trajectory& traj);
    void UpdateTrajectoryPosition(Trajectory& traj);
    void FillDotsColor();
    void PlayBowSound(platform::Vector2 force);
    void OnArrowsThrownEvent();
    void AddToThrowForce(float stepDistance) { maxForce = maxForce + platform::Vector2{stepDistance, stepDistance}; }
    void SetClicked(bool state) noexcept { cliked = state; }
    void SetWait() noexcept { waitForUntap = true; }
    [[nodiscard]] bool GetWait() const noexcept { return waitForUntap; }
    void RemoveLastTrajectory() { lastTrajectory = nullptr; }

    // The player's turn start.
    void Init() override;
    // The loss: no archer left.
    void CheckFinal() override;
    void OnBattleStarted() override { MoveTrajectoryToCenter(); }
    void StartObject() override;
    // The aiming state machine, from the level driver's per-frame event.
    void UpdateObject() override;
    void OnDestroy() override;

private:
    [[nodiscard]] platform::Vector2 Pointer() const;
    [[nodiscard]] bool CanAim() const;
    void Fire();

    platform::Ref<Template::Managers::GameManager> updateOwner_;
    platform::ListenerId updateListener_ = 0;
};

}  // namespace Keldrath_Game::Gameplay
