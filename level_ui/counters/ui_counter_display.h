#pragma once

#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

// A currency counter of the top bar as the reward bursts see it: the amount
// it stands for, where coins fly to, the label a count-up writes and the
// object that pulses. Implemented by the counters' components.
class IUICounterDisplay {
public:
    virtual ~IUICounterDisplay() = default;
    [[nodiscard]] virtual int GetCoins() const = 0;
    [[nodiscard]] virtual platform::Transform* Center() = 0;
    [[nodiscard]] virtual platform::Text* CounterT() = 0;
    [[nodiscard]] virtual platform::GameObject* CounterObject() = 0;
    [[nodiscard]] virtual platform::Vector3 StartSize() const = 0;
    // Writes the real balance.
    virtual void UpdateText() = 0;
};
