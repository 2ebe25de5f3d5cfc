/*
 * Counts down between beats and raises the draw and release events in a fixed cycle for as long as
 * shooting is on.
 */
#include "lobby/world/lobby_archer_shoot_events.h"

#include "platform/core/world.h"

namespace Lobby {

void Lobby_ArcherShootEvents::SetShooting(bool shooting) {
    if (shooting_ == shooting) return;
    shooting_ = shooting;
    beat_ = Beat::Draw;
    wait_ = drawAfter;
}

void Lobby_ArcherShootEvents::Update() {
    if (!shooting_) return;
    wait_ -= world().time().deltaTime;
    // One beat a frame at most, as the clip's events come.
    if (wait_ > 0) return;
    switch (beat_) {
        case Beat::Draw:
            beat_ = Beat::Release;
            // Added, not set, so the overshoot carries over: from -0.02 the next wait is 0.48 with
            // the default 0.5.
            wait_ += releaseAfter;
            SpawnArrowInHand();
            break;
        case Beat::Release:
            beat_ = Beat::Rest;
            wait_ += restAfter;
            Shoot();
            break;
        case Beat::Rest:
            beat_ = Beat::Draw;
            wait_ += drawAfter;
            break;
    }
}

}  // namespace Lobby
