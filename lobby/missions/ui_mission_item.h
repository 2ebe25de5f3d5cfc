#pragma once

#include <cstddef>

#include "framework/popups/rewarded_button.h"
#include "lobby/missions/daily_missions.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Keldrath_Game::Scriptable {
class QuestsData;
}

namespace Keldrath_Game::UI {

class UIDailyMissions;

// One mission of the day: its label with the needed count, its coins, a bar
// with the count made, and a skip menu that completes it for a ticket or a
// rewarded ad ("SKIP_QUEST").
class UIMissionItem : public platform::Component {
public:
    static constexpr const char* kPlacement = "SKIP_QUEST";

    platform::Ref<platform::Text> text, valueText, addmoney;
    // The bar's full length and its fill, which keeps its height.
    platform::Ref<platform::RectTransform> bar, fill;
    platform::Ref<platform::Text> icon;
    RewardedButton rewardedButton;
    platform::Ref<platform::RectTransform> skipMenu;
    float skipMenuY = -120;
    bool reciveAd = false;

    // Shows mission `index` of the missions' set.
    void Init(DailyMissions& missions, std::size_t index, const Scriptable::QuestsData* datas,
              UIDailyMissions& window);
    // Follows the counter: animated while the window shows, at once otherwise.
    void UpdateBar(bool isOpenWindow);
    void OpenSkipMenu(bool open);
    // The skip menu's button: one finger only.
    void Skip();
    void CompleteQuest();
    // The missions' one ticket and ad subscription refreshes every row through its window.
    void UpdateButton();
    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] bool IsRewarded() const;
    [[nodiscard]] int GetReward() const;
    [[nodiscard]] std::size_t Index() const noexcept { return index_; }
    [[nodiscard]] float ShownFill() const noexcept { return fill_; }

private:
    [[nodiscard]] DailyMissions::Quest* Quest() const;
    void SetFill(float f);
    platform::Routine CountUp(int from, int to, int needed);

    platform::Ref<DailyMissions> missions_;
    platform::Ref<UIDailyMissions> window_;
    std::size_t index_ = 0;
    float fill_ = 0;
    platform::TweenHandle fillTween_, menuTween_;
};

}  // namespace Keldrath_Game::UI
