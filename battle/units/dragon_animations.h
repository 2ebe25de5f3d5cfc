#pragma once

#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Dragon {

// Moves a chain of bones in a travelling sine wave (a dragon's body, a flying
// carpet) and keeps riders at the height of the part below them. The wave
// stops for good when its unit dies and stands still while it is frozen.
class DragonAnimations : public platform::Component {
public:
    struct TalePart {
        platform::Ref<platform::Transform> bone;
        float sinus = 0;
        float maxY = 0;

        TalePart() = default;
        explicit TalePart(platform::Transform* b) : bone(b) {}
        [[nodiscard]] platform::Transform* Bone() const noexcept { return bone.get(); }
        void Update(float speed, const platform::Vector3& direction, float deltaTime);
    };
    struct ItemsParts {
        platform::Ref<platform::Transform> item;
        platform::Ref<platform::Transform> part;

        ItemsParts() = default;
        ItemsParts(platform::Transform* i, platform::Transform* p) : item(i), part(p) {}
        [[nodiscard]] platform::Transform* Item() const noexcept { return item.get(); }
        [[nodiscard]] platform::Transform* Part() const noexcept { return part.get(); }
    };

    std::vector<platform::Ref<platform::Transform>> bones;
    std::vector<ItemsParts> parts;
    // Amplitude along the chain, read at 1 - i/n for bone i of n.
    platform::AnimationCurve heightCurve = platform::AnimationCurve::Constant(0, 1, 1);
    float speed = 1;
    float frequancy = 1;
    float maxY = 1;
    std::vector<TalePart> taleBones;
    platform::Ref<Keldrath_Game::Gameplay::Arrowman> man;

    DragonAnimations() {
        bones.reserve(10);
        parts.reserve(10);
        taleBones.reserve(40);
    }

    // Builds the chain's parts and starts the wave; callers call it once.
    void Init();
    void UpdateData();
    void StopAnimCoroutine();
    void AddPart(const ItemsParts& item) { parts.push_back(item); }

private:
    platform::Routine Loop();

    platform::RoutineHandle loop_;
};

}  // namespace Dragon
