/*
 * Writes the saved coin, gem and ticket balances into text labels and rewrites them when the
 * source they follow raises its event. Each Init registers a listener that captures the label,
 * then writes once so the text is right before any event comes. Stop removes the listener, and the
 * destructors call it, so no event reaches a destroyed label.
 */
#include "shop/widgets/shop_counters.h"

#include <utility>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/ui/text.h"

namespace UI::Shop {

namespace {

// Reads 0 while there is no game data or no save.
int Saved(Prefs key) {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(key) : 0;
}

}  // namespace

void CounterLabel::Follow(::UI::IUICounterDisplay* display, std::function<void()> update) {
    // Drops the earlier registration first, so a second Init does not leave two listeners.
    Stop();
    display_ = display;
    if (display) listener_ = display->OnUpdateText.Add(std::move(update));
}

void CounterLabel::Stop() {
    // The display may already be gone, in which case there is nothing to remove; a listener of 0
    // means none is registered.
    if (auto* display = display_.get(); display && listener_) display->OnUpdateText.Remove(listener_);
    listener_ = 0;
    display_ = nullptr;
}

void CoinsCounter::CoinsInit() {
    Follow(::UI::UIMoneyDisplay::Instance.get(), [this] { CoinsUpdate(); });
    CoinsUpdate();
}

void CoinsCounter::CoinsUpdate() {
    if (text) text->SetText(::UI::UIMoneyDisplay::FormatNumber(Saved(Prefs::Points)));
}

void GemsCounter::CoinsInit() {
    Follow(::UI::UIGemsDisplay::Instance.get(), [this] { CoinsUpdate(); });
    CoinsUpdate();
}

void GemsCounter::CoinsUpdate() {
    if (text) text->SetText(::UI::UIMoneyDisplay::FormatNumber(Saved(Prefs::Gems)));
}

void TicketsCounter::TicketsInit() {
    Stop();
    auto& data = Template::Managers::GameManager::GameData;
    if (auto* tickets = Template::Scriptable::TicketsRewardedData::Of(data.get())) {
        ticketData = data->ticketsRewardedData;
        listener_ = tickets->AddToEvent([this] { TicketsUpdate(); });
    }
    TicketsUpdate();
}

void TicketsCounter::TicketsUpdate() {
    // The label does not keep the ticket data alive; once it is gone, the text stays as it was.
    const auto tickets = ticketData.lock();
    if (text && tickets) text->SetText(std::to_string(tickets->TicketsCount()));
}

void TicketsCounter::Stop() {
    if (auto tickets = ticketData.lock(); tickets && listener_) tickets->RemoveFromEvent(listener_);
    listener_ = 0;
}

}  // namespace UI::Shop
