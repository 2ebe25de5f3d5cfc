#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace Lobby {

// The shooting animation's two moments on an ambient archer's model: an
// arrow drawn and an arrow released. Its frames stand in for the animation
// clip that calls them: draw, release, rest, over again while shooting.
class Lobby_ArcherShootEvents : public platform::Component {
public:
    float drawAfter = 0.7f, releaseAfter = 0.5f, restAfter = 0.8f;

    platform::Event<> OnArrowsSpawnInHands, OnShoot;

    void SpawnArrowInHand() { OnArrowsSpawnInHands.Raise(); }
    void Shoot() { OnShoot.Raise(); }
    // The animator's triggers "StartShooting" and "StartMoving": each start begins with the draw.
    void SetShooting(bool shooting);
    [[nodiscard]] bool IsShooting() const noexcept { return shooting_; }

    void Update() override;

private:
    enum class Beat { Draw, Release, Rest };
    bool shooting_ = false;
    Beat beat_ = Beat::Draw;
    float wait_ = 0;
};

}  // namespace Lobby
