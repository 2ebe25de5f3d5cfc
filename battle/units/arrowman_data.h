#pragma once

#include <string>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "battle/merge/merger.h"
#include "battle/units/guarded_event.h"
#include "battle/units/weapons_type.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Transform;
class Renderer;
}  // namespace platform

namespace Keldrath_Game::Gameplay {

class Arrowman;

// A breakable armour piece of a unit.
struct Wear {
    platform::Vector3 localpos{};
    platform::Vector3 localscale{1, 1, 1};
    platform::Vector3 localrot{};
    platform::Ref<platform::Transform> parent;
    platform::Ref<platform::GameObject> mesh;
    // Hits the piece survives.
    int health = 2;
    platform::Event<> OnDestroy;
};

// A unit's authored stats, its health and its armour. TakeDamage is the one
// way health goes down.
class ArrowmanData : public platform::Component {
public:
    // Before the scene's start steps: the unit registers on the board and
    // announces its projectile to the pool at creation.
    static constexpr int kExecutionOrder = -100;

    float health = 1;
    int level = 1;
    WeaponsType standardWeapon = WeaponsType::Arrow;
    int arrowsCount = 1;
    // -1: never throws bombs (throws its standard projectile instead).
    int bombsCount = 1;
    int power = 0;
    bool godMode = false;
    Merger::Cell pos{};
    EUnitNation nation = EUnitNation::NoNation;
    std::string icon;
    // Arena equipment shown on the unit; only stored and handed out here.
    std::vector<platform::Ref<platform::Component>> itemsOnArcher;
    // Raised when a hit brings health to zero or below.
    GuardedEvent<> OnDeath;
    // Raised on every hit that is not ignored.
    GuardedEvent<> OnDamage;
    std::vector<Wear> wear;
    bool isPlaceFromUI = false;
    std::vector<Wear> removedWear;
    float startHealth = 1;
    platform::Ref<Arrowman> man;
    bool addedKilled = false;

    [[nodiscard]] float Health() const noexcept { return health; }
    [[nodiscard]] float StartHealth() const noexcept { return startHealth; }
    [[nodiscard]] EUnitNation Nation() const noexcept { return nation; }
    [[nodiscard]] const std::string& Icon() const noexcept { return icon; }
    [[nodiscard]] int BombsCount() const noexcept { return bombsCount; }
    [[nodiscard]] bool IsPlaceFromUI() const noexcept { return isPlaceFromUI; }
    [[nodiscard]] bool isDead() const noexcept;

    // One hit; true exactly when this hit killed the unit. The player's units
    // take it scaled by the difficulty and the last-life factor.
    bool TakeDamage(float damage, bool removeWear);
    // What TakeDamage would take off: the player's units scale it by the
    // difficulty and the last-life factor.
    [[nodiscard]] float ScaledDamage(float damage) const;

    // Projectiles of the next volley: the bomb count while the side's bomb is
    // selected (unless the unit never throws bombs), else the arrow count.
    [[nodiscard]] int GetArrows() const;
    [[nodiscard]] int GetArrowsCount() const noexcept { return arrowsCount; }
    [[nodiscard]] WeaponsType GetWeaponType() const noexcept { return standardWeapon; }
    void SetWeaponType(WeaponsType t) noexcept { standardWeapon = t; }
    [[nodiscard]] Arrowman* GetMan() const noexcept { return man.get(); }

    void SetHealth(float newhealth) noexcept { health = newhealth; }
    void SetMaxHealth(float newhealth) noexcept { startHealth = newhealth; }
    void SetStartHealth() noexcept { health = startHealth; }
    void ReturnHealth() noexcept { health = startHealth; }
    [[nodiscard]] int GetPower(bool addBonus) const;
    // The enemy's end bonus: both rounded to the nearest integer, halves to even.
    void AddToAll(float addToArrows, float addToHealth);

    void RemoveWear();
    void ReturnAllWear();
    void ResetAnimation();
    [[nodiscard]] std::vector<platform::Renderer*> GetWear() const;
    void PlaceFromUI(bool state) noexcept { isPlaceFromUI = state; }
    void UnGod() noexcept { godMode = false; }
    void Kill();

    void Awake() override;
};

}  // namespace Keldrath_Game::Gameplay
