#pragma once

#include <memory>
#include <vector>

#include "battle/difficulty/last_life_system_object.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Keldrath_Game {
class Merger;
}
namespace Keldrath_Game::Gameplay {
class ArrowmanData;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace Gameplay {

// Scales the damage the player's units take by how much of the army's health
// is left, measured against the board's total after its last change.
class LastLifeSystemManager : public platform::Component {
public:
    static inline platform::Ref<LastLifeSystemManager> Instance;

    std::shared_ptr<LastLifeSystemObject> lastLife;
    float maxHealth = 0;
    float targetHealth = 0;
    float debugLastModify = 1;

    // The factor for a hit on a player's unit; 1 without a manager, and 1
    // while the board holds no health to measure against.
    [[nodiscard]] static float GetDamageModify();

    void CalculateMaxHealth();
    void CalculateTargetHealth();
    void OnUnitsLoaded() { CalculateMaxHealth(); }
    // The battle start: every hit and death on the board updates the health now.
    void DamageDeathEvents();

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForBoard();
    void Unsubscribe();

    platform::Ref<Keldrath_Game::Merger> board_;
    platform::ListenerId loadListener_ = 0;
    platform::ListenerId mergeListener_ = 0;
    platform::ListenerId buyListener_ = 0;
    platform::Ref<Keldrath_Game::Gameplay::BastionMans> playerMans_;
    platform::ListenerId findMansListener_ = 0;
    std::vector<platform::Ref<Keldrath_Game::Gameplay::ArrowmanData>> watched_;
};

}  // namespace Gameplay
