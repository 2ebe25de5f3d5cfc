#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Transform;
}

namespace Lobby {

class Lobby_CoinsManager;

// The income chest's figure in the lobby's world: a pile of coins that grows
// with the content, a warning while it is full, and a coin flying into the
// chest from where an ambient archer's arrow landed.
class Lobby_CoinsAnimator : public platform::Component {
public:
    platform::Ref<platform::Transform> pile;
    platform::Ref<platform::GameObject> warning;
    platform::Ref<platform::Transform> chest;
    // The flying coins, reused in turn.
    std::vector<platform::Ref<platform::Transform>> coins;
    float flightTime = 0.6f;

    void Init(Lobby_CoinsManager& manager);
    void UpdateVisual();
    void FlyCoin(const platform::Transform* from);

private:
    platform::Ref<Lobby_CoinsManager> manager_;
    std::size_t nextCoin_ = 0;
    platform::TweenHandle pileTween_;
};

}  // namespace Lobby
