#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class UIFinishShootButton;

namespace Bonus_Level_3 {

class BonusLevel3_CrowdManager;
class BonusLevel3_Manager;
class BonusLevel3_UIBonusRoulette;

// The crowd level's final screen, for wins and losses: it pays the fallen
// enemies' money scaled by the bonuses played (half on a loss) at once, counts
// it up, and after a win with a ready ad offers the wheel.
class BonusLevel3_UIFinalScreen : public platform::Component {
public:
    platform::Ref<platform::Text> moneyCollectedText;
    platform::Ref<platform::Text> moneyAdded;
    platform::Ref<BonusLevel3_UIBonusRoulette> roulette;
    platform::Ref<UIFinishShootButton> shootButton;
    platform::Ref<platform::GameObject> nextButton;
    platform::Ref<platform::GameObject> notThanks;
    platform::Ref<platform::GameObject> defeat;

    void Init(BonusLevel3_CrowdManager& crowdManager, BonusLevel3_Manager& manager);
    void Show(bool state);
    [[nodiscard]] int GetMoney() const;
    void UpdateReward(int multiplierValue);

    [[nodiscard]] int Money() const noexcept { return money; }
    [[nodiscard]] int CollectedShown() const noexcept { return collected_; }

private:
    platform::Routine Reveal(bool win);
    platform::Routine CountUp();

    platform::Ref<BonusLevel3_CrowdManager> crowdManager;
    platform::Ref<BonusLevel3_Manager> manager;
    int money = 0;
    // The fallen enemies' money when the screen opened: arrows still flying
    // then change neither the label nor the pay.
    int collected_ = 0;
    bool shown_ = false;
    bool paid_ = false;
};

}  // namespace Bonus_Level_3
