/*
 * Shared base of the currency counters, which ties one key of the save store to a label. A
 * subclass passes its key to WatchKey; a change of that key then runs the subclass's UpdateText,
 * which writes through ShowAmount. The subscription lasts until the next WatchKey or OnDestroy.
 */
#include "level_ui/counters/i_ui_counter_display.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace UI {

KELDRATH_STATIC_RESET(IUICounterDisplay) { IUICounterDisplay::OpenShop = nullptr; }

namespace {

std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> Store() {
    if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves) return data->main.saves;
    return Template::Scriptable::GameDataObject::GetData()->main.saves;
}

}  // namespace

void IUICounterDisplay::Awake() {
    if (platform::Transform* parent = transform().parent()) startSize = parent->localScale();
}

platform::Transform* IUICounterDisplay::CounterObject() const {
    platform::Transform* parent = transform().parent();
    if (!parent) Print::LogWarning("counter without a parent transform");
    return parent;
}

void IUICounterDisplay::ActivateAddButton(bool state) {
    if (auto* button = buyButton.get()) button->SetActive(state);
}

void IUICounterDisplay::BuyMoreButton() {
    if (OpenShop) OpenShop(ShopPlacement());
}

void IUICounterDisplay::WatchKey(Prefs key) {
    // Dropping the old subscription first keeps at most one listener per counter.
    StopWatching();
    watched_ = key;
    // Holding the store lets StopWatching remove the listener from the very store it was added to,
    // even if the game data has been replaced since.
    store_ = Store();
    if (!store_) return;
    storeListener_ = store_->OnPrefChanged.Add([this](Prefs changed) {
        if (changed == watched_) UpdateText();
    });
}

void IUICounterDisplay::StopWatching() {
    if (store_ && storeListener_) store_->OnPrefChanged.Remove(storeListener_);
    storeListener_ = 0;
    store_.reset();
}

void IUICounterDisplay::ShowAmount(int amount) {
    // Without hasShown_ a first amount of 0 would equal the initial shown_ and never be written.
    if (auto* label = counterT.get(); label && (!hasShown_ || amount != shown_)) {
        label->SetText(UIMoneyDisplay::FormatNumber(amount));
        shown_ = amount;
        hasShown_ = true;
    }
    // Raised even when the text was left alone.
    OnUpdateText.Raise();
}

void IUICounterDisplay::OnDestroy() { StopWatching(); }

}  // namespace UI
