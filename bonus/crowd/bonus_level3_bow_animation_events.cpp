/*
 * Replaces the pending delayed call on each start, so a restart before the throw leaves one event,
 * timed from the latest start.
 */
#include "bonus/crowd/bonus_level3_bow_animation_events.h"

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace Bonus_Level_3 {

void BonusLevel3_BowAnimationEvents::PlayThrow() {
    clip_.Kill();
    const platform::Ref<BonusLevel3_BowAnimationEvents> self(this);
    clip_ = platform::Tween::DelayedCall(throwAt, [self] {
                if (self) self->OnArrowThrow();
            }, false).SetLink(gameObject());
}

}  // namespace Bonus_Level_3
