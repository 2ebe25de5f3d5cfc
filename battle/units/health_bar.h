#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class ArrowmanData;
}

namespace Game::Enemy {

// The small floating bar over a unit: it shrinks on a hit, a white bar trails
// it, and it fades out a while after the last hit.
class HealthBar : public platform::Component {
public:
    platform::Ref<platform::RectTransform> bar;
    platform::Ref<platform::RectTransform> whiteBar;
    platform::Ref<platform::Text> text;
    bool hideOnStart = true;
    bool autoInit = true;
    float animationTime = 0.1f;
    float barWidth = 0;
    platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> parent;
    platform::TweenHandle barAnimation;
    platform::TweenHandle whiteBarAnimation;
    float time = 0;
    float hideTime = 3;
    platform::Vector3 scale{1, 1, 1};

    void Init();
    void OnDamage();
    void UpdateText();
    // The bar's width for the current health (0 for a unit of no full health).
    [[nodiscard]] float GetImageSize() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine Follow();
    std::uint64_t damageListener_ = 0;
    bool subscribed_ = false;
    bool hiding_ = false;
};

}  // namespace Game::Enemy
