#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Bonus_Level_3 {

class BonusLevel3_ArcherController;
class BonusLevel3_CameraController;
class BonusLevel3_CrowdManager;
class BonusLevel3_ShootController;
class BonusLevel3_UIManager;

// The crowd archery bonus level: a tap starts it, the crowd runs at the
// archer, and it ends when every enemy is down or one reaches the archer.
class BonusLevel3_Manager : public platform::Component {
public:
    enum class EBonusLevelState { WaitForStart = 0, Game = 1, End = 2 };

    platform::Ref<BonusLevel3_UIManager> UIManager;
    platform::Ref<BonusLevel3_CameraController> cameraController;
    platform::Ref<BonusLevel3_CrowdManager> crowdManager;
    platform::Ref<BonusLevel3_ShootController> shootController;
    platform::Ref<BonusLevel3_ArcherController> archerController;
    // Coins per coin of the fallen enemies' money, by bonuses played.
    std::vector<float> rewardMultiplier;

    // Handlers run in the order they subscribed.
    platform::Event<EBonusLevelState> OnChangeState;

    void Start() override;
    void Update() override;
    void ChangeState(EBonusLevelState newState);

    [[nodiscard]] EBonusLevelState LevelState() const noexcept { return levelState; }
    [[nodiscard]] const std::vector<float>& RewardMultiplier() const noexcept { return rewardMultiplier; }

private:
    EBonusLevelState levelState = EBonusLevelState::WaitForStart;
};

}  // namespace Bonus_Level_3
