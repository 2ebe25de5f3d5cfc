#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Renderer;
class Text;
}  // namespace platform

namespace BonusLevel {

// The ring and label around the crossbow: the inner ring fills with the
// experience, the label names the level and flashes when it changes.
class CrossbowUI : public platform::Component {
public:
    platform::Ref<platform::Text> _lvlText;
    platform::Ref<platform::Renderer> _circleSpriteOut;
    platform::Ref<platform::Renderer> _circleSpriteIn;
    float _circleInArc0 = 0;
    float _circleInArc1 = 360;
    platform::Color _increaseLvlColor{0.3f, 1, 0.3f, 1};
    platform::Color _decreaseLvlColor{1, 0.3f, 0.3f, 1};

    void Initialize();
    void UpdateBar(float percent);
    void UpdateLevel(int level, bool increase, bool maxLevel);
    [[nodiscard]] float Arc() const noexcept { return arc_; }
    [[nodiscard]] float Angle() const noexcept { return _currentCircleAngle; }

private:
    void WriteRing();

    // One block for both ring sprites.
    platform::MaterialPropertyBlock block_;
    platform::Vector3 labelScale_ = platform::Vector3::One();
    platform::Color labelColor_ = platform::Color::White();
    platform::TweenHandle punch_, flash_, _circleAnimation;
    float _currentCircleAngle = 0;
    float arc_ = 0;
};

}  // namespace BonusLevel
