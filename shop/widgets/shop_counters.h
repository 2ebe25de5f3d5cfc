#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "shop/widgets/ui_shop_buy.h"

namespace platform {
class Text;
}

namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace UI {
class IUICounterDisplay;
}

namespace UI::Shop {

// A balance label that follows one of the level's counters. The counters
// outlive the screens that place these labels: the registration goes with
// the label.
class CounterLabel {
public:
    platform::Ref<platform::Text> text;

    CounterLabel() = default;
    CounterLabel(const CounterLabel&) = delete;
    CounterLabel& operator=(const CounterLabel&) = delete;
    ~CounterLabel() { Stop(); }
    void Stop();

protected:
    void Follow(::UI::IUICounterDisplay* display, std::function<void()> update);

private:
    platform::Ref<::UI::IUICounterDisplay> display_;
    platform::ListenerId listener_ = 0;
};

// The coin balance, in the counters' compact form.
class CoinsCounter : public CounterLabel {
public:
    void CoinsInit();
    void CoinsUpdate();
};

// The gem balance, in the counters' compact form.
class GemsCounter : public CounterLabel {
public:
    void CoinsInit();
    void CoinsUpdate();
};

// The ad-skip tickets held, as a plain integer.
class TicketsCounter {
public:
    platform::Ref<platform::Text> text;
    std::weak_ptr<Template::Scriptable::TicketsRewardedData> ticketData;

    TicketsCounter() = default;
    TicketsCounter(const TicketsCounter&) = delete;
    TicketsCounter& operator=(const TicketsCounter&) = delete;
    ~TicketsCounter() { Stop(); }
    void TicketsInit();
    void TicketsUpdate();
    void Stop();

private:
    platform::ListenerId listener_ = 0;
};

// A currency's icon.
struct TypeIcon {
    std::string icon;
    CurrencyType type = CurrencyType::Coins;

    [[nodiscard]] const std::string& Icon() const noexcept { return icon; }
    [[nodiscard]] CurrencyType Type() const noexcept { return type; }
};

}  // namespace UI::Shop
