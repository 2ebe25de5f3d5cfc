#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_loop_container.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "weapons/skill_weapon.h"

class ColorsData;

namespace platform {
class Material;
class ParticleSystem;
class Transform;
}  // namespace platform
namespace Keldrath_Game::Gameplay {
class Arrowman;
class ArrowmanData;
}  // namespace Keldrath_Game::Gameplay
namespace Template::Managers {
class LevelManager;
}

namespace SuperWeapons {

// The ice block on one frozen archer: it cannot shoot, any hit shatters the
// ice (and, at 1 health, kills it), and it thaws after its player turns.
class FreezeUnit : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> particlesParts;
    platform::Ref<platform::ParticleSystem> particlesExplode;
    std::shared_ptr<platform::Material> iceMaterial;
    platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> arrowMan;
    platform::Ref<ColorsData> colorsData;
    float startHealth = 0;
    int iceCount = 2;

    void Init(Keldrath_Game::Gameplay::Arrowman& man, int turns, float health);
    // One player turn; the last one thaws the block.
    void Counter();
    void UnFreezeByShot();
    void UnFreeze();
    [[nodiscard]] bool Frozen() const noexcept { return frozen_; }

    void OnDestroy() override;

private:
    void StopListening();

    bool frozen_ = false;
    platform::Ref<Keldrath_Game::Gameplay::Arrowman> man_;
    platform::Ref<Template::Managers::LevelManager> level_;
};

}  // namespace SuperWeapons

namespace Keldrath_Game::SuperWeapons {

// A snow storm over the enemy that freezes archers into ice blocks: a fixed
// number for certain, then each other archer by chance.
class WeaponSnowStorm : public SkillWeapon {
public:
    // The ice-block template (its root carries a FreezeUnit).
    std::string iceBlock;
    platform::Ref<platform::Transform> snow;
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
    int minMansCount = 3;
    float endWait = 3;
    int turns = 2;
    AudioLoopContainer loop;
    float chance = 0;

    // Freezes one archer where it stands.
    void ConfigureIce(Gameplay::Arrowman& man);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine Storm();
};

}  // namespace Keldrath_Game::SuperWeapons
