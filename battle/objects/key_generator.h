#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// Places the level's key. For now the placed key object, which carries the
// key balloon and an archer the player's volley may aim at; the placement
// rules come with the balloons.
class KeyGenerator : public platform::Component {
public:
    static inline platform::Ref<KeyGenerator> Instance;

    platform::Ref<platform::GameObject> keyObject;

    void Awake() override { Instance = this; }
};

// The key a player's projectile collects: it flies to the level's key counter.
class BaloonKey : public platform::Component {
public:
    bool executed = false;

    // Once: the counter shows the key and the key leaves the field.
    void Execute();
};

// A balloon a projectile bursts; what it carried falls.
class Baloon : public platform::Component {
public:
    bool burst = false;

    // Bursts the balloon: its body falls.
    void Init();
    void Awake() override;
};

}  // namespace Keldrath_Game
