#pragma once

#include <deque>
#include <map>
#include <vector>

#include "battle/units/weapons_type.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class SelectedBullet;
}

namespace Keldrath_Game::Gameplay {

class Arrow;

// Prepares the fight's projectiles before it starts and hands them out.
// Projectiles are not returned: a spent one stays where it hit until the
// remove pool retires it.
class ArrowsPool : public InitObject {
public:
    // Before the units, which announce their projectiles at creation.
    static constexpr int kExecutionOrder = -200;

    static inline platform::Ref<ArrowsPool> Instance;

    platform::Ref<SelectedBullet> bullets;
    std::map<int, std::map<int, std::deque<platform::Ref<Arrow>>>> pool;
    std::vector<WeaponsType> existsTypes;

    // A unit of the level throws this kind; before the pool's start step.
    void AddCurrentArrowTypeToPool(WeaponsType arrowType);
    // A prepared projectile, or a new one when none is left. A kind or type
    // outside the templates falls back to kind 0, type 0.
    Arrow* GetArrow(int selectedID, WeaponsType type);

    void Awake() override { Instance = this; }
    void StartObject() override;

private:
    Arrow* Create(int kind, int type);
};

// Caps the spent projectiles left in the scene: past the root asset's
// maxArrowsCount the oldest shrinks away and is gone.
class ArrowsRemovePool : public platform::Component {
public:
    static inline platform::Ref<ArrowsRemovePool> Instance;

    std::deque<platform::Ref<Arrow>> arrows;
    // Used when no root asset is loaded.
    int fallbackMaxArrows = 100;

    void AddArrow(Arrow* arrow);
    [[nodiscard]] int MaxArrows() const;

    void Awake() override { Instance = this; }
    void Start() override { Instance = this; }
};

// Thins out an authored container of leftovers: after 30 s it sheds one child
// every half second until 20 remain.
class ArrowsRemover : public InitObject {
public:
    float time = 0;
    float removeTime = 0;

    void StartObject() override;
    void UpdateObject() override;
    void OnDestroy() override;

private:
    platform::ListenerId listener_ = 0;
    platform::Ref<platform::Component> source_;
};

}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game {
// The remove pool and the leftovers' remover are named at the game's top level.
using Gameplay::ArrowsRemovePool;
using Gameplay::ArrowsRemover;
}  // namespace Keldrath_Game
