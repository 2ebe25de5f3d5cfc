/*
 * Turns the quest progress made in a battle into a queue of pop-ups, shown one after another.
 * Entering the Game stage stores a snapshot of quest values in statics; the Lobby stage or the
 * after-calculations event compares it with the live quests, refills the queue and takes a new
 * snapshot. Sequence then empties the queue through Play, which moves the panel and bar while
 * Count runs the number. Opening a window stops the run, and closing all windows resumes it with
 * whatever is still queued.
 */
#include "lobby/quests/ui_quests_popups.h"

#include <algorithm>
#include <cmath>

#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/quest_base.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace QuestsSystem::UI {

KELDRATH_STATIC_RESET(UIQuestsPopups) { UIQuestsPopups::ResetStatics(); }

namespace {

// A missing or empty translation falls back to the key, so the label still shows something.
std::string Word(const std::string& key) {
    auto word = Localization::LocalizationManager::Word(key);
    return word && !word->empty() ? *word : key;
}

std::string Progress(int value, int target) { return "(" + std::to_string(value) + "/" + std::to_string(target) + ")"; }

}  // namespace

void UIQuestsPopups::ResetStatics() noexcept {
    cachedData_.reset();
    poppups_.clear();
}

// A null quest is stored as 0, which keeps each index in step with the manager's list; Compare
// matches quests by index alone.
UIQuestsPopups::Snapshot UIQuestsPopups::Take(const QuestsManager& quests) {
    Snapshot s;
    const auto& data = const_cast<QuestsManager&>(quests).Data();
    s.dailyEnd = data.dailyQuests.endDate;
    s.specialEnd = data.specialQuests.endDate;
    for (const auto& q : quests.DailyQuests()) s.daily.push_back(q ? q->Value() : 0);
    for (const auto& q : quests.SpecialQuests()) s.special.push_back(q ? q->Value() : 0);
    return s;
}

void UIQuestsPopups::Compare(const Snapshot& cached, const QuestsManager& live, std::deque<PopupData>& out) {
    const auto& data = const_cast<QuestsManager&>(live).Data();
    const auto set = [&out](const std::string& cachedEnd, const std::vector<int>& values, const std::string& liveEnd,
                            const QuestsManager::Quests& quests) {
        // The end date identifies the set: once it differs, the same index may hold another quest
        // and the stored values mean nothing.
        if (cachedEnd != liveEnd) return;
        for (std::size_t i = 0; i < quests.size() && i < values.size(); ++i) {
            const QuestBase* q = quests[i].get();
            if (!q || q->IsRewardClaimed()) continue;
            // With a target of 10, going from 3 to 12 is queued, while 10 to 12 is not, since that
            // quest was already complete in the snapshot.
            if (!(values[i] < q->Value() && values[i] < q->TargetValue())) continue;
            // Both sets share `out`, so a special quest with the same text as a queued daily one
            // is dropped.
            if (std::any_of(out.begin(), out.end(), [q](const PopupData& p) { return p.questName == q->QuestText(); }))
                continue;
            out.push_back({q->QuestText(), values[i], q->Value(), q->TargetValue()});
        }
    };
    set(cached.dailyEnd, cached.daily, data.dailyQuests.endDate, live.DailyQuests());
    set(cached.specialEnd, cached.special, data.specialQuests.endDate, live.SpecialQuests());
}

void UIQuestsPopups::CacheActualData() {
    const QuestsManager* quests = QuestsManager::Instance.get();
    // While pop-ups are still queued the earlier snapshot stays in place.
    if (!quests || !quests->HasSets() || !poppups_.empty()) return;
    cachedData_ = Take(*quests);
}

void UIQuestsPopups::Start() {
    using Template::Managers::GameManager;
    if (!listening_) {
        listening_ = true;
        stageListener_ = GameManager::OnChangeGameState.Add(this, [this](Template::Managers::GameStage s) { OnStage(s); });
    }
    Slide(HiddenX());
    if (slide_) slide_.Kill(true);
    StartCoroutine(WaitForLobby());
    // A stage change raised before the listener was added never reaches it, so the current stage
    // is handled by hand.
    OnStage(GameManager::GameStage);
}

void UIQuestsPopups::OnDisable() {
    // The stage event and the payment event outlive the lobby's screens.
    if (!listening_) return;
    listening_ = false;
    Template::Managers::GameManager::OnChangeGameState.Remove(stageListener_);
    Template::Managers::UIManager::OnAfterCalculations.Remove(paymentListener_);
    running_ = false;
}

void UIQuestsPopups::OnStage(Template::Managers::GameStage stage) {
    if (stage == Template::Managers::GameStage::Game) CacheActualData();
    if (stage == Template::Managers::GameStage::Lobby) StartPopupsLogic();
}

platform::Routine UIQuestsPopups::WaitForLobby() {
    while (!Lobby::Lobby_Manager::LobbyUIManager() || !Lobby::Lobby_Manager::LobbyUIManager()->IsInited())
        co_await platform::NextFrame();
    Lobby::Lobby_UIManager* hub = Lobby::Lobby_Manager::LobbyUIManager();
    hub->OnOpenAnyWindow.Add(this, &UIQuestsPopups::StopPopups);
    hub->OnAllWindowsClosed.Add(this, &UIQuestsPopups::StartPopupsAnimations);
    // OnDisable may have run during the wait; a listener added after it would stay on the static
    // event with nothing left to remove it.
    if (listening_)
        paymentListener_ =
            Template::Managers::UIManager::OnAfterCalculations.Add(this, [this](const auto&) { StartPopupsLogic(); });
}

void UIQuestsPopups::StartPopupsLogic() {
    const QuestsManager* quests = QuestsManager::Instance.get();
    if (!cachedData_ || !quests || !quests->HasSets()) return;
    poppups_.clear();
    Compare(*cachedData_, *quests, poppups_);
    StartPopupsAnimations();
    // Taken after Compare, so progress already queued is not counted again by the next comparison.
    cachedData_ = Take(*quests);
}

void UIQuestsPopups::StartPopupsAnimations() {
    // A second Sequence would pop from the same queue and drive the same panel at once.
    if (running_ || !isActiveAndEnabled()) return;
    running_ = true;
    StartCoroutine(Sequence());
}

// The pop-up on screen has already left the queue and is not replayed; those behind it wait for
// the next start. The flag is cleared here because the stopped Sequence never reaches its own
// reset.
void UIQuestsPopups::StopPopups() {
    if (!running_) return;
    StopAllCoroutines();
    running_ = false;
    Slide(HiddenX());
}

float UIQuestsPopups::HiddenX() const {
    // A panel 300 wide hides at -310, ten units beyond its own width.
    const platform::RectTransform* r = popupUI.rect.get();
    return r ? -r->sizeDelta().x - 10 : -400;
}

void UIQuestsPopups::Slide(float x) {
    platform::RectTransform* r = popupUI.rect.get();
    if (!r) return;
    slide_.Kill();
    // Only x is animated; y is read again at each step, so other changes to it survive. The half
    // second matches the waits after each Slide in Play.
    slide_ = platform::Tween::To([r] { return r->anchoredPosition().x; },
                                 [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, 0.5f)
                 .SetUpdate(true)
                 .SetLink(gameObject());
}

void UIQuestsPopups::SetFill(float fraction) {
    if (!popupUI.value || !popupUI.valueParent) return;
    // The bar is drawn by width: a parent 200 wide at 0.25 gives 50, and clamping keeps it within
    // the parent.
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    popupUI.value->SetSizeDelta({popupUI.valueParent->sizeDelta().x * f, popupUI.value->sizeDelta().y});
}

platform::Routine UIQuestsPopups::Sequence() {
    co_await platform::WaitRealSeconds(1.0f);
    while (!poppups_.empty()) {
        // Copied and popped before the wait, so a queue cleared during Play does not affect the
        // pop-up being shown.
        const PopupData popup = poppups_.front();
        poppups_.pop_front();
        co_await Play(popup);
    }
    running_ = false;
    CacheActualData();
}

platform::Routine UIQuestsPopups::Play(PopupData popup) {
    // Keeps the divisions below from dividing by zero.
    const int target = std::max(popup.targetValue, 1);
    if (popupUI.text) popupUI.text->SetText(Word(popup.questName));
    if (popupUI.valueImage) popupUI.valueImage->color = popupUI.valueColor;
    if (popupUI.valueText) popupUI.valueText->SetText(Progress(popup.startValue, popup.targetValue));
    SetFill(static_cast<float>(popup.startValue) / static_cast<float>(target));
    Slide(0);
    co_await platform::WaitRealSeconds(0.5f);
    // Started without awaiting, so the number and the bar advance together.
    StartCoroutine(Count(popup));
    // Progress past the target is capped: 12 of 10 fills to 1 and also triggers the colour change
    // below.
    const float end = static_cast<float>(std::min(popup.endValue, popup.targetValue)) / static_cast<float>(target);
    fill_.Kill();
    fill_ = platform::Tween::To([this] {
                                    return popupUI.value && popupUI.valueParent && popupUI.valueParent->sizeDelta().x > 0
                                               ? popupUI.value->sizeDelta().x / popupUI.valueParent->sizeDelta().x
                                               : 0.0f;
                                },
                                [this](float f) { SetFill(f); }, end, 1.0f)
                .SetUpdate(true)
                .SetLink(gameObject());
    if (end >= 1 && popupUI.valueImage) {
        platform::Image* image = popupUI.valueImage.get();
        colour_.Kill();
        colour_ = platform::Tween::To([image] { return image->color; }, [image](platform::Color c) { image->color = c; },
                                      popupUI.endValueColor, 0.2f)
                      .SetDelay(0.8f)
                      .SetUpdate(true)
                      .SetLink(gameObject());
    }
    co_await platform::WaitRealSeconds(2.0f);
    Slide(HiddenX());
    co_await platform::WaitRealSeconds(0.5f);
}

platform::Routine UIQuestsPopups::Count(PopupData popup) {
    const int end = std::min(popup.endValue, popup.targetValue);
    const float duration = end - popup.startValue == 1 ? 0.25f : 1.0f;
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = std::min(elapsed / duration, 1.0f);
        // Truncation holds back the last number: from 3 to 7, halfway shows 5, and 7 appears only
        // after the loop. A single step would show no change until then, hence its shorter
        // duration.
        const int shown = popup.startValue + static_cast<int>(static_cast<float>(end - popup.startValue) * t);
        if (popupUI.valueText) popupUI.valueText->SetText(Progress(shown, popup.targetValue));
        co_await platform::NextFrame();
        elapsed += world().time().unscaledDeltaTime;
    }
    if (popupUI.valueText) popupUI.valueText->SetText(Progress(end, popup.targetValue));
    // `end` is capped at the target, so equality means the quest is complete, and the word
    // replaces the numbers.
    if (end == popup.targetValue) {
        co_await platform::WaitRealSeconds(0.2f);
        if (popupUI.valueText) popupUI.valueText->SetText(Word("lobby_completed"));
    }
}

}  // namespace QuestsSystem::UI
