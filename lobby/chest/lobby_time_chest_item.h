#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/popups/ad_calls.h"
#include "framework/popups/rewarded_button.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/text/date_time.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform
namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace Lobby {

class Lobby_LobbyDataSO;
class Lobby_UITimeChestsWindow;

// One slot of the timed-chests window, for one chest type: empty, waiting
// with its countdown, skip price and ad button, or ready to open.
class Lobby_TimeChestItem : public platform::Component {
public:
    using ChestTime = Lobby_DataController::LobbyData::Inventory::ChestTime;
    enum class State { Empty, Waiting, Ready };
    static constexpr const char* kPlacement = "GET_TIMED_CHEST";
    static constexpr float kTick = 0.1f;  // real seconds between countdown texts

    // Authored.
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;
    platform::Ref<platform::Text> headerText, timer, skipButtonText;
    platform::Ref<platform::GameObject> grayChest, noChestText, timerHolder, buttons, openChestButton, lockIcon,
        unlockIcon, activeBackground, disabledBackground;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Button> skipButton;
    Keldrath_Game::RewardedButton rewardedButton;

    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    ProgressionReward reward;
    bool reciveAd = false;

    // Binds the slot to its type and the waiting chest of that type (null: empty).
    void Init(const ChestTime* chest, ProgressionReward::EChestType type, Lobby_UITimeChestsWindow& owner);
    // Draws the slot; a waiting chest gets the slot's one countdown.
    void Show();
    // Writes the countdown; the end time read, none when it does not read.
    std::optional<platform::DateTime> UpdateTimer();
    void UpdateRemoveHourButton();
    void UpdateSkipButtonState(int price, int balance);
    // The skip: pays the row's price and ends the whole wait.
    void MinusOneHour();
    // The ad button: a ticket, else a rewarded ad; the chest opens when the ad closes after paying.
    void OpenFullChest();
    void OpenChest();
    void UpdateButton();

    [[nodiscard]] ProgressionReward::EChestType ChestType() const noexcept { return chestType_; }
    // The slot's chest in the record; null when the slot is empty.
    [[nodiscard]] ChestTime* Chest() const;
    [[nodiscard]] State CurrentState() const noexcept { return state_; }
    // "HH:MM:SS" of what is left, whole days left out, negative parts as 0.
    [[nodiscard]] static std::string FormatRemaining(platform::TimeSpan left);

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Countdown();
    void ShowWaiting();
    void ShowReady();
    void OnAdClosed();

    Lobby_UITimeChestsWindow* window_ = nullptr;
    ProgressionReward::EChestType chestType_ = ProgressionReward::EChestType::Wood;
    State state_ = State::Empty;
    platform::RoutineHandle countdown_;
    platform::ListenerId ticketsListener_ = 0, languageListener_ = 0;
    bool adHooked_ = false;
    Template::AdCalls::Hooks adHooks_{};
    int shownBalance_ = -1;
};

}  // namespace Lobby
