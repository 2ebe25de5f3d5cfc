#pragma once

#include "battle/objects/explosive.h"

namespace battle_testing {

// A bomb that records its explosions and reports a chosen number of kills.
class TestBomb : public Keldrath_Game::Gameplay::Explosive {
public:
    int explosions = 0;
    int kills = 0;
    platform::Vector3 lastForce{};
    platform::Vector3 lastPosition{};

    void Explosion() override { Record({}); }
    void Explosion(const platform::Vector3& force) override { Record(force); }
    [[nodiscard]] int DeadsHumansCount() const override { return kills; }

private:
    void Record(const platform::Vector3& force) {
        ++explosions;
        lastForce = force;
        lastPosition = transform().position();
    }
};

}  // namespace battle_testing
