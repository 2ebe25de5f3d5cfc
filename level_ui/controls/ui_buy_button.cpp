/*
 * Sells archers and board extensions from two buttons built alike: a click pays with coins, a
 * ticket or a rewarded ad, and UpdateButton redraws the offer when a listened event may have
 * changed it. Both finish their setup after a wait, as the objects they listen to may come up
 * later. An ad purchase spans two callbacks, one that marks the reward and one that acts on it
 * when the ad is hidden; for an archer, BastionLock holds the bastion in between. Opening a board
 * stage also refreshes the archer button through its Instance.
 */
#include "level_ui/controls/ui_buy_button.h"

#include "battle/bastion/bastion.h"
#include "battle/merge/cost_list.h"
#include "battle/merge/merge_links.h"
#include "battle/merge/merger.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

KELDRATH_STATIC_RESET(UIBuyButton) { UIBuyButton::Instance = nullptr; }

using Template::Managers::GameManager;

namespace {

// Falls back to GetData while the game manager has no data of its own.
std::shared_ptr<Template::Scriptable::GameDataObject> Data() {
    if (auto& data = GameManager::GameData) return data;
    return Template::Scriptable::GameDataObject::GetData();
}

Template::Scriptable::AbstractSavesDataObject& Saves() { return *Data()->main.saves; }

// The board's own cost list wins over the shared one; with neither, the default cost applies.
int Price(Merger& board) {
    CostList* prices = board.GetCostList() ? board.GetCostList() : CostList::Instance.get();
    return prices ? prices->GetCost() : CostList::kDefaultCost;
}

bool AdReady() {
    auto* ads = Template::AdCalls::Installed();
    return ads && ads->RewardedIsReady();
}

}  // namespace

// ---- the lock ----

void BastionLock::Take(Gameplay::Bastion* bastion) {
    // An earlier hold is given back first, so one lock holds at most one bastion.
    Release();
    if (!bastion) return;
    bastion_ = bastion;
    bastion->Hold(this);
    held_ = true;
}

void BastionLock::Release() {
    // Only this lock's hold goes; a lock another owner holds stays.
    if (auto* b = bastion_.get(); b && held_) b->Release(this);
    held_ = false;
    bastion_ = nullptr;
}

// ---- buy archer ----

void UIBuyButton::StartObject() {
    if (started_) return;
    // Set even when the object is inactive; OnEnable then runs Setup once the button is shown.
    started_ = true;
    Instance = this;
    if (gameObject().activeInHierarchy()) StartCoroutine(Setup());
}

void UIBuyButton::Start() {
    if (!started_) StartObject();
}

void UIBuyButton::OnEnable() {
    // Only a Setup that has not reached `inited` is started again. Stopping the old one first
    // keeps two from running side by side.
    if (!started_ || inited) return;
    StopAllCoroutines();
    StartCoroutine(Setup());
}

platform::Routine UIBuyButton::Setup() {
    co_await platform::WaitFrames(2);
    // There is no further wait below, so the listeners and `inited` are set in one go and a later
    // run ends here without adding them twice.
    if (inited) co_return;
    Merger* board = Merger::Instance.get();
    if (board) {
        listeners_.Add(board, board->OnByUnit, [this] { UpdateButton(); });
        listeners_.Add(board, board->OnMerge, [this] { UpdateButton(); });
    }
    if (auto* tickets = Template::Scriptable::TicketsRewardedData::Of(Data().get())) {
        ticketsData = tickets;
        listeners_.Add(tickets->UpdateTickets, [this] { UpdateButton(); });
    }
    listeners_.AddRewarded(*this, [this] { UpdateButton(); });
    if (MergeLinks::tabSwitched) {
        platform::Ref<platform::Component> panel;
        // The link fills in `panel` along with the event, so the listener can be registered
        // against the component it came with.
        if (platform::Event<int>* switched = MergeLinks::tabSwitched(panel))
            listeners_.Add(panel.get(), *switched, [this](int) { UpdateButton(); });
    }
    if (auto* coins = ::UI::UIMoneyDisplay::Instance.get())
        listeners_.Add(coins, coins->OnUpdateText, [this] { UpdateButton(); });
    if (board) player = board->gameObject().GetComponent<Gameplay::Bastion>();
    inited = true;
    UpdateButton();
}

void UIBuyButton::SetLabel(const std::string& label) {
    if (auto* t = text.get(); t && t->text() != label) t->SetText(label);
}

// Coins come first, then a ticket or an ad, then a disabled price. At a price of 50 with a place
// for the archer, 80 coins show an enabled price and 30 coins the ticket or ad offer with an empty
// label. If the archer cannot be taken, the button is off whatever the coins.
void UIBuyButton::UpdateButton() {
    Merger* board = Merger::Instance.get();
    if (!board || !inited) return;
    // With no cost list yet the button is left as it is, so it does not show the default cost.
    if (!board->GetCostList() && !CostList::Instance) return;
    const int coins = Saves().GetInt(Prefs::Points);
    const int price = Price(*board);
    // With more than one nation a full board still sells: the archer goes to the storage.
    const bool free = board->IsCanPlaceUnit();
    const bool canTake = board->OpenedNationsCount() > 1 || free;
    platform::Button* self = _button ? _button.get() : rewardedButton.button.get();
    // The note must be the opposite of `free`, so equal values mean it is out of date: a free
    // place with the note still up turns it off.
    if (auto* note = fullNote.get(); note && note->activeSelf() == free) note->SetActive(!free);
    if (canTake && coins >= price) {
        SetLabel(::UI::UIMoneyDisplay::FormatNumber(price) + kCoinIcon);
        if (self) self->SetInteractable(true);
        rewardedButton.OffIcons();
    } else if (canTake) {
        rewardedButton.RewardedButtonConfigure(ticketsData);
        SetLabel("");
    } else {
        SetLabel(std::to_string(price) + kCoinIcon);
        if (self) self->SetInteractable(false);
        rewardedButton.OffIcons();
    }
}

// Covers payment alone: a full board does not make it false.
bool UIBuyButton::CanPay() const {
    Merger* board = Merger::Instance.get();
    if (!board) return false;
    if (Saves().GetInt(Prefs::Points) >= Price(*board)) return true;
    // Before Setup has run, `ticketsData` may still be null, so the tickets are looked up
    // directly.
    const auto* tickets = ticketsData ? ticketsData : Template::Scriptable::TicketsRewardedData::Of(Data().get());
    return (tickets && tickets->IsHaveTickets()) || AdReady();
}

void UIBuyButton::OnClicked() {
    Merger* board = Merger::Instance.get();
    Template::AdCalls* ads = Template::AdCalls::Installed();
    // A click is also ignored while the board has a selected unit.
    if (!board || !ads || !inited || board->SelectedUnit()) return;
    const int coins = Saves().GetInt(Prefs::Points);
    if (coins >= Price(*board)) {
        // False marks an archer bought for coins; the ticket and ad paths pass true. The price is
        // not taken in this method.
        board->AddRandomUnit(false);
        return;
    }
    if (ticketsData && ticketsData->IsHaveTickets()) {
        board->AddRandomUnit(true);
        ticketsData->SubTickets(-1);
        MergeLinks::OnArcherBoughtByAd.Raise();
        return;
    }
    if (!ads->RewardedIsReady()) {
        // The last redraw may have offered an ad that is no longer ready, so the button is brought
        // up to date instead.
        UpdateButton();
        return;
    }
    _reciveAd = false;
    if (platform::Button* self = _button ? _button.get() : rewardedButton.button.get()) self->SetInteractable(false);
    // Held until OnAdHidden or OnDestroy. The start button is disabled for the same time, so it
    // cannot begin the fight during the ad.
    lock_.Take(player.get());
    if (auto* start = startBattle.get()) start->SetInteractable(false);
    platform::Ref<UIBuyButton> self(this);
    ads->ShowRewardedAndInvokeCallbacks(
        kPlacement,
        [self] {
            if (auto* b = self.get()) b->_reciveAd = true;
        },
        [self] {
            if (auto* b = self.get()) b->OnAdHidden();
        });
}

// Runs after a watched ad and after one closed early. The archer depends on the flag, while the
// start button, the lock and the redraw are restored either way.
void UIBuyButton::OnAdHidden() {
    if (_reciveAd) {
        if (Merger* board = Merger::Instance.get()) board->AddRandomUnit(true);
        _reciveAd = false;
        MergeLinks::OnArcherBoughtByAd.Raise();
    }
    if (auto* start = startBattle.get()) start->SetInteractable(true);
    lock_.Release();
    UpdateButton();
    if (auto* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

void UIBuyButton::OnDestroy() {
    listeners_.Clear();
    // If the button goes while an ad is up, the hidden callback finds no object and OnAdHidden
    // does not run, so the hold has to end here.
    lock_.Release();
}

// ---- board extension ----

void UIBuyPitButton::StartObject() {
    if (started_) return;
    started_ = true;
    if (auto* tickets = Template::Scriptable::TicketsRewardedData::Of(Data().get())) {
        ticketsData = tickets;
        listeners_.Add(tickets->UpdateTickets, [this] { UpdateButton(); });
    }
    auto& plan = Data()->main.levelsData;
    // Goes up by one at a start with no ad ready and back to 0 when one is: no, no, yes, no gives
    // 1, 2, 0, 1. A region-select level leaves it alone. MoneyBuy reads the result.
    if (!plan || !plan->IsRegionSelect()) notHaveRewarded = AdReady() ? 0 : notHaveRewarded + 1;
    StartCoroutine(WaitForBoard());
}

void UIBuyPitButton::Start() {
    if (!started_) StartObject();
}

platform::Routine UIBuyPitButton::WaitForBoard() {
    while (!Merger::Instance) co_await platform::NextFrame();
    // The camera is waited for only while no boss stage is reported. In a boss fight without one,
    // the stage event below drives the button's status.
    if (!MergeLinks::BossStageNow())
        while (!Template::CameraFollow::Instance) co_await platform::NextFrame();
    Merger* board = Merger::Instance.get();
    listeners_.Add(board, board->buyButtonActiveChanged, [this] { ChangeButtonStatus(); });
    if (auto* follow = Template::CameraFollow::Instance.get())
        listeners_.Add(follow, follow->CameraModeChanged, [this] { ChangeButtonStatus(); });
    else if (platform::Event<>* stage = MergeLinks::bossStageChanged ? MergeLinks::bossStageChanged() : nullptr)
        // The fight's stage event outlives this scene's canvas: the listener goes with the button.
        stage->Add(this, [this] { ChangeButtonStatus(); });
    if (auto* texts = Localization::LocalizationManager::Instance.get())
        listeners_.Add(texts, texts->OnChangeLanguage, [this](int) { UpdateButton(); });
    listeners_.AddRewarded(*this, [this] { UpdateButton(); });
    ChangeButtonStatus();
}

// Coins are the last resort: they are asked for after enough starts without an ad, and a ticket in
// hand switches the offer back.
bool UIBuyPitButton::MoneyBuy() const {
    return notHaveRewarded >= kStartsWithoutAds && !(ticketsData && ticketsData->IsHaveTickets());
}

// With a follow camera the game stage decides, and EndWait still counts as the fight. Without one
// the boss stage decides, and having no stage also counts as the fight, so ChangeButtonStatus
// hides the button.
bool UIBuyPitButton::IsGame() {
    if (Template::CameraFollow::Instance) {
        const auto stage = GameManager::GameStage;
        return stage == Template::Managers::GameStage::Game || stage == Template::Managers::GameStage::EndWait;
    }
    const auto boss = MergeLinks::BossStageNow();
    return !boss || *boss == MergeLinks::BossStage::Play;
}

void UIBuyPitButton::ChangeButtonStatus() {
    auto* obj = button.get();
    if (!obj) return;
    Merger* board = Merger::Instance.get();
    obj->SetActive(board && board->BuyButtonActive() && !IsGame());
    // Must follow SetActive, because it can hide the button again when no coin price is left.
    UpdateButton();
}

std::optional<int> UIBuyPitButton::NextPrice() const {
    // Widened before the addition, so the largest int does not overflow. With five costs, a saved
    // 2 gives index 3 and a price, while a saved 4 gives 5, past the end, and no price.
    const long long next = static_cast<long long>(Saves().GetInt(Prefs::MaxPit)) + 1;
    if (next < 0 || next >= static_cast<int>(moneyCosts.size())) return std::nullopt;
    return moneyCosts[static_cast<std::size_t>(next)];
}

void UIBuyPitButton::UpdateButton() {
    auto* label = costText.get();
    if (!rewardedButton.HaveButton() || !label) return;
    if (!MoneyBuy()) {
        if (!ticketsData) return;
        rewardedButton.RewardedButtonConfigure(ticketsData);
        // A missing translation shows the key itself.
        const std::string word = Localization::LocalizationManager::Word("size_up").value_or("size_up");
        if (label->text() != word) label->SetText(word);
        return;
    }
    auto* obj = button.get();
    if (!obj) return;
    Merger* board = Merger::Instance.get();
    const std::optional<int> price = NextPrice();
    // Without a price for the next stage there is no coin offer.
    if (!board || !board->BuyButtonActive() || !price) {
        obj->SetActive(false);
        return;
    }
    rewardedButton.OffIcons();
    const std::string text = std::to_string(*price) + UIBuyButton::kCoinIcon;
    if (label->text() != text) label->SetText(text);
    rewardedButton.SetInteractive(Saves().GetInt(Prefs::Points) >= *price);
}

void UIBuyPitButton::Buy() {
    reciveAd = false;
    if (!MoneyBuy()) {
        if (ticketsData && ticketsData->IsHaveTickets()) {
            Open();
            ticketsData->SubTickets(-1);
            return;
        }
        auto* ads = Template::AdCalls::Installed();
        if (!ads) return;
        rewardedButton.SetInteractive(false);
        if (auto* start = startBattleButton.get()) start->SetInteractable(false);
        platform::Ref<UIBuyPitButton> self(this);
        ads->ShowRewardedAndInvokeCallbacks(
            kPlacement,
            [self] {
                if (auto* b = self.get()) b->reciveAd = true;
            },
            [self] {
                auto* b = self.get();
                if (!b) return;
                // Takes the button out of its disabled state even after an ad closed early; with a
                // reward, Open redraws it once more for the next stage.
                b->UpdateButton();
                if (b->reciveAd) b->Open();
                if (auto* start = b->startBattleButton.get()) start->SetInteractable(true);
                if (auto* a = Template::AdCalls::Installed()) a->InvokeOnRewardedHidden();
            });
        return;
    }
    const std::optional<int> price = NextPrice();
    // Checked again at the click, as the coins may have changed since the button was last drawn.
    if (!price || Saves().GetInt(Prefs::Points) < *price) return;
    Saves().SubToPref(Prefs::Points, *price);
    if (auto* coins = ::UI::UIMoneyDisplay::Instance.get()) coins->UpdateText();
    Open();
}

void UIBuyPitButton::Open() {
    // Any extension clears the count behind MoneyBuy, one bought for coins included, so the coin
    // offer has to be earned again by starts without an ad.
    notHaveRewarded = 0;
    if (Merger* board = Merger::Instance.get()) board->NextPit();
    UpdateButton();
    if (auto* coins = ::UI::UIMoneyDisplay::Instance.get()) coins->UpdateText();
    // The archer button depends on the room on the board and on the coins, and both may just have
    // changed.
    if (auto* buy = UIBuyButton::Instance.get()) buy->UpdateButton();
}

void UIBuyPitButton::OnDestroy() { listeners_.Clear(); }

}  // namespace Keldrath_Game::UI
