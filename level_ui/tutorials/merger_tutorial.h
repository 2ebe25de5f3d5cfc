#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
}
namespace Keldrath_Game {
class Merger;
namespace Gameplay {
class ArrowmanData;
class BastionMans;
}  // namespace Gameplay
}  // namespace Keldrath_Game

// The merge hint: from level 3 on, once the player has started levels with
// a same-level pair on the board twice (saved MergeHint, counted by the
// board's load), the first pair of equal archers is highlighted until the
// player picks one up, starts the battle or merges them (which starts the
// count again).
class MergerTutorial : public platform::Component {
public:
    static constexpr int kMinLevel = 3;
    static constexpr int kMinHints = 2;
    static constexpr int kTopLevel = 10;
    static constexpr int kPair = 2;
    static constexpr float kPoseEvery = 2;

    // Authored: one highlight per archer of the pair.
    std::array<platform::Ref<platform::GameObject>, kPair> particles;

    std::vector<platform::Ref<Keldrath_Game::Gameplay::ArrowmanData>> mansAnimated;
    platform::RoutineHandle Loop{};
    platform::Ref<Keldrath_Game::Gameplay::BastionMans> mans;

    // With the board's archers at start, two frames after its load.
    void Init(const std::vector<platform::Ref<Keldrath_Game::Gameplay::ArrowmanData>>& unitPoses,
              Keldrath_Game::Merger& merger);
    // remove: the pair merged, so the saved count starts again.
    void Hide(bool remove, Keldrath_Game::Merger& merger);

    [[nodiscard]] bool IsShown() const noexcept { return static_cast<bool>(Loop); }
    [[nodiscard]] Keldrath_Game::Gameplay::ArrowmanData* First() const noexcept;
    [[nodiscard]] Keldrath_Game::Gameplay::ArrowmanData* Second() const noexcept;

private:
    platform::Routine LoopUpdate(platform::Ref<Keldrath_Game::Merger> merger);
    void Pose(bool on);
};
