#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace UI::BonusLevel {

// The bonus-level offer window: its counter of levels and the rule that
// decides whether an offer is due.
class BonusLevelWindow : public platform::Component {
public:
    static inline platform::Ref<BonusLevelWindow> Instance;

    // Past the start levels, the counter at the offer level (the skipped-offer
    // level after a skipped offer) plus `offcet`, and a rewarded ad ready.
    [[nodiscard]] bool IsCanShowBonusLevel(int offcet) const;
    // One more level, once the start levels are passed.
    void AddCounter();
    [[nodiscard]] static bool IsOutStartLevels();

    void Awake() override;
};

}  // namespace UI::BonusLevel
