#pragma once

#include <string>

#include "framework/flow/init_object.h"
#include "level_ui/counters/ui_counter_display.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace UI {

// The level's coin counter, and the game-wide compact text of an amount.
class UIMoneyDisplay : public InitObject, public IUICounterDisplay {
public:
    static inline platform::Ref<UIMoneyDisplay> Instance;

    // Authored.
    platform::Ref<platform::Text> counterT;
    platform::Ref<platform::GameObject> buyButton;
    // Where reward coins fly to; the counter itself when unset.
    platform::Ref<platform::Transform> center;

    platform::Event<> OnUpdateText;

    // "#,0" below 10k, "0.##k" below 100k, "0.#k" below a million, "0.##M"
    // below a hundred million, "0.#M" above.
    [[nodiscard]] static std::string FormatNumber(int amount);
    // "#,0" below 1000, else "0.##k".
    [[nodiscard]] static std::string FormatNumberToK(int amount);

    // Shows the saved coin balance and tells the listeners.
    void UpdateText() override;
    void ActivateAddButton(bool state);
    [[nodiscard]] int GetCoins() const override;
    [[nodiscard]] platform::Transform* Center() override;
    [[nodiscard]] platform::Text* CounterT() override { return counterT.get(); }
    // The label pulses.
    [[nodiscard]] platform::GameObject* CounterObject() override;
    [[nodiscard]] platform::Vector3 StartSize() const override { return startSize_; }

    void Awake() override;
    void StartObject() override;
    void Start() override;

private:
    bool started_ = false;
    platform::Vector3 startSize_ = platform::Vector3::One();
};

}  // namespace UI
