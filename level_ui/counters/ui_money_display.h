#pragma once

#include <string>

#include "level_ui/counters/i_ui_counter_display.h"

namespace UI {

// The level's coin counter, and the game-wide compact text of an amount.
class UIMoneyDisplay : public IUICounterDisplay {
public:
    static inline platform::Ref<UIMoneyDisplay> Instance;

    // "#,0" below 10k, "0.##k" below 100k, "0.#k" below a million, "0.##M"
    // below a hundred million, "0.#M" above.
    [[nodiscard]] static std::string FormatNumber(int amount);
    // "#,0" below 1000, else "0.##k".
    [[nodiscard]] static std::string FormatNumberToK(int amount);

    // Shows the saved coin balance and tells the listeners.
    void UpdateText() override;
    [[nodiscard]] int GetCoins() const override;
    [[nodiscard]] int ShopPlacement() const override { return 0; }

    void Awake() override;
    void StartObject() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForInit();

    platform::ListenerId boardListener_ = 0;
    bool started_ = false;
};

}  // namespace UI
