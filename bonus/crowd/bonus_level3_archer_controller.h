#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace Bonus_Level_3 {

// The archer seen over the shoulder before the start and at the end.
class BonusLevel3_ArcherController : public platform::Component {
public:
    platform::Ref<platform::GameObject> archer;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::GameObject> bow;

    void Victory();
    void Defeat();
    void SetActive(bool state);
};

}  // namespace Bonus_Level_3
