#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace Template::Managers {

class UIManager;

// One offer of the chain after a won level. `run` answers whether the step
// took over (it then leads on to the next level itself, or calls NextAds
// again later); a step that does not apply returns false and the chain goes on.
struct LevelEndStep {
    // The chain's order; the subsystems register at these places.
    enum class Order : int {
        KeyChestRoom = 100,  // level interface
        BonusLevel = 200,    // bonus levels
        TimedChest = 300,    // lobby
        RateUs = 400,        // services
        Interstitial = 500,  // services
    };
    Order order = Order::Interstitial;
    std::string name;
    std::function<bool(UIManager&, platform::Button*)> run;
};

// The registered steps, walked in order by UIManager::NextAds. When none takes
// over, the next level loads.
class LevelEndSteps {
  public:
    // A second step at the same place replaces the first.
    static void Register(LevelEndStep step);
    static void Remove(LevelEndStep::Order order);
    [[nodiscard]] static const LevelEndStep* Find(LevelEndStep::Order order);
    [[nodiscard]] static const std::vector<LevelEndStep>& All() noexcept { return steps_; }
    static void Clear() noexcept { steps_.clear(); }

  private:
    static inline std::vector<LevelEndStep> steps_;
};

}  // namespace Template::Managers
