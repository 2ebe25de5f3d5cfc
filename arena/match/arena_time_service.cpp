/*
 * Swaps the world's time scale and fixed step for the match's own in Awake and puts the earlier
 * pair back in OnDestroy.
 */
#include "arena/match/arena_time_service.h"

#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace Arena {

KELDRATH_STATIC_RESET(ArenaTimeService) { ArenaTimeService::Instance = {}; }

void ArenaTimeService::Awake() {
    auto& time = world().time();
    keptScale_ = time.timeScale;
    keptStep_ = time.fixedDeltaTime;
    time.timeScale = kTimeScale;
    // 1.5 * 0.02 gives a step of 0.03.
    time.fixedDeltaTime = kTimeScale * kBaseStep;
    startTime = time.timeScale;
    startFixed = time.fixedDeltaTime;
    Instance = platform::Ref<ArenaTimeService>(this);
}

void ArenaTimeService::OnDestroy() {
    auto& time = world().time();
    time.timeScale = keptScale_;
    time.fixedDeltaTime = keptStep_;
    // A later service may already hold Instance, and its reference must survive this one's end.
    if (Instance.get() == this) Instance = {};
}

}  // namespace Arena
