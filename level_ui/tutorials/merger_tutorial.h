#pragma once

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
}
}  // namespace Keldrath_Game

// The merge hint: from level 3 on, once the player has left mergeable pairs
// standing twice (saved MergeHint), it marks the first pair of equal archers
// until they merge or the hint is hidden. For now the pair search and the
// saved counter; the hint's pose and particles come with the tutorials.
class MergerTutorial : public platform::Component {
public:
    static constexpr int kMinLevel = 3;
    static constexpr int kMinHints = 2;
    static constexpr int kTopLevel = 10;

    // Authored: shown over the pair while the hint is up.
    platform::Ref<platform::GameObject> hintParticles;

    void Init(const std::vector<platform::Ref<Keldrath_Game::Gameplay::ArrowmanData>>& unitPoses,
              Keldrath_Game::Merger& merger);
    // remove: the pair merged, so the saved counter starts again.
    void Hide(bool remove, Keldrath_Game::Merger& merger);

    [[nodiscard]] bool IsShown() const noexcept { return shown_; }
    [[nodiscard]] Keldrath_Game::Gameplay::ArrowmanData* First() const noexcept { return first_.get(); }
    [[nodiscard]] Keldrath_Game::Gameplay::ArrowmanData* Second() const noexcept { return second_.get(); }

private:
    platform::Routine Watch(platform::Ref<Keldrath_Game::Merger> merger);

    platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> first_;
    platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> second_;
    platform::RoutineHandle watch_{};
    platform::Ref<Keldrath_Game::Merger> board_;
    bool shown_ = false;
};
