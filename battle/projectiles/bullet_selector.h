#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace Keldrath_Game {

// Which bullet a side fires: every unit's standard projectile (0) or the bomb (1).
class BulletSelector : public platform::Component {
public:
    int bulletID = 0;
    int oldBulletID = 0;
    platform::Event<> OnChangeBullet;

    [[nodiscard]] int GetBullet() const noexcept { return bulletID; }
    [[nodiscard]] int GetBulletOld() const noexcept { return oldBulletID; }
    // Remembers the current bullet (also when unchanged) and raises the change
    // only when the bullet differs.
    void SetBullet(int val) {
        oldBulletID = bulletID;
        const bool changed = val != bulletID;
        bulletID = val;
        if (changed) OnChangeBullet.Raise();
    }
};

}  // namespace Keldrath_Game
