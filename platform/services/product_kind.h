#pragma once

namespace platform {

enum class ProductKind { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace platform
