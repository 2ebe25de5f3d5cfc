#pragma once

#include <vector>

#include "framework/config/e_unit_nation.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "weapons/skill_weapon.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class Arrowman;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::SuperWeapons {

// The player's army as it stood when the battle began: the revive weapon
// brings back from this list. Archers bought or merged later are not in it.
class ReviveDataCollector : public platform::Component {
public:
    struct Unit {
        // -1 for a hero.
        int level = 0;
        EUnitNation nation = EUnitNation::NoNation;
        platform::Vector2Int pos{};
        // The archer now standing for this unit (a spawned copy replaces it).
        platform::Ref<Gameplay::Arrowman> man;
        // The torso bone's world position when recorded.
        platform::Vector3 plevisPos{};

        void SetMan(Gameplay::Arrowman* m) { man = m; }
    };

    // Set once the snapshot is taken.
    static inline platform::Ref<ReviveDataCollector> Instance;

    std::vector<Unit> units;

    // The units whose archer is dead, highest level first; among equal
    // levels the later-recorded first; heroes last. Units whose archer no
    // longer exists are left out.
    [[nodiscard]] std::vector<Unit*> GetDead();
    // Records the player's army list as it stands now.
    void TakeSnapshot();

    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<Gameplay::BastionMans> source_;
    platform::ListenerId findListener_ = 0;
};

// Brings back up to `reviveCount` of the player's fallen archers, strongest
// first: in place when the body lies where it stood, else as a new copy on its
// board cell (always so for a hero). Not a demo; the effect stays afterwards.
class Reviver : public SkillWeapon {
public:
    // One revive effect per slot; slot i serves the i-th revived archer.
    std::vector<platform::Ref<platform::ParticleSystem>> particles;
    int reviveCount = 3;
    // Shown when nobody can be revived.
    platform::Ref<platform::GameObject> canvas;

    // Without a snapshot, or with nobody down, there is nothing to do.
    [[nodiscard]] bool CanSpawn() override;
    void MovePlayer(ReviveDataCollector::Unit& deadUnit, platform::ParticleSystem* effect);
    void SpawnNewPlayer(ReviveDataCollector::Unit& deadUnit, platform::ParticleSystem* effect);

    void Start() override;
};

}  // namespace Keldrath_Game::SuperWeapons
