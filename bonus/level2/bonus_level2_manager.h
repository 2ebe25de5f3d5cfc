#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace BonusLevel2 {

// The rope-arrow bonus mini-game's manager, as far as its key-chest room
// reads it: the chests' coin base and the factor for each bonus played.
class BonusLevel2Manager : public platform::Component {
public:
    // The live manager of the bonus scene; a destroyed one reads as absent.
    static inline platform::Ref<BonusLevel2Manager> Instance;

    // Authored: factor on the chest coins by bonuses played so far (the
    // last one serves beyond the list), and the chests' coin base.
    std::vector<float> _rewardMultiplier;
    float reward = 0;

    [[nodiscard]] const std::vector<float>& RewardMultiplier() const noexcept { return _rewardMultiplier; }
    [[nodiscard]] double BonusLevelChestsCoins() const noexcept { return static_cast<double>(reward); }
    // The factor after `played` bonuses (clamped to the list; 1 without one).
    [[nodiscard]] float MultiplierAfter(std::int32_t played) const noexcept;
    // The coins of a room chest paying `mult` times, after the saved count of
    // bonuses played, before truncation.
    [[nodiscard]] double ChestCoins(float mult) const;

    void Awake() override;
};

}  // namespace BonusLevel2
