#include "level_ui/counters/ui_money_display.h"

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/text/number_format.h"
#include "platform/ui/text.h"

namespace UI {

KELDRATH_STATIC_RESET(UIMoneyDisplay) { UIMoneyDisplay::Instance = nullptr; }

std::string UIMoneyDisplay::FormatNumber(int amount) {
    const double v = amount;
    if (amount >= 100'000'000) return platform::FormatNumber(v / 1'000'000, "0.#") + "M";
    if (amount >= 1'000'000) return platform::FormatNumber(v / 1'000'000, "0.##") + "M";
    if (amount >= 100'000) return platform::FormatNumber(v / 1'000, "0.#") + "k";
    if (amount >= 10'000) return platform::FormatNumber(v / 1'000, "0.##") + "k";
    return platform::FormatNumber(amount, "#,0");
}

std::string UIMoneyDisplay::FormatNumberToK(int amount) {
    if (amount < 1'000) return platform::FormatNumber(amount, "#,0");
    return platform::FormatNumber(static_cast<double>(amount) / 1'000, "0.##") + "k";
}

void UIMoneyDisplay::Awake() { Instance = this; }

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
