#include "lobby/world/lobby_archer_shoot_events.h"

namespace Lobby {

void Lobby_ArcherShootEvents::SetShooting(bool shooting) {
    if (shooting_ == shooting) return;
    shooting_ = shooting;
    ++loop_;
    if (shooting) StartCoroutine(Loop());
}

platform::Routine Lobby_ArcherShootEvents::Loop() {
    const int mine = loop_;
    while (shooting_ && loop_ == mine) {
        co_await platform::WaitSeconds(drawAfter);
        if (!shooting_ || loop_ != mine) break;
        SpawnArrowInHand();
        co_await platform::WaitSeconds(releaseAfter);
        if (!shooting_ || loop_ != mine) break;
        Shoot();
        co_await platform::WaitSeconds(restAfter);
    }
}

}  // namespace Lobby
