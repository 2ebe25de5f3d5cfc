#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Text;
}

namespace UI::Shop {

// The made-up "before" price beside a sale: half as much again, rounded
// down, ending in ".99".
class UIShopSale : public platform::Component {
public:
    platform::Ref<platform::Text> text;

    // From the store's price of the product, once the store has started
    // (before then the price reads 0 and would show "0.99").
    void Init(const std::string& productID);
    void Init(float cost);

    // 3.0 gives "4.99$"; `withDollar` false gives "4.99".
    [[nodiscard]] static std::string SaleText(double price, bool withDollar);

private:
    platform::Routine FillWhenStarted(std::string productID);

    platform::RoutineHandle fill_;
};

}  // namespace UI::Shop
