#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Keldrath_Game {
namespace Gameplay {
class Arrowman;
}

namespace UI {

// The two army powers of the level screen: counted every half second,
// shown at once on the merge screen and eased toward in the fight.
class UIPowerCounter : public InitObject {
public:
    static constexpr float kRecount = 0.5f;

    float time = 5;
    platform::Ref<platform::Text> enemyT;
    platform::Ref<platform::Text> playerT;
    int lastCalcEnemy = 0;
    int lastCalcPlayer = 0;
    float currentCalcEnemy = 0;
    float currentCalcPlayer = 0;
    std::vector<Gameplay::Arrowman*> players;
    std::vector<Gameplay::Arrowman*> enemies;

    // Power of the living archers of the list; with bonus, the after-game
    // bonus once the game is completed.
    [[nodiscard]] static int Calculate(const std::vector<Gameplay::Arrowman*>& list, bool bonus);
    // Moves the shown value toward the counted one; a rise always arrives.
    [[nodiscard]] static float Ease(float shown, int counted, float dt);

    void Awake() override;
    void UpdateObject() override;
    void OnDestroy() override;

private:
    void Recount();
    void Show(platform::Text* label, float value, int& last);

    platform::ListenerId updateListener_ = 0;
    int shownEnemy_ = -1;
    int shownPlayer_ = -1;
};

}  // namespace UI
}  // namespace Keldrath_Game
