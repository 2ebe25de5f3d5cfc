#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewUIManager;

// The win streak beside the leaderboard: a bar of ten steps and the streak
// rewards, each a chest claimable once the streak reaches its step.
class ArenaViewStreak : public platform::Component {
public:
    struct StreakReward {
        std::int32_t streakRewardID = 0;
        std::int32_t streak = 0;
        std::int32_t chestUid = 0;  // the lobby chest it gives
        platform::Ref<platform::Image> image;
        platform::Ref<platform::Button> claim;
    };
    // What a reward shows: below its step, claimable, or claimed in this streak.
    enum class RewardState { Idle, Claimable, Claimed };

    Lobby::Lobby_UIChestWindow::Bar bar;
    std::vector<StreakReward> rewards;

    void Init(Arena::Arena_DataController& record, ArenaViewUIManager& ui);
    void Redraw();
    void Show();
    void Hide();
    // A claim button: the reward's chest, granted with its claim in one save.
    // Nothing while an earlier claim's reveal is open or the reward is not claimable.
    void GetReward(std::int32_t id);
    [[nodiscard]] bool IsClaiming() const noexcept { return claiming_; }

    [[nodiscard]] static RewardState StateOf(std::int32_t winStreak, bool claimed, std::int32_t step) noexcept;
    // "Win streak\n4/10" and the fill for a streak (clamped to the ten steps).
    [[nodiscard]] static std::string BarText(std::int32_t winStreak);
    [[nodiscard]] static float BarFill(std::int32_t winStreak) noexcept;

    void OnEnable() override;

private:
    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaViewUIManager> ui_;
    bool claiming_ = false;
};

}  // namespace ArenaView
