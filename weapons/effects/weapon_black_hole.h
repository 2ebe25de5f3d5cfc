#pragma once

#include "framework/audio/audio_loop_container.h"
#include "platform/audio/audio_source.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "weapons/effects/weapon_ufo.h"

namespace platform {
class Transform;
}

namespace Template::Managers {
class UIManager;
}

namespace Keldrath_Game::SuperWeapons {

// A hole opens among the enemy: it swallows every archer close to it at once,
// then more one by one, pulls building pieces and the level's loose props in,
// and closes.
class WeaponBlackHole : public WeaponUFO {
public:
    static constexpr float kSwallowDistance = 10;

    // Its particle effects, detached at creation and removed with the hole.
    platform::Ref<platform::Transform> particles;
    // Empty once faded or stopped: a pooled source goes on to other sounds.
    AudioLoopContainer loopSound;

    void CreationSetUp() override;
    [[nodiscard]] float MinDistance() const override { return kSwallowDistance; }
    void PlaySucktionSound() override {}
    [[nodiscard]] float YOffcet() const override { return 0; }
    platform::Routine Animation() override;

    // Pulls the level's props into the hole, one per frame.
    platform::Routine MagniteEnviroment();
    // The level ends: the loop fades out.
    void FadeAudio();

    void OnDestroy() override;

private:
    platform::Routine FadeLoop();

    bool fading_ = false;
    platform::Ref<Template::Managers::UIManager> screens_;
    platform::ListenerId endListener_ = 0;
};

}  // namespace Keldrath_Game::SuperWeapons
