#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::Bomb {

// The ability charge: grows a step each player turn of the battle and is
// ready at 1 or more. Sits on the level driver's object.
class BombAdder : public platform::Component {
public:
    static inline platform::Ref<BombAdder> Instance;
    // Bomb volleys the player's bastion may fire; 1 at every level start.
    static inline int BombsCount = 0;

    // Player turns to fill the charge (the equipped weapon's reuse turns);
    // the ability button copies it whenever the used flag changes.
    int stepsCount = 0;
    bool used = true;
    platform::Event<bool> OnUsedChange;
    // The charge; not clamped.
    float time = 1;

    [[nodiscard]] bool Used() const noexcept { return used; }

    // Per level, from the level driver's first frame.
    void Init();
    // One charge step; full after exactly stepsCount steps (below 1 counts as 1).
    void Add();
    // Full charge at once.
    void Fill();
    void AddShot();
    [[nodiscard]] float GetTime() const noexcept { return time; }
    void AddBullet();
    void RemoveBullet();
    void SetUsed(bool state);

    // Offers the bomb stock to the player's bomb volley.
    void Awake() override;
    void OnDestroy() override;

private:
    // The turn keeper subscribed to: listener ids are per event, so the id
    // must go back to this level's event, not to whatever level is current.
    platform::Ref<Template::Managers::LevelManager> turnLevel_;
    platform::ListenerId turnListener_ = 0;
};

}  // namespace Keldrath_Game::Bomb
