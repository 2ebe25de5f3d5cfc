#pragma once

#include <deque>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Bonus_Level_3 {

class BonusLevel3_Arrow;

// The ring of 50 arrows, made once: each shot takes the front one, wherever
// it lies, and puts it at the back.
class BonusLevel3_ArrowPool : public platform::Component {
public:
    static constexpr int kArrows = 50;

    std::string arrow;  // the arrow template

    void Init();
    // Null only without a template.
    BonusLevel3_Arrow* GetArrow();
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(arrows.size()); }

private:
    std::deque<platform::Ref<BonusLevel3_Arrow>> arrows;
    bool made_ = false;
};

}  // namespace Bonus_Level_3
