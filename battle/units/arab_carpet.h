#pragma once

#include <vector>

#include "battle/units/dragon_animations.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Renderer;
class Rigidbody;
}  // namespace platform

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::Gameplay {

// The flying carpet of a reinforcement: it waves under its riders and falls
// limp and grey when the last of them dies, gone at the next player turn.
class ArabCarpet : public platform::Component {
public:
    platform::Ref<Dragon::DragonAnimations> animations;
    std::vector<platform::Ref<platform::Rigidbody>> ragdoll;
    platform::Ref<platform::Renderer> meshRenderer;

    void Init();
    void AddPart(const Dragon::DragonAnimations::ItemsParts& itemsParts);
    void Death();
    void HideRagdoll();

    void OnDestroy() override;

private:
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId turnListener_ = 0;
};

}  // namespace Keldrath_Game::Gameplay
