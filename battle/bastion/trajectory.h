#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class ObjectTemplate;
}  // namespace platform

namespace Keldrath_Game {

// A dotted aiming arc: a fixed number of shrinking dots placed along the
// ballistic path of a launch force under the 2D physics gravity. The level
// content keeps the 2D gravity equal to the 3D one the arrows fly under.
class Trajectory : public InitObject {
public:
    int dotsNumber = 0;
    platform::Ref<platform::GameObject> dotsParent;
    const platform::ObjectTemplate* dotPrefab = nullptr;
    // Seconds of flight between two dots.
    float dotSpacing = 0.1f;
    float dotMinScale = 0.1f;
    float dotMaxScale = 0.3f;
    bool isShowed = false;
    std::vector<platform::Ref<platform::Transform>> dotsList;
    platform::Vector3 pos{};
    float timeStamp = 0;
    platform::Vector2 forceApplied{};

    [[nodiscard]] platform::Vector2 ForceApplied() const noexcept { return forceApplied; }
    [[nodiscard]] std::vector<platform::Ref<platform::Transform>>& DotsList() noexcept { return dotsList; }
    [[nodiscard]] bool IsShowed() const noexcept { return isShowed; }

    void StartObject() override;
    void Hide();
    void Show();
    // Creates the dots once; later calls keep them.
    void PrepareDots();
    // Dot i goes where a body launched from `ballPos` with velocity
    // `forceApplied` is after (i + 1) × dotSpacing seconds.
    void UpdateDots(const platform::Vector3& ballPos, const platform::Vector2& forceApplied);
    // The same over any dots with any spacing; stores nothing.
    static void UpdateDots(const platform::Vector3& ballPos, const platform::Vector2& forceApplied,
                           const std::vector<platform::Ref<platform::Transform>>& dots, float dotSpacing);
    // Where the dot at `time` seconds of flight stands.
    [[nodiscard]] static platform::Vector3 PointAt(const platform::Vector3& ballPos,
                                                   const platform::Vector2& forceApplied, float time);
    [[nodiscard]] std::vector<platform::Ref<platform::Transform>>& GetDots() noexcept { return dotsList; }
};

}  // namespace Keldrath_Game
