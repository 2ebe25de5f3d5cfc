#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
}
namespace Keldrath_Game {
class DemoFixer;
}
namespace Keldrath_Game::Gameplay {
class BastionMans;
}
namespace Template::Managers {
class LevelManager;
}

// A giant stone thrower of the enemy: its entrance holds the enemy's side
// (in the name of its cut-scene's lock, whose end lets the side go), then
// it throws a stone at each aim of its group. Its authored entrance calls
// `Init`, its throw animation `SetCamera`.
class GigaStoneMan : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    // The entrance's cut-scene; the enemy is held until it ends.
    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;

    void Init();
    // The camera follows the giant's throw on the enemy's turn.
    void SetCamera();

    bool HandleMessage(std::string_view name) override;
    void OnDestroy() override;

    static constexpr int kWalkLayer = 7;
    static constexpr int kThrowLayer = 1;

private:
    platform::Routine Entrance();
    platform::Routine Throw();

    platform::Ref<Keldrath_Game::Gameplay::BastionMans> group_;
    platform::Ref<Template::Managers::LevelManager> turnKeeper_;
    platform::ListenerId aimListener_ = 0;
    platform::ListenerId turnListener_ = 0;
    // Held when no cut-scene lock is authored; let go when the giant goes.
    std::shared_ptr<const char> holdKey_ = std::make_shared<const char>('\0');
};
