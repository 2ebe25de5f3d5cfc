#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}
namespace Keldrath_Game::Gameplay {
class BastionMans;
}

namespace Keldrath_Game::SuperWeapons {

class SkillWeapon;

// The level's super weapons: the catalogue, which are opened (saved) and
// which wait in the unlock queue, the equipped one and its firing.
class SuperWeaponManager : public InitObject {
public:
    using Weapon = Scriptable::SuperWeaponObject;

    static inline platform::Ref<SuperWeaponManager> Instance;
    // Raised on every fired weapon; the quests count it.
    static inline platform::Event<> MagicUsed;

    static constexpr int kBombId = 13;

    // The catalogue in authored order.
    std::vector<std::shared_ptr<Weapon>> weaponsList;
    std::vector<int> openedWeapons;
    // Not-opened, non-hidden ids in authored order: the unlock queue's base.
    std::vector<int> notOpenedWeapons;
    std::shared_ptr<Weapon> superBomb;
    float nearedX = 0;
    // Super weapons fired in this level.
    int usesCount = 0;

    SuperWeaponManager() {
        openedWeapons.reserve(10);
        notOpenedWeapons.reserve(10);
    }

    [[nodiscard]] const std::vector<int>& OpenedWeapons() const noexcept { return openedWeapons; }
    [[nodiscard]] int SuperBombID() const noexcept;
    [[nodiscard]] float NearX() const noexcept { return nearedX; }
    [[nodiscard]] int UsesCount() const noexcept { return usesCount; }

    // An effect holds the camera, from its demo start to its demo end.
    [[nodiscard]] bool IsDemo() const noexcept { return isDemo_; }
    void SetDemo(bool demo) noexcept { isDemo_ = demo; }

    [[nodiscard]] const std::vector<std::shared_ptr<Weapon>>& GetWeapons() const noexcept { return weaponsList; }
    // The equipped weapon's asset; null for an id no asset carries (0 in a new save).
    [[nodiscard]] Weapon* GetCurrentWeapon() const;
    [[nodiscard]] bool HaveSkill(int id) const;
    // The equipped weapon may fire now: its effect template exists and its
    // root's SkillWeapon agrees. Asked of the template without creating it.
    [[nodiscard]] bool CanSpawn() const;
    // Fires the equipped weapon when the charge is full and it can fire.
    void SpawnAbility();
    // The equipped weapon's preview effect, when it has one.
    void PrepareAbility();
    void CalculateNearedMan();
    void AddWeapons(int id, bool save);
    // Opens the bomb from the fifth completed level on (and in "Level Bomb").
    void AddBomb();
    void Save();
    // A uniformly drawn not-opened id; -1 when none is left.
    [[nodiscard]] int NotUsedWeaponID() const;
    // The unlock queue: each declined id moves to second-to-last place.
    [[nodiscard]] std::vector<int> GetWeaponsWithSkipped() const;
    // The unlock candidate for the saved one.
    int CheckWeaponProgressValidity(int currentWeapon);
    void SetWeaponToProgress(int id);

    // Registers the demo as a pause of the enemy's aim.
    void Awake() override;
    // Rebuilds both lists from the save (once per level scene).
    void StartObject() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static std::vector<int> ParseIds(const std::string& text, bool* ok = nullptr);

    bool isDemo_ = false;
    bool started_ = false;
    std::uint64_t demoCheck_ = 0;
    platform::Ref<Gameplay::BastionMans> enemyMans_;
    platform::ListenerId findListener_ = 0;
};

}  // namespace Keldrath_Game::SuperWeapons
