#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/tween/tween_handle.h"

namespace Bonus_Level_3 {

// The bow's "Throw" clip stands in as a fixed wait: its throw event comes
// `throwAt` seconds after the clip starts.
class BonusLevel3_BowAnimationEvents : public platform::Component {
public:
    float throwAt = 0.08f;

    platform::Event<> OnArrowThrowed;

    // Starts the clip again from its beginning.
    void PlayThrow();
    // The clip's event.
    void OnArrowThrow() { OnArrowThrowed.Raise(); }
    void Stop() { clip_.Kill(); }

private:
    platform::TweenHandle clip_;
};

}  // namespace Bonus_Level_3
