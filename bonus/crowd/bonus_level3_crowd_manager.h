#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Bonus_Level_3 {

class BonusLevel3_Enemy;
class BonusLevel3_Manager;

// Watches the crowd on every physics step from the first: all down is a win,
// a living enemy within 1.0 of the target a loss. It stops at the first.
class BonusLevel3_CrowdManager : public platform::Component {
public:
    static constexpr float kReach = 1.0f;

    std::vector<platform::Ref<BonusLevel3_Enemy>> units;
    platform::Ref<platform::Transform> target;

    platform::Event<> OnWin;
    platform::Event<> OnLoose;

    void Init(BonusLevel3_Manager& manager);
    void StartCrowd();
    // The money of the fallen enemies, unscaled.
    [[nodiscard]] int GetDeadMoney() const;
    void OnUnitDead(BonusLevel3_Enemy& enemy);
    [[nodiscard]] int DeadCount() const noexcept { return static_cast<int>(deadUnits.size()); }

    void FixedUpdate() override;

private:
    std::vector<platform::Ref<BonusLevel3_Enemy>> deadUnits;
    platform::Ref<BonusLevel3_Manager> manager;
};

}  // namespace Bonus_Level_3
