/*
 * Shows the coin balance saved under Prefs::Points and supplies the amount format that the
 * counters share. The label is refreshed at the start, on a change of that key and on the merge
 * board's OnByUnit event, which is joined one frame after the start.
 */
#include "level_ui/counters/ui_money_display.h"

#include "battle/merge/merger.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/ui_shared/amount_format.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/ui/text.h"
#include "platform/text/number_format.h"

namespace UI {

KELDRATH_STATIC_RESET(UIMoneyDisplay) { UIMoneyDisplay::Instance = nullptr; }

std::string UIMoneyDisplay::FormatNumber(int amount) {
    return Template::FormatAmount(amount);
}

std::string UIMoneyDisplay::FormatNumberToK(int amount) {
    return Template::FormatAmountToK(amount);
}

void UIMoneyDisplay::Awake() {
    IUICounterDisplay::Awake();
    Instance = this;
}

void UIMoneyDisplay::StartObject() {
    if (started_) return;
    started_ = true;
    UpdateText();
    // Every writer of the balance reaches the label, not only the board's purchases.
    WatchKey(Prefs::Points);
    StartCoroutine(WaitForInit());
}

// Outside a scene starter the counter still shows the balance.
void UIMoneyDisplay::Start() {
    if (!started_) StartObject();
}

platform::Routine UIMoneyDisplay::WaitForInit() {
    co_await platform::NextFrame();
    // Without a board the save key alone keeps the label current.
    if (auto* board = Keldrath_Game::Merger::Instance.get(); board && !boardListener_)
        boardListener_ = board->OnByUnit.Add(this, &UIMoneyDisplay::UpdateText);
}

int UIMoneyDisplay::GetCoins() const {
    auto& data = Template::Managers::GameManager::GameData;
    // Unlike the gem counter, this has no fallback to the data object: without the manager's data
    // the balance reads 0.
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::Points) : 0;
}

// If the key and the board both report one purchase, the second call finds the amount unchanged
// and writes no text, but still raises OnUpdateText.
void UIMoneyDisplay::UpdateText() { ShowAmount(GetCoins()); }

void UIMoneyDisplay::OnDestroy() {
    if (auto* board = Keldrath_Game::Merger::Instance.get(); board && boardListener_)
        board->OnByUnit.Remove(boardListener_);
    boardListener_ = 0;
    IUICounterDisplay::OnDestroy();
}

}  // namespace UI
