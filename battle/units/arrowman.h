#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/material.h"

namespace platform {
class Animator;
class Renderer;
class Collider;
class Rigidbody;
class Transform;
}  // namespace platform

class ColorsData;
class RagdollHelper;

namespace Gameplay {
class ArrowmansGroup;
}

namespace Keldrath_Game {
class BulletSelector;
class ManAnimation;
}  // namespace Keldrath_Game

namespace Keldrath_Game::Gameplay {

class Arrow;
class ArrowmanData;
class BastionMans;

// One unit of a side: it throws its projectiles when the volley asks, carries
// the effects super weapons put on it, dies into a ragdoll with a push, comes
// back on a revive, greys out when dead and watches the floor it stands on.
class Arrowman : public platform::Component {
public:
    enum class Effects : std::int32_t { Freezed = 0, Poisoned = 1, Sheep = 2 };
    // The weapon pose family, written to the animator's "WeaponID".
    enum class AnimationType : std::int32_t { Bow = 0, Axe = 1, Spear = 2, Stone = 3, Crossbow = 4 };

    platform::Ref<BulletSelector> bullets;
    platform::Ref<ManAnimation> manAnimations;
    platform::Ref<platform::Animator> animator;
    platform::Ref<ArrowmanData> data;
    platform::Ref<platform::Rigidbody> floor;
    std::vector<Effects> effects;
    std::vector<Effects> resist;
    // Where projectiles appear, relative to the unit's position raised by 2.
    platform::Vector3 arrowOffcet{};
    AnimationType animations = AnimationType::Bow;
    int shootPriority = 0;
    // Radius and length of the floor probe; 0 turns it off.
    float floorRadius = 1;
    float throwDelay = 0;
    // A scripted or cut-scene unit; its death is not counted for quests.
    bool animated = false;
    bool cantBeNear = false;
    bool death = false;
    bool autoInit = true;
    // Throws on its animation's throw moment instead of in the group volley.
    bool shootByEvent = false;
    platform::Event<> OnInit;
    platform::Event<> OnLastArrowSend;
    platform::Event<> OnAfterDeath;
    bool colorChanged = false;
    platform::Ref<::Gameplay::ArrowmansGroup> group;
    platform::Ref<ColorsData> colorsData;
    platform::Ref<BastionMans> mans;
    platform::Ref<RagdollHelper> ragdollHelper;
    std::array<platform::RaycastHit, 10> hits{};
    bool inited = false;
    platform::MaterialPropertyBlock materialPropertyBlock;
    bool isCanChangeColor = true;

    static int WeaponID();
    static int Tutorial();

    [[nodiscard]] bool CanShoot() const;
    [[nodiscard]] float Health() const;
    [[nodiscard]] const platform::Vector3& Offcet() const noexcept { return arrowOffcet; }
    [[nodiscard]] bool Animated() const noexcept { return animated; }
    [[nodiscard]] int ShootPriority() const noexcept { return shootPriority; }
    [[nodiscard]] bool IsDead() const noexcept { return death; }
    [[nodiscard]] bool Inited() const noexcept { return inited; }
    [[nodiscard]] RagdollHelper* GetRagdollHelper() const noexcept { return ragdollHelper.get(); }

    // Once per unit: finds its bastion list, selector, poses and colours.
    void Init();
    void AutoInit() {
        if (autoInit) Init();
    }

    // Launches one projectile of the given bullet (0 standard, 1 bomb).
    Arrow* ThrowArrow(platform::Vector2 force, platform::Transform* target, bool isEnemy, int weaponID);

    void Death(platform::Vector2 deathForce);
    // With the configured push; nothing on a dead unit.
    void Death();
    void Revive();

    [[nodiscard]] bool IsCanAddEffect(Effects effect) const;
    [[nodiscard]] bool HaveEffect(Effects effect) const;
    bool AddEffect(Effects effect);
    void RemoveEffect(Effects effect);

    void ChangeColor(bool toGray);
    // Every material slot of the unit's coloured renderers gets `material`;
    // with none each renderer gets its own materials back.
    void SetColorsMaterial(const std::shared_ptr<platform::Material>& material);
    void SetCanChangeColor(bool state) noexcept {
        isCanChangeColor = state;
        colorChanged = false;
    }

    void SetWeaponID();
    void SetTutorial(bool on);
    void DamageAnim();
    void PlayAnim(int layer, std::string_view name);
    void StartTransition(int layer);
    void StopTransition(int layer);
    void Fall();
    void SetAimOff();
    [[nodiscard]] platform::Animator* GetAnimator() const noexcept { return animator.get(); }

    void GetFloor();
    void SetFloorRadius(float radius) noexcept { floorRadius = radius; }

    void SetOffcet(const platform::Vector3& delta) noexcept { arrowOffcet = delta; }
    [[nodiscard]] float GetDelay() const noexcept { return throwDelay; }
    void SetGroup(::Gameplay::ArrowmansGroup* g);
    [[nodiscard]] ::Gameplay::ArrowmansGroup* GetGroup() const noexcept { return group.get(); }
    [[nodiscard]] BastionMans* GetMans() const noexcept { return mans.get(); }
    [[nodiscard]] ArrowmanData* GetData() const noexcept { return data.get(); }
    [[nodiscard]] int GetBullets() const;

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine ColorFade(platform::Ref<platform::Renderer> renderer, platform::Color target);
    platform::Routine RaiseLayer(int layer);
    platform::Routine LowerLayer(int layer);
    platform::Routine FallRoutine();
};

}  // namespace Keldrath_Game::Gameplay
