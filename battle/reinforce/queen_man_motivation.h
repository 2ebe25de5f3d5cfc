#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/render/gradient.h"

class ArrowsModifier;
namespace platform {
class Material;
class Renderer;
class Transform;
}  // namespace platform
namespace Keldrath_Game::Gameplay {
class Arrowman;
}

// On an enemy archer the queen can buff: while she lives its arrows fly with
// her trail, damage and scale, and its bow grows and glows.
class QueenManMotivation : public platform::Component {
public:
    platform::Ref<platform::Transform> bow;
    std::vector<platform::Gradient> trailColor;
    float trailLength = 2;
    float damageModify = 1;
    float scaleModify = 1;
    float bowScaleModify = 1;
    std::shared_ptr<platform::Material> activeColor;

    std::vector<platform::Gradient> oldTrailColor;
    float oldTrailLength = 2;
    float oldDamageModify = 1;
    float oldScaleModify = 1;
    platform::Vector3 oldScale{1, 1, 1};
    std::vector<std::shared_ptr<platform::Material>> oldtMaterials;
    platform::Ref<platform::Renderer> rn;

    void ApplyMotivation(Keldrath_Game::Gameplay::Arrowman& queen);
    void UnMotivation();

    void OnDestroy() override;

private:
    platform::Ref<ArrowsModifier> modifier_;
    platform::Ref<Keldrath_Game::Gameplay::Arrowman> queen_;
    platform::ListenerId queenDeath_ = 0;
};
