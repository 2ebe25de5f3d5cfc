#pragma once

#include <string>
#include <vector>

#include "framework/ui_shared/controlled_random.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace platform {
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

}  // namespace Keldrath_Game
