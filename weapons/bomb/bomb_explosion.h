#pragma once

#include <vector>

#include "battle/objects/explosive.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game::Gameplay {
class Arrow;
class Arrowman;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::Bomb {

// The one explosion of the fight (bomb projectiles, balloons, the tower's
// shot, super weapons): it hurts the units of one side within its damage
// radius, opens that side's magic chests in reach and, on the enemy's side,
// knocks layers off the buildings within its destruction radius.
class BombExplosion : public Gameplay::Explosive {
public:
    struct ExplosionData {
        // Radius and length of the building sweep.
        float destructionRadius = 3;
        // Units are hurt and chests opened within it.
        float damageRadius = 1;
        // Twice this at the centre, falling to nothing at the edge.
        float maxDamage = 10;
    };

    // The projectile this explosion belongs to; it decides the target side.
    platform::Ref<Gameplay::Arrow> arrow;
    bool damageOnlyEnemy = false;
    ExplosionData damageOnPlayer;
    ExplosionData damageOnEnemy;
    // Re-arm each building before demolishing it.
    bool withoutDelay = false;
    // Layers knocked off per building; 0 turns the sweep off in the plain explosion.
    int layersDamage = 2;
    bool percentDamage = false;
    float percent = 0;
    bool customSound = false;
    audioManager::FxType customExposionSound = audioManager::FxType::cannonExplosionStone;
    // Killed units may take the death colour.
    bool deathWithColorChange = true;
    int explosionLayerMask = 0;
    // A building sound played in the current explosion.
    bool soundPlayed = false;
    bool playAudio = true;
    platform::Event<Gameplay::Arrowman*> OnManHit;

    [[nodiscard]] int DeadsHumansCount() const override { return deadsHumansCount_; }
    // The units this explosion targets.
    [[nodiscard]] Gameplay::BastionMans* GetMans() const;
    [[nodiscard]] bool ShowDamageOnPlayer() const noexcept { return !damageOnlyEnemy; }
    void SetLayers(int count) noexcept { layersDamage = count; }
    // The record used against `mans`.
    [[nodiscard]] const ExplosionData& DataFor(const Gameplay::BastionMans* mans) const;

    // With the root asset's death push; the sweep only while layersDamage is
    // set, the sound unless a building's sound played.
    void Explosion() override;
    // With the given push for killed units; the sweep and the sound always.
    void Explosion(const platform::Vector3& force) override;

    void Awake() override;

private:
    void Explode(const platform::Vector3& force, bool alwaysSweep, bool alwaysSound);
    void MansExplosion(Gameplay::BastionMans& mans, const ExplosionData& data, platform::Vector3 force);
    void Buildings(const ExplosionData& data);

    int deadsHumansCount_ = 0;
    std::vector<platform::Ref<Gameplay::Arrowman>> arrowmansDeaths_;
};

}  // namespace Keldrath_Game::Bomb
