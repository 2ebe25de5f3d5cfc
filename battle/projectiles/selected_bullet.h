#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// The projectile templates and volley cooldowns by bullet kind (0 standard,
// 1 bomb) and weapon type.
class SelectedBullet : public platform::Component {
public:
    struct Bullet {
        // The projectile template (it carries a Gameplay::Arrow).
        const platform::ObjectTemplate* arrow = nullptr;
        float cooldown = 0;
        // Projectiles to prepare in the pool.
        int arrowsCount = 15;
        // Whether the pool prepared this kind.
        bool spawn = false;
    };
    struct BulletTypes {
        std::vector<Bullet> bulletTypes;
    };

    static inline platform::Ref<SelectedBullet> Instance;

    std::vector<BulletTypes> bullets;
    int selected = 0;

    // Seconds between two projectiles of one archer. A kind or type outside the
    // table falls back to kind 0 and type 0 (and is logged).
    [[nodiscard]] float GetCooldown(int id, int type) const;
    // The template; out of range falls back as GetCooldown does; null when the
    // table is empty.
    [[nodiscard]] const platform::ObjectTemplate* GetBullet(int id, int type) const;
    [[nodiscard]] const Bullet* Find(int id, int type) const;
    [[nodiscard]] Bullet* Find(int id, int type);
    [[nodiscard]] std::vector<BulletTypes>& GetArray() noexcept { return bullets; }
    [[nodiscard]] int GetSelected() const noexcept { return selected; }
    void ChangeSelect(int newSelect) noexcept { selected = newSelect; }

    void Awake() override { Instance = this; }
};

}  // namespace Keldrath_Game
