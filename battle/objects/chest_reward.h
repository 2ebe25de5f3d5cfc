#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

// A reward chest with an opening clip and a socket the key goes into;
// authored events open it.
class ChestReward : public platform::Component {
public:
    static constexpr const char* Open = "Open";

    platform::Ref<platform::Animator> _chestAnimator;
    platform::Ref<platform::Transform> _keyTransform;

    [[nodiscard]] platform::Transform* GetKeyTransform() const noexcept { return _keyTransform.get(); }
    void OpenChest();
};
