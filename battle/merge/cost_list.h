#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// The prices of bought archers, indexed by the saved number of archers bought.
class CostList : public platform::Component {
public:
    static constexpr int kDefaultCost = 100;
    static inline platform::Ref<CostList> Instance;

    // Authored.
    std::vector<std::int32_t> cost;

    // 100 with no list; else the entry at the saved BuyCount, held at the
    // last entry (and at the first for a negative count).
    [[nodiscard]] int GetCost() const;

    void Awake() override { Instance = this; }
};

}  // namespace Keldrath_Game
