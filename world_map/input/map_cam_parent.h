#pragma once

#include <map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform
class mapInput;

struct touchData {
    platform::Vector2 startTouch, dragTouch;
    touchData() = default;
    touchData(platform::Vector2 start, platform::Vector2 drag) : startTouch(start), dragTouch(drag) {}
};

// The map camera's rig: pans with one finger within bounds, zooms with two
// between two heights, follows the hero and flies to authored poses.
class mapCamParent final : public platform::Component {
public:
    struct Range {
        float min = 0, max = 0;
    };
    struct CameraBounds {
        Range x, z;
        [[nodiscard]] const Range& X() const noexcept { return x; }
        [[nodiscard]] const Range& Z() const noexcept { return z; }
    };
    // The camera's height stays within these over a pinch.
    static constexpr float kLowest = 10, kHighest = 20;

    platform::Ref<platform::Camera> myCam;
    platform::Ref<platform::Camera> myCamOverlay;
    int myLM = 1 << 30;
    float zoomDistance = 10;
    bool useHelpCam = false;
    platform::Ref<mapCamParent> helpCam;
    platform::Vector3 raycastStartPoint, raycastPoint, raycastOffset;
    platform::Vector3 startPoint;
    bool pressed = false;
    bool multyTouch = false;
    bool blockControl = false;
    bool isFollow = false;
    platform::Ref<platform::Transform> followTarget;
    bool initialized = false;
    platform::Vector3 startLocalCamPos, startLocalCamEul;
    platform::Vector3 startTouchLocCamPos;
    platform::Ref<mapInput> myInput;
    std::map<int, touchData> myTouches;
    std::vector<int> myTouchIds;
    CameraBounds bounds;

    void Init(mapInput& input, const CameraBounds& cameraBounds);
    void EnableCamera();
    void DisableCamera();
    [[nodiscard]] platform::Camera* GetCamera() const { return myCam.get(); }
    [[nodiscard]] bool BlockControl() const noexcept { return blockControl; }
    void ActivateBlockControl(bool active) { blockControl = active; }
    void SetCamParentPosition(const platform::Vector3& position, bool smooth, float time);
    void MoveToRefCamParent(mapCamParent& other, float time);
    void ReturnToStartLocalOrientation(float time);
    void FollowHero(platform::Transform* target, bool active);

    void StartTouch(platform::Vector2 position);
    void UpdateTouch(platform::Vector2 position);
    void StopTouch();
    void StartMultyTouch(platform::Vector2 position, int id);
    void MultyTouchUpdate(platform::Vector2 position, int id);
    void StopMultyTouch(int id);
    // The zoom step: f from the pinch amount p and the screen width (0 spreads
    // fully, 0.5 still, 1 pinches fully), then the camera's local position
    // from its place at the pinch's start.
    [[nodiscard]] static float ZoomFraction(float pinch, int screenWidth);
    [[nodiscard]] static platform::Vector3 ZoomedPosition(const platform::Vector3& start, const platform::Vector3& forward,
                                                          float zoomDistance, float f);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FirstRay(platform::Vector2 position);
    bool GroundRay(platform::Vector2 position, platform::Vector3& hit) const;
    void SyncHelp();
    void Unsubscribe();

    std::vector<platform::ListenerId> handlers_;
};
