#pragma once

#include <string>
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

// The ambient archers' arrows: 50 made once, handed out in turn; the 51st
// request takes the first back out of whatever target it stuck in. The pool
// also flies the loosed arrows and shakes the targets they hit, by its own
// frames: the lobby runs for minutes with no allocation a frame.
class Lobby_ArrowsPool : public platform::Component {
public:
    static constexpr int kSize = 50;
    static constexpr float kPunchTime = 0.25f;
    static constexpr float kPunchScale = 0.15f;

    std::string arrow;  // the arrow's template

    void Init();
    [[nodiscard]] platform::GameObject* GetArrow();
    [[nodiscard]] std::size_t Count() const noexcept { return arrows_.size(); }
    // Flies `arrow` (one of the pool's) in a straight line to `point` over `seconds`; there it sticks in
    // `target`, shakes it, and sends a coin to the income chest when it has grown.
    void Fly(platform::GameObject& arrow, platform::Vector3 point, float seconds, platform::Transform* target,
             Lobby_CoinsManager* coins);
    [[nodiscard]] int Flying() const;
    // Gives `parent` room for every arrow at once, so an arrow sticking in it or held in it never grows its
    // child list; for the targets and the archers' hands.
    void MakeRoomIn(platform::Transform& parent);

    void Update() override;

private:
    struct Flight {
        platform::Ref<platform::GameObject> arrow;
        platform::Ref<platform::Transform> target;
        platform::Ref<Lobby_CoinsManager> coins;
        platform::Vector3 from, to;
        float seconds = 0, elapsed = 0;
        bool active = false;
    };
    struct Punch {
        platform::Ref<platform::Transform> target;
        platform::Vector3 rest;
        float elapsed = 0;
        bool active = false;
    };
    void Land(Flight& flight);
    void Shake(platform::Transform& target);

    std::vector<platform::Ref<platform::GameObject>> arrows_;
    std::size_t next_ = 0;
    HiddenFigures hidden_;
    // One slot per arrow, made at Init.
    std::vector<Flight> flights_;
    std::vector<Punch> punches_;
};

}  // namespace Lobby
