#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
class GameObject;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace platform

namespace BonusLevel2 {

class BonusLevel2Manager;

// A key hung in the air by its cannon. The arrow catches it by passing its
// ring; caught keys hang on the rope, the others fall.
class Key : public platform::Component {
public:
    enum class HighlightState { Default = 0, Red = 1, Green = 2 };

    // The highlight tints this figure (the stand-in for the highlight clips).
    platform::Ref<platform::Renderer> _highlightFigure;
    platform::Ref<platform::Transform> _earPoint;
    platform::Ref<platform::GameObject> _pickupFX;
    platform::Ref<platform::Collider> _collider;
    platform::Ref<platform::Rigidbody> _rigidbody;
    float _scaleDuration = 0.3f;
    float _moveDuration = 1;
    platform::Color _defaultColor{0.95f, 0.75f, 0.2f, 1};
    platform::Color _redColor{0.9f, 0.15f, 0.1f, 1};
    platform::Color _greenColor{0.15f, 0.85f, 0.2f, 1};

    void Initialize(BonusLevel2Manager& manager);
    void Shot(const platform::Transform& keyStopPoint, float height);
    void PlayHighlightRedAnimation();
    void PlayHighlightGreenAnimation();
    void PlayHighlightYellowAnimation();
    void PlayDefaultAnimation();
    void Pickup();
    void SetRopeIndex();
    void MoveOnFinish();
    void EnableKeyGravity();

    [[nodiscard]] platform::Vector3 GetEarPosition() const;
    [[nodiscard]] platform::Collider* GetCollider() const noexcept { return _collider.get(); }
    [[nodiscard]] bool PickedUp() const noexcept { return _pickedUp; }
    [[nodiscard]] HighlightState Highlight() const noexcept { return _highlightState; }
    [[nodiscard]] int RopeIndex() const noexcept { return _ropeIndex; }

private:
    void Tint(const platform::Color& color);
    platform::Routine FollowRope();

    platform::Ref<BonusLevel2Manager> _bonusLevel2Manager;
    platform::Vector3 _defaultLocalScale = platform::Vector3::One();
    bool _pickedUp = false;
    HighlightState _highlightState = HighlightState::Default;
    int _ropeIndex = -1;
    // Where the key hangs below its rope point.
    platform::Vector3 hangOffset_{0, -0.24f, 0};
};

}  // namespace BonusLevel2
