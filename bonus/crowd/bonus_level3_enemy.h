#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
class Collider;
class GameObject;
class Material;
class Renderer;
class Rigidbody;
}  // namespace platform

namespace Bonus_Level_3 {

class GroundAgent;

// One runner of the crowd: stands with a kinematic ragdoll whose colliders are
// its hit boxes, runs at the archer once the level starts, and falls as a
// ragdoll, grey, when its health is gone.
class BonusLevel3_Enemy : public platform::Component {
public:
    struct Ragdoll {
        std::vector<platform::Ref<platform::Rigidbody>> rbs;
        std::vector<platform::Ref<platform::Collider>> colls;
        platform::Ref<platform::GameObject> head;
        [[nodiscard]] platform::GameObject* Head() const { return head.get(); }
        void EnableRagdoll(bool state, bool addForce, platform::Component& owner);
    };
    struct Wear {
        std::vector<platform::Ref<platform::Rigidbody>> ragdollItem;
        int mask = 0;
        void DropItem(platform::Component& owner);
    };
    struct AxeInHand {
        platform::Ref<platform::GameObject> axe;
        float rigWeight = 0;
        void Init(platform::Component& owner);
    };
    struct MaterialsChanger {
        std::shared_ptr<platform::Material> grayMaterial;
        platform::Ref<platform::Renderer> renderer;
        // The stand-in figure draws each bone apart: they grey with it.
        std::vector<platform::Ref<platform::Renderer>> parts;
        void ChangeMaterial();
    };

    int health = 1;
    int money = 35;
    platform::Ref<GroundAgent> agent;
    platform::Ref<platform::Animator> animator;
    Ragdoll ragdoll;
    Wear wear;
    AxeInHand axe;
    MaterialsChanger materialsChanger;

    platform::Event<BonusLevel3_Enemy&> OnDeath;

    void Init();
    void MoveToTarget(const platform::Transform& target);
    // Ignored once dead.
    void Damage(int damage);
    [[nodiscard]] bool IsHeadHit(const platform::GameObject& object) const;
    void Death();

    [[nodiscard]] bool IsDead() const noexcept { return isDead; }
    [[nodiscard]] int Money() const noexcept { return money; }

private:
    bool isDead = false;
};

}  // namespace Bonus_Level_3
