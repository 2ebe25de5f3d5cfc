#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
}

namespace Keldrath_Game::UI::Chests {

// One chest of the key-chest room: a key opens it, and after its animation
// it tells the room what it holds.
class KeyChest : public platform::Component {
public:
    enum class RewardType { Skin = 0, MoneyX1 = 1, MoneyX1_5 = 2, MoneyX2 = 3 };

    platform::Ref<platform::Animator> animator;
    RewardType rewardType = RewardType::MoneyX1;
    platform::Event<KeyChest&> OnOpen;
    bool isOpened = false;
    float waitForAddMoney = 1.2f;

    // A coin kind, each a third: the draw of one whole number from 1 to 3.
    [[nodiscard]] static RewardType DrawMoney();
    // Spends a key (none when `isInfinite`) and opens the chest; false when it
    // is open already or no key is held.
    bool OpenChest(bool isInfinite);
    [[nodiscard]] RewardType GetRewardType() const noexcept { return rewardType; }
    void Init() { rewardType = DrawMoney(); }
    void SetSkin() { rewardType = RewardType::Skin; }

    void Start() override;
};

}  // namespace Keldrath_Game::UI::Chests
