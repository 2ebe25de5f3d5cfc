#include "level_ui/counters/ui_money_display.h"

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/ui_shared/amount_format.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace UI {

KELDRATH_STATIC_RESET(UIMoneyDisplay) { UIMoneyDisplay::Instance = nullptr; }

std::string UIMoneyDisplay::FormatNumber(int amount) {
    return Template::FormatAmount(amount);
}

std::string UIMoneyDisplay::FormatNumberToK(int amount) {
    return Template::FormatAmountToK(amount);
}

void UIMoneyDisplay::Awake() {
    Instance = this;
    if (platform::GameObject* o = CounterObject()) startSize_ = o->transform().localScale();
}

platform::Transform* UIMoneyDisplay::Center() { return center ? center.get() : &transform(); }

platform::GameObject* UIMoneyDisplay::CounterObject() {
    return counterT ? &counterT->gameObject() : &gameObject();
}

void UIMoneyDisplay::StartObject() {
    started_ = true;
    UpdateText();
}

// Outside a scene starter the counter still shows the balance.
void UIMoneyDisplay::Start() {
    if (!started_) StartObject();
}

int UIMoneyDisplay::GetCoins() const {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::Points) : 0;
}

void UIMoneyDisplay::UpdateText() {
    if (counterT) counterT->SetText(FormatNumber(GetCoins()));
    OnUpdateText.Raise();
}

void UIMoneyDisplay::ActivateAddButton(bool state) {
    if (buyButton) buyButton->SetActive(state);
}

}  // namespace UI
