#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

namespace Lobby {

// The shooting animation's two moments on an ambient archer's model: an
// arrow drawn and an arrow released. The loop stands in for the animation
// clip that calls them.
class Lobby_ArcherShootEvents : public platform::Component {
public:
    float drawAfter = 0.7f, releaseAfter = 0.5f, restAfter = 0.8f;

    platform::Event<> OnArrowsSpawnInHands, OnShoot;

    void SpawnArrowInHand() { OnArrowsSpawnInHands.Raise(); }
    void Shoot() { OnShoot.Raise(); }
    // The animator's triggers "StartShooting" and "StartMoving".
    void SetShooting(bool shooting);
    [[nodiscard]] bool IsShooting() const noexcept { return shooting_; }

private:
    platform::Routine Loop();
    bool shooting_ = false;
    int loop_ = 0;
};

}  // namespace Lobby
