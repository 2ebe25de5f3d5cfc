#pragma once

#include <vector>

#include "lobby/world/lobby_hidden_figures.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Lobby {

class Lobby_CoinsManager;

// The income chest's figure in the lobby's world: a pile of coins that grows
// with the content, a warning while it is full, and a coin flying into the
// chest from where an ambient archer's arrow landed. Both move by the
// figure's own frames, so the lobby allocates nothing while it runs.
class Lobby_CoinsAnimator : public platform::Component {
public:
    platform::Ref<platform::Transform> pile;
    platform::Ref<platform::GameObject> warning;
    platform::Ref<platform::Transform> chest;
    // The flying coins, reused in turn.
    std::vector<platform::Ref<platform::Transform>> coins;
    float flightTime = 0.6f;
    static constexpr float kPileSeconds = 0.3f;

    void Init(Lobby_CoinsManager& manager);
    void UpdateVisual();
    void FlyCoin(const platform::Transform* from);
    // The coins in the air.
    [[nodiscard]] int Flying() const;

    void Update() override;

private:
    // The pile and the warning as the chest stands; `grow` moves the pile to its new height.
    void Show(bool grow);

    platform::Ref<Lobby_CoinsManager> manager_;
    struct Flight {
        platform::Vector3 from;
        float elapsed = 0;
        bool active = false;
    };
    std::size_t nextCoin_ = 0;
    std::vector<Flight> flights_;  // one a coin, sized at Init
    float pileFrom_ = 1, pileTo_ = 1, pileElapsed_ = 0;
    bool pileMoving_ = false;
    HiddenFigures hidden_;
};

}  // namespace Lobby
