#pragma once

#include <string>

#include "framework/popups/rewarded_button.h"
#include "level_ui/level_end/rewarded_refresh.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class GameObject;
class Transform;
}  // namespace platform

namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace Keldrath_Game::UI {

namespace Chests {
class ChestOpener;
class ChestsGenerator;
class KeyChest;
}  // namespace Chests
class UIChestItem;

// The key-chest room's interface: a pop per opened chest, two more keys for
// an ad or a ticket when the keys run out, and the way out.
class UIChestsOpener : public platform::Component {
public:
    static constexpr const char* kPlacement = "GET_KEYS";
    static constexpr const char* kBonusPlacement = "GET_KEYS_AFTER_BONUS_LVL";
    static constexpr int kChests = 9;
    static constexpr int kKeysForAd = 2;
    static constexpr float kNoThanksDelay = 3.0f;

    platform::Ref<Chests::ChestsGenerator> generator;
    platform::Ref<Chests::ChestOpener> opener;
    // Template of the reward pop, made under `itemsParent`.
    std::string chestItem;
    platform::Ref<platform::Transform> itemsParent;
    platform::Ref<platform::GameObject> buyKeys;
    platform::Ref<platform::GameObject> noThanks;
    platform::Ref<platform::GameObject> next;
    platform::Ref<platform::GameObject> counter;
    RewardedButton rewardedButton;
    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    bool reciveAd = false;

    void OnOpen(Chests::KeyChest& chest);
    void OpenBuyBtn();
    void GetKeys();
    void AddKeys();
    // Leaves the room: after a save reset it pays nothing more and goes to the
    // next level; otherwise the keys left are dropped and the level-end chain
    // goes on. Coins still flying are paid first.
    void NoThanks();
    void UpdateButton();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopRoutines();
    void PayFlyingCoins();
    [[nodiscard]] int Opened() const;
    platform::Routine ShowNoThanksLater();

    RewardedRefresh refresh_;
    platform::Ref<Chests::ChestsGenerator> openSource_;
    platform::ListenerId openListener_ = 0;
};

}  // namespace Keldrath_Game::UI
