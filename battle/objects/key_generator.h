#pragma once

#include <string>
#include <vector>

#include "framework/ui_shared/controlled_random.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
class Collider;
class Transform;
}  // namespace platform

namespace Keldrath_Game {

// Places the level's key: at most one, at one of the authored key points,
// after a streak-limited draw per level number, while 2 or fewer keys are held.
class KeyGenerator : public UI::ControlledRandom {
public:
    static constexpr const char* kScriptName = "Keldrath_Game.Keys.KeyGenerator";

    static inline platform::Ref<KeyGenerator> Instance;
    // For the app's run: a key was placed by the last draw, and that draw's level number.
    static inline bool isHaveKey = false;
    static inline int level = -1;

    platform::Ref<platform::GameObject> keyObject;
    std::vector<platform::Ref<platform::Transform>> points;

    [[nodiscard]] platform::GameObject* Key() const noexcept { return keyObject.get(); }

    void Awake() override;
    void Start() override;

protected:
    void OnActive(bool state) override;
};

// The key a player's projectile collects: it flies to the level's key counter.
class BaloonKey : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::Transform> key;
    platform::Ref<platform::Transform> baloon;
    platform::Ref<platform::Transform> particles;
    bool executed = false;

    // Once: the small balloon floats away and the key flies to the counter.
    void Execute();

private:
    platform::Routine Flight();
};

// A balloon a projectile bursts; what it carried falls.
class Baloon : public platform::Component {
public:
    bool burst = false;

    // Bursts the balloon: its body falls.
    void Init();
    void Awake() override;
};

}  // namespace Keldrath_Game
