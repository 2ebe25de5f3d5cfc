/*
 * Shows one mission with its label, reward, progress bar and skip button, and lets a ticket or an
 * ad complete it. The row keeps only its index and asks the missions for the quest each time.
 * UpdateBar compares the counter with lastValue, animates the gain when the window is open and
 * marks the mission completed at full progress. A skip sets the same mark through CompleteQuest,
 * and in both cases the window's UpdateVisual does the paying.
 */
#include "lobby/missions/ui_mission_item.h"

#include <algorithm>
#include <string>

#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/missions/quests_data.h"
#include "lobby/missions/ui_daily_missions.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

namespace {

// The wait is shared by the bar's delay and CountUp, so the bar and the number start moving
// together.
constexpr float kWaitBeforeFill = 0.5f, kFillTime = 0.5f, kMenuTime = 0.2f;
// A full bar counts up in this time, whatever the needed count.
constexpr float kCountTime = 0.4f;

// The same rule as in Quest::Check: a need of 0 or less counts as 1.
int Needed(const DailyMissions::Quest& q) { return q.value > 0 ? q.value : 1; }

}  // namespace

// Looked up on each call because a new set replaces the vector, and a stored pointer would then
// dangle. Null when the missions are gone or the index is past the set's end.
DailyMissions::Quest* UIMissionItem::Quest() const {
    DailyMissions* m = missions_.get();
    if (!m || index_ >= m->quests.quests.size()) return nullptr;
    return &m->quests.quests[index_];
}

void UIMissionItem::Init(DailyMissions& missions, std::size_t index, const Scriptable::QuestsData* datas,
                         UIDailyMissions& window) {
    missions_ = &missions;
    window_ = &window;
    index_ = index;
    DailyMissions::Quest* q = Quest();
    if (!q) return;
    const auto* entry = datas ? datas->GetData(q->type) : nullptr;
    if (text) text->SetText(entry ? entry->nameWithoutLocalization + " <b>(" + std::to_string(q->value) + ")</b>" : "");
    if (icon) icon->SetText(entry ? entry->icon : "");
    if (addmoney) addmoney->SetText(std::to_string(q->reward));
    OpenSkipMenu(false);
    UpdateButton();
    // Starts at the progress last shown, not the present one, so the gain made since then can
    // still be animated by UpdateBar.
    SetFill(q->CheckOld());
    if (valueText) valueText->SetText(std::to_string(q->lastValue - q->startValue));
}

void UIMissionItem::SetFill(float f) {
    fill_ = std::clamp(f, 0.0f, 1.0f);
    if (bar && fill) fill->SetSizeDelta({bar->sizeDelta().x * fill_, fill->sizeDelta().y});
}

void UIMissionItem::UpdateBar(bool isOpenWindow) {
    DailyMissions::Quest* q = Quest();
    DailyMissions* m = missions_.get();
    if (!q || !m || !m->savesData || q->rewarded) return;
    const int current = m->savesData->GetInt(q->prefs);
    if (current == q->lastValue) {
        SetFill(q->CheckOld());
        if (valueText) valueText->SetText(std::to_string(q->lastValue - q->startValue));
    } else if (isOpenWindow) {
        SetFill(q->CheckOld());
        fillTween_.Kill();
        const float to = q->Check(*m->savesData);
        fillTween_ = platform::Tween::To([this] { return fill_; }, [this](float f) { SetFill(f); }, to, kFillTime)
                         .SetDelay(kWaitBeforeFill)
                         .SetLink(gameObject());
        StartCoroutine(CountUp(q->lastValue - q->startValue, current - q->startValue, Needed(*q)));
        // Changed only after the bar and CountUp have taken the old value as their start, then
        // saved so the gain is not played again after a restart.
        q->lastValue = current;
        m->Save();
    }
    // Tested in all cases, so a mission reached behind a closed window is marked as well.
    if (q->Check(*m->savesData) >= 1.0f) q->completed = true;
}

platform::Routine UIMissionItem::CountUp(int from, int to, int needed) {
    // The routine holds its own reference, tested before each write, since the label may go away
    // between frames.
    const platform::Ref<platform::Text> shown = valueText;
    co_await platform::WaitRealSeconds(kWaitBeforeFill);
    // A full bar counts in kCountTime whatever the need: a large one counts several a frame.
    const float step = kCountTime / static_cast<float>(std::max(needed, 1));
    float elapsed = 0;
    // When the counter has not risen above the start, the loop never runs and the text stays.
    for (int v = from; v < to;) {
        co_await platform::NextFrame();
        // Unscaled time keeps the count running when game time is slowed or stopped.
        elapsed += world().time().unscaledDeltaTime;
        const int reached = std::min(to, from + static_cast<int>(elapsed / step));
        if (reached == v) continue;
        v = reached;
        if (shown) shown->SetText(std::to_string(v));
    }
}

void UIMissionItem::OpenSkipMenu(bool open) {
    // Opening and closing move the same position, so the earlier tween must stop before the other
    // starts.
    menuTween_.Kill();
    platform::RectTransform* menu = skipMenu.get();
    if (!menu) return;
    if (open) {
        menu->gameObject().SetActive(true);
        menuTween_ = platform::Tween::To([menu] { return menu->anchoredPosition(); },
                                         [menu](platform::Vector2 p) { menu->SetAnchoredPosition(p); },
                                         platform::Vector2{0, 0}, kMenuTime)
                         .SetLink(gameObject());
        return;
    }
    const platform::Ref<platform::GameObject> menuObject(&menu->gameObject());
    menuTween_ = platform::Tween::To([menu] { return menu->anchoredPosition(); },
                                     [menu](platform::Vector2 p) { menu->SetAnchoredPosition(p); },
                                     platform::Vector2{0, skipMenuY}, kMenuTime)
                     .SetLink(gameObject())
                     .OnComplete([menuObject] {
                         // The menu is switched off only after it has slid away; done earlier, the
                         // slide would not be seen.
                         if (menuObject) menuObject->SetActive(false);
                     });
}

void UIMissionItem::Skip() {
    if (world().input().touchCount() > 1) return;
    DailyMissions::Quest* q = Quest();
    // A completed mission returns before the ticket is touched, so a second press costs nothing.
    if (!q || q->completed) return;
    reciveAd = false;
    auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
    if (tickets && tickets->IsHaveTickets()) {
        CompleteQuest();
        tickets->SubTickets(-1);
        rewardedButton.Off();
        OpenSkipMenu(false);
        return;
    }
    rewardedButton.SetInteractive(false);
    const platform::Ref<UIMissionItem> self(this);
    RewardedButton::Pay(
        nullptr, kPlacement,
        [self] {
            if (!self) return;
            self->reciveAd = true;
            self->OpenSkipMenu(false);
            self->rewardedButton.Off();
        },
        [self] {
            if (!self) return;
            // The mission is completed here and not in the first callback, which only sets the
            // mark and closes the menu. Without the mark the button, switched off above, is
            // configured again.
            if (self->reciveAd)
                self->CompleteQuest();
            else
                self->UpdateButton();
            if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
        });
}

// The counter is not changed; the flag alone satisfies PayMission. The window then pays every row
// that is due, this one among them, if it is showing.
void UIMissionItem::CompleteQuest() {
    if (DailyMissions::Quest* q = Quest()) q->completed = true;
    if (UIDailyMissions* w = window_.get()) w->UpdateVisual(true);
    reciveAd = false;
}

void UIMissionItem::UpdateButton() {
    if (IsCompleted()) {
        rewardedButton.Off();
        return;
    }
    rewardedButton.RewardedButtonConfigure(Template::Scriptable::TicketsRewardedData::Current());
}

bool UIMissionItem::IsCompleted() const {
    const DailyMissions::Quest* q = Quest();
    return q && q->completed;
}

bool UIMissionItem::IsRewarded() const {
    const DailyMissions::Quest* q = Quest();
    return q && q->rewarded;
}

int UIMissionItem::GetReward() const {
    const DailyMissions::Quest* q = Quest();
    return q ? q->reward : 0;
}

}  // namespace Keldrath_Game::UI
