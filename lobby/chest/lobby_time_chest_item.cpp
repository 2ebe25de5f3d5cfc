/*
 * Runs one slot of the timed-chests window from the saved chest record. The window calls Init to
 * bind the slot to a chest type, then Show to draw it and, when a chest waits, to start the
 * countdown. The countdown reads the end time afresh at each tick and switches the slot to its
 * ready look once that time has passed. A paid skip rewrites the end time, while a ticket or a
 * rewarded ad opens the chest through the window. The slot looks its chest up by type at each use,
 * so Init must come before the rest has an effect.
 */
#include "lobby/chest/lobby_time_chest_item.h"

#include <cstdio>

#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

using ChestOpeningData = Lobby_LobbyDataSO::ChestOpeningData;

// Null while the game data or its saves are absent; callers check before they read a balance.
Template::Scriptable::AbstractSavesDataObject* Store() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

void Set(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

// A missing translation and an empty one both give the fallback, so a label is not left blank.
std::string Word(const char* key, const char* fallback) {
    auto word = Localization::LocalizationManager::Word(key);
    return word && !word->empty() ? *word : std::string(fallback);
}

// The skip's price and the balance it is paid from, by the row's currency.
struct Price {
    int amount = 0;
    Prefs key = Prefs::Points;
    const char* glyph = "<sprite=4>";
};

// Amount, balance key and glyph are chosen together, so the price shown is in the currency that is
// charged. A Gems row gives skipGemsPrice with Prefs::Gems; other rows give skipPrice with
// Prefs::Points.
Price PriceOf(const ChestOpeningData& row) {
    if (row.type == ChestOpeningData::PriceType::Gems) return {row.skipGemsPrice, Prefs::Gems, "<sprite=5>"};
    return {row.skipPrice, Prefs::Points, "<sprite=4>"};
}

}  // namespace

std::string Lobby_TimeChestItem::FormatRemaining(platform::TimeSpan left) {
    auto part = [](int v) { return v < 0 ? 0 : v; };
    // Three two-digit parts, two colons and the terminator take 9 of the 16 bytes. With 1 day, 2
    // hours, 3 minutes and 4 seconds left the text is "02:03:04".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", part(left.Hours()), part(left.Minutes()), part(left.Seconds()));
    return text;
}

void Lobby_TimeChestItem::Awake() {
    ticketsData = Template::Scriptable::TicketsRewardedData::Current();
    // The callbacks hold a Ref and test it, so one that arrives after the slot is destroyed does
    // nothing.
    const platform::Ref<Lobby_TimeChestItem> self(this);
    // The ticket record, the ads and the language outlive the lobby: the listeners go with the slot.
    if (ticketsData)
        ticketsListener_ = ticketsData->AddToEvent([self] {
            if (self) self->UpdateButton();
        });
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) {
        adHooked_ = true;
        adHooks_ = ads->AddRewardedHooks(*this, [self] {
            if (self) self->UpdateButton();
        });
    }
    if (auto* localization = Localization::LocalizationManager::Instance.get())
        languageListener_ = localization->OnChangeLanguage.Add(this, [self](int) {
            if (self) self->UpdateRemoveHourButton();
        });
    UpdateButton();
}

// Undoes what Awake registered. The ads and the localization are fetched again and tested, since
// either may be gone by now; clearing the ids and the flag makes a repeated call harmless.
void Lobby_TimeChestItem::OnDestroy() {
    if (ticketsData && ticketsListener_) ticketsData->RemoveFromEvent(ticketsListener_);
    ticketsListener_ = 0;
    if (adHooked_)
        if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->RemoveRewardedHooks(adHooks_);
    adHooked_ = false;
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && languageListener_)
        localization->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
}

// Gives the first entry of this slot's type, as a pointer into the record's own list. Removing the
// chest leaves that pointer dangling, so look it up again after a wait or an opening instead of
// keeping it. Before Init there is no window and the result is null.
Lobby_TimeChestItem::ChestTime* Lobby_TimeChestItem::Chest() const {
    Lobby_DataController* controller = window_ ? window_->dataController.get() : nullptr;
    if (!controller) return nullptr;
    for (ChestTime& c : controller->Data().inventoryData.chestsTime)
        if (c.chestType == chestType_) return &c;
    return nullptr;
}

void Lobby_TimeChestItem::Init(const ChestTime* chest, ProgressionReward::EChestType type,
                               Lobby_UITimeChestsWindow& owner) {
    // The window and the type are set first because Chest(), which the button updates below rely
    // on, reads both.
    window_ = &owner;
    chestType_ = type;
    // Cleared first, so a slot that lost its chest does not keep the reward of the previous one.
    reward = ProgressionReward();
    if (chest && lobbyData)
        reward = ProgressionReward(lobbyData->GetChestByIDOrRandom(chest->chestID, type, world().random()));
    // An empty slot names its type; it needs no chest asset for that.
    if (headerText && lobbyData) headerText->SetText(lobbyData->GetChestData(type).second);
    UpdateRemoveHourButton();
    UpdateButton();
}

void Lobby_TimeChestItem::Show() {
    // Show runs again whenever the window refreshes its slots; stopping the old routine keeps two
    // countdowns from writing to the same texts.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (!Chest()) {
        state_ = State::Empty;
        Set(grayChest, true);
        Set(activeBackground, false);
        Set(disabledBackground, true);
        if (icon) icon->gameObject().SetActive(false);
        Set(noChestText, true);
        Set(lockIcon, false);
        Set(unlockIcon, false);
        Set(timerHolder, false);
        Set(buttons, false);
        Set(openChestButton, false);
        return;
    }
    ShowWaiting();
    countdown_ = StartCoroutine(Countdown());
}

void Lobby_TimeChestItem::ShowWaiting() {
    state_ = State::Waiting;
    Set(grayChest, false);
    if (icon) {
        icon->gameObject().SetActive(true);
        if (lobbyData) icon->sprite = lobbyData->GetChestIcon(chestType_);
    }
    Set(noChestText, false);
    Set(timerHolder, true);
    Set(buttons, true);
    Set(openChestButton, false);
    Set(lockIcon, true);
    Set(unlockIcon, false);
    Set(activeBackground, true);
    Set(disabledBackground, false);
}

// Changes just what differs from the waiting look: the icon, the backgrounds and the timer holder
// stay as ShowWaiting left them. It therefore has to follow ShowWaiting, which Show calls before
// it starts the countdown.
void Lobby_TimeChestItem::ShowReady() {
    state_ = State::Ready;
    if (timer) timer->SetText("00:00:00");
    Set(unlockIcon, true);
    Set(lockIcon, false);
    Set(buttons, false);
    Set(openChestButton, true);
}

platform::Routine Lobby_TimeChestItem::Countdown() {
    // An end time that does not read keeps the waiting look until a skip writes a readable one.
    for (;;) {
        const std::optional<platform::DateTime> end = UpdateTimer();
        // The comparison is strict: at exactly the end time the slot still waits, and a later tick
        // makes it ready.
        if (end && world().clock().UtcNow() > *end) break;
        // Currency can change elsewhere while the slot is on screen. Comparing the balance with
        // the last one shown refreshes the skip button on a change without restarting its colour
        // tween ten times a second.
        if (auto* saves = Store(); saves && Chest()) {
            const int balance = saves->GetInt(PriceOf(lobbyData ? lobbyData->GetTimingChestTime(Chest()->chestCounter)
                                                                : ChestOpeningData{}).key);
            if (balance != shownBalance_) UpdateRemoveHourButton();
        }
        co_await platform::WaitRealSeconds(kTick);
        // The chest may have been opened during the wait; the routine then ends without drawing
        // the ready look over an empty slot.
        if (!Chest()) co_return;
    }
    ShowReady();
}

// The time left is worked out from the stored end time on each call, not counted down, so a skip
// or a late tick shows correctly at the next call.
std::optional<platform::DateTime> Lobby_TimeChestItem::UpdateTimer() {
    ChestTime* chest = Chest();
    platform::DateTime end;
    if (!chest || !platform::DateTime::TryParse(chest->endTime, end)) return std::nullopt;
    if (timer) timer->SetText(FormatRemaining(end - world().clock().UtcNow()));
    return end;
}

// Refreshes both the label and the button state. For a price of 50 points and no translation the
// label is "Skip", a line break, then "50<sprite=4>".
void Lobby_TimeChestItem::UpdateRemoveHourButton() {
    ChestTime* chest = Chest();
    if (!chest || !lobbyData) return;
    const Price price = PriceOf(lobbyData->GetTimingChestTime(chest->chestCounter));
    if (skipButtonText)
        skipButtonText->SetText(Word("skip_time", "Skip") + "\n" + std::to_string(price.amount) + price.glyph);
    auto* saves = Store();
    UpdateSkipButtonState(price.amount, saves ? saves->GetInt(price.key) : 0);
}

void Lobby_TimeChestItem::UpdateSkipButtonState(int price, int balance) {
    // Stored before the button check, so a slot without a skip button still records the balance
    // and the countdown does not see a change at each tick.
    shownBalance_ = balance;
    platform::Button* button = skipButton.get();
    if (!button) return;
    const bool pays = balance >= price;
    if (platform::Graphic* g = button->targetGraphic.get()) {
        const platform::Ref<platform::Graphic> ref(g);
        // A colour tween still running from the previous state would fight the new one over the
        // same graphic.
        platform::Tween::Kill(g);
        platform::Tween::Color([ref] { return ref ? ref->color : platform::Color{}; },
                               [ref](platform::Color c) {
                                   if (ref) ref->color = c;
                               },
                               pays ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1}, 0.2f)
            .SetTarget(g)
            .SetLink(g->gameObject());
    }
    button->SetInteractable(pays);
}

void Lobby_TimeChestItem::MinusOneHour() {
    ChestTime* chest = Chest();
    auto* saves = Store();
    if (!chest || !saves || !lobbyData || !window_ || !window_->dataController) return;
    const Price price = PriceOf(lobbyData->GetTimingChestTime(chest->chestCounter));
    // Checked again at the press, because the button's state can lag behind the balance by up to a
    // tick. A balance equal to the price is enough: 50 pays 50 and leaves 0.
    if (saves->GetInt(price.key) < price.amount) return;
    chest->SetNewEndTime(world().clock().UtcNow().ToString("G"));
    (void)saves->SetPref(price.key, saves->GetInt(price.key) - price.amount);
    if (price.key == Prefs::Gems) {
        if (auto* gems = ::UI::UIGemsDisplay::Instance.get()) gems->UpdateText();
    } else if (auto* money = ::UI::UIMoneyDisplay::Instance.get()) {
        money->UpdateText();
    }
    // The payment and the new end time in one save.
    window_->dataController->Save();
    (void)UpdateTimer();
    // Redraws the button against the reduced balance. The ready look is not set here; the running
    // countdown sets it when it finds the new end time in the past.
    UpdateRemoveHourButton();
}

void Lobby_TimeChestItem::OpenFullChest() {
    if (!Chest()) return;
    // Cleared for each attempt, so a reward flag left from an earlier ad cannot open this chest.
    reciveAd = false;
    if (ticketsData && ticketsData->IsHaveTickets()) {
        OpenChest();
        ticketsData->SubTickets(-1);
        return;
    }
    // Turned off while the ad is up, so a second press cannot start another one.
    rewardedButton.SetInteractive(false);
    Template::AdCalls* ads = Template::AdCalls::Installed();
    // Without an ad service the close path runs with no reward, which just refreshes the button
    // turned off above.
    if (!ads) {
        OnAdClosed();
        return;
    }
    const platform::Ref<Lobby_TimeChestItem> self(this);
    ads->ShowRewardedAndInvokeCallbacks(
        kPlacement,
        [self] {
            // Earning the reward only sets the flag; the chest opens in OnAdClosed, so the reveal
            // does not start under the ad.
            if (self) self->reciveAd = true;
        },
        [self] {
            if (self) self->OnAdClosed();
        });
}

// The end of every ad attempt, paid or not. An unpaid one must refresh the button here; an opened
// chest gets that refresh through the window's ReInit, which calls Init on its slots.
void Lobby_TimeChestItem::OnAdClosed() {
    if (reciveAd) {
        reciveAd = false;
        OpenChest();
    } else {
        UpdateButton();
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

void Lobby_TimeChestItem::OpenChest() {
    if (window_) window_->OpenChest(chestType_);
}

void Lobby_TimeChestItem::UpdateButton() { rewardedButton.RewardedButtonConfigure(ticketsData); }

}  // namespace Lobby
