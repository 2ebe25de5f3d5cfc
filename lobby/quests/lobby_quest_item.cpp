/*
 * Shows one quest as a row and pays out its reward. Init binds the row and may be called again
 * with another quest; after that the quest's update event redraws the row while it is enabled, and
 * Claim hands the reward to the lobby's data. The quest goes with its manager, so manager_ is
 * tested before quest_ is used later on.
 */
#include "lobby/quests/lobby_quest_item.h"

#include <string>

#include "framework/localization/localization_manager.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/quest_base.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

std::string Word(const std::string& key) {
    auto word = Localization::LocalizationManager::Word(key);
    return word && !word->empty() ? *word : key;
}

void Show(platform::Component* c, bool state) {
    if (c) c->gameObject().SetActive(state);
}

}  // namespace

void Lobby_QuestItem::Init(QuestsSystem::QuestBase& quest, QuestsSystem::QuestsManager* manager,
                           Lobby_DataController& dataController, platform::Transform* battlepassAttractor,
                           Lobby_UIManager& uiManager, bool isSpecial, bool isRandom, int questsPool,
                           int questInPoolID) {
    // The former quest must be left before quest_ is overwritten, or its event would keep calling
    // this row.
    StopListening();
    quest_ = &quest;
    manager_ = manager;
    dataController_ = &dataController;
    battlepassAttractor_ = battlepassAttractor;
    uiManager_ = &uiManager;
    isSpecial_ = isSpecial;
    isRandom_ = isRandom;
    questsPool_ = questsPool;
    questInPoolID_ = questInPoolID;
    if (quest.IsRewardClaimed()) SetTransparency();
    UpdateButton();
    if (auto* b = claimButton.get()) {
        // Cleared first, so a repeated Init still leaves one listener on the button.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { Claim(); });
    }
    if (auto* b = goButton.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { GoButton(); });
    }
    // An inactive row starts listening in OnEnable instead.
    if (isActiveAndEnabled()) Listen();
}

void Lobby_QuestItem::UpdateButton() {
    QuestsSystem::QuestBase* q = quest_;
    // The quest lives in the level scene's manager: none left, nothing to show.
    if (!q || !manager_ || !text || !rewardText) return;
    text->SetText(Word(q->QuestText()));
    std::string reward = Word("lobby_battlepass_rewards") + ": ";
    if (q->Reward().Money() != 0) reward += "<sprite=4>" + std::to_string(q->Reward().Money()) + "\n";
    if (q->Reward().Gems() != 0) reward += "<sprite=5>" + std::to_string(q->Reward().Gems()) + "\n";
    rewardText->SetText(reward);
    if (scoresText) scoresText->SetText(std::to_string(q->Reward().BattlePassScores()));
    if (bar && value) {
        // A target of 0 or less counts as 1, which avoids a division by zero. On a bar 200 wide, 3
        // of 4 gives 150 and 5 of 4 gives 250.
        const float target = q->TargetValue() > 0 ? static_cast<float>(q->TargetValue()) : 1.0f;
        // Not held at the frame: a quest past its target shows so.
        value->SetSizeDelta({bar->sizeDelta().x * static_cast<float>(q->Value()) / target, value->sizeDelta().y});
    }
    if (barText) barText->SetText(std::to_string(q->Value()) + "/" + std::to_string(q->TargetValue()));
    const bool claimed = q->IsRewardClaimed();
    // The three conditions exclude each other: go while unfinished, claim once completed, the text
    // once claimed.
    Show(goButton.get(), !claimed && !q->IsCompleted());
    Show(claimButton.get(), !claimed && q->IsCompleted());
    Show(competedText.get(), claimed);
}

void Lobby_QuestItem::SetTransparency() {
    // The group doubles as the mark that the row is already dimmed: Init, Claim and OnDisable can
    // all come here, and only one group may be added.
    if (canvasGroup_) return;
    canvasGroup_ = gameObject().AddComponent<platform::CanvasGroup>();
    canvasGroup_->alpha = 0.5f;
    if (darker) darker->SetActive(true);
}

void Lobby_QuestItem::Claim() {
    QuestsSystem::QuestBase* q = quest_;
    Lobby_DataController* data = dataController_.get();
    if (!q || !manager_ || !data || q->IsRewardClaimed() || !q->IsCompleted()) return;
    // The quest is claimed and recorded before anything is paid, and the test above turns back a
    // press on a claimed quest.
    q->ClaimReward();
    manager_->WriteRecord(false);
    data->AddMoney(q->Reward().Money(), false);
    data->AddGems(q->Reward().Gems(), false);
    data->AddBattlePassPoints(q->Reward().BattlePassScores());
    // Follows all three payments, so that one change and one save cover them together.
    data->ChangeData();
    data->ReportMissionCollect(isSpecial_, questsPool_, isRandom_, questInPoolID_);
    data->Save();
    SetTransparency();
}

void Lobby_QuestItem::GoButton() {
    if (quest_ && manager_ && uiManager_) quest_->ToQuestActon(*uiManager_);
}

void Lobby_QuestItem::Listen() {
    // Init and OnEnable both come here; the flag keeps a second listener from redrawing the row
    // twice for one update.
    if (listening_ || !quest_ || !manager_) return;
    quest_->OnUpdateQuest.Add(this, [this] { UpdateButton(); });
    listening_ = true;
}

void Lobby_QuestItem::StopListening() {
    // The quest goes with its manager; a listener on a gone quest needs no removal.
    if (listening_ && quest_ && manager_) quest_->OnUpdateQuest.RemoveOwner(this);
    listening_ = false;
}

void Lobby_QuestItem::OnEnable() {
    Listen();
    // Updates made while the row was off were not heard, so it catches up here.
    UpdateButton();
}

void Lobby_QuestItem::OnDisable() {
    StopListening();
    // Also dims a row whose reward was claimed other than through Claim, ready for the next time
    // it shows.
    if (quest_ && manager_ && quest_->IsRewardClaimed()) SetTransparency();
}

void Lobby_QuestItem::OnDestroy() { StopListening(); }

}  // namespace Lobby
