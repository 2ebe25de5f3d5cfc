#pragma once

#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Animator;
class GameObject;
class Light;
class MultiAimConstraint;
class Transform;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class Arrow;
class Arrowman;
class Bastion;
class BastionMans;
class Enemy_Bastion;
class Player_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game {

class BulletSelector;
class ManWeapon;

// A place for the shield.
struct ShieldPos {
    platform::Ref<platform::Transform> parent;
    platform::Vector3 localPos{};
    platform::Vector3 localRot{};
};

// A unit's look in the fight: the aiming pose that follows the launch force,
// the bow pull, the shield between hand and back, and the throw moment of
// units that shoot from their animation.
class ManAnimation : public InitObject {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<Gameplay::Arrowman> arrowMan;
    platform::Ref<platform::MultiAimConstraint> IKConstraint;
    platform::Vector3 offcetVector{0, 1, 0};
    platform::Vector3 offcetAngle{};
    ShieldPos inHand;
    ShieldPos inSpine;
    platform::Ref<platform::GameObject> shield;
    bool haveShield = false;
    bool isBackShoot = false;
    bool shootWithShied = false;
    bool isCantAim = false;
    bool invertIKOnBomb = false;
    float angle = 30;
    float backAnimSpeed = 3;
    float shootAnimationWeight = 0;
    platform::Ref<BulletSelector> selector;
    platform::Vector3 offcetAngleTime{};
    platform::Vector3 offcetVectorTime{};
    platform::Ref<Gameplay::Player_Bastion> playerBastion;
    platform::Ref<ManWeapon> manWeapon;
    bool isAnimValue = false;

    static int BackShoot();
    static int Idle();

    [[nodiscard]] bool isAnim() const noexcept { return isAnimValue; }
    void SetIsAnim(bool value) noexcept { isAnimValue = value; }

    // Bound to the unit's initialisation on its template.
    void Init();
    void UpdateObject() override;

    void StartAim();
    void SetAim(bool state);
    void BackShied();
    void HandShied();
    void StartShoot() {}
    void SetShield(bool state);
    void SetShield();
    void RemoveTweenShield();
    void Shoot();
    void DisableShield();
    void SetConstraint();
    [[nodiscard]] Gameplay::Arrowman* GetMan() const noexcept { return arrowMan.get(); }
    [[nodiscard]] bool IsBack() const noexcept { return isBackShoot; }

    [[nodiscard]] float GetCurrentAngle(Gameplay::Bastion& bastion) const;
    platform::Routine OnStartAim(int id);
    platform::Routine OnShoot(int id, float speed, float delay);

    void OnDestroy() override;

private:
    void NormalShooting(Gameplay::Bastion& bastion);
    void BackToZeroAngle();
    void UpdateIK();
    void MoveShield(const ShieldPos& to);
    [[nodiscard]] bool Dead() const;
    // The unit's side and its kind, looked up again only when the side changes.
    void KnowSide(Gameplay::Bastion& bastion);
    Gameplay::Bastion* sideSeen_ = nullptr;
    platform::Ref<Gameplay::Bastion> side_;
    bool sidePlayer_ = false;
    bool sideEnemy_ = false;

    // Everything joined in Init, left again on destroy.
    platform::Ref<platform::Component> updateSource_;
    platform::ListenerId updateListener_ = 0;
    platform::Ref<Gameplay::BastionMans> mansSource_;
    platform::ListenerId aimListener1_ = 0, aimListener2_ = 0, endListener_ = 0, shootListener_ = 0;
    platform::Ref<platform::Component> levelSource_;
    platform::ListenerId turnListener_ = 0;
};

// The weapon model and pose of one bullet kind.
struct WeaponVisuals {
    platform::Ref<platform::GameObject> weapon;
    int layer = 0;
    std::string animation;
};

// The weapon model and pose that follow the side's selected bullet, and the
// size of a unit's bombs.
class ManWeapon : public platform::Component {
public:
    platform::Ref<Gameplay::Arrowman> man;
    platform::Ref<ManAnimation> animator;
    // Indexed by bullet id.
    std::vector<WeaponVisuals> weapons;
    platform::Ref<BulletSelector> selector;

    [[nodiscard]] BulletSelector* Selector() const noexcept { return selector.get(); }

    void Init();
    void ChangeBulletSize(Gameplay::Arrow* bullet, int id);
    void UpdateWeapon();
    void OnDestroy() override;

private:
    [[nodiscard]] const WeaponVisuals* Visuals(int id) const;
    platform::Ref<Gameplay::BastionMans> mansSource_;
    platform::ListenerId throwListener_ = 0;
    platform::ListenerId changeListener_ = 0;
};

}  // namespace Keldrath_Game

namespace Keldrath_Game::Gameplay {

// Idle activities (digging, talking) of a neutral enemy side's units, which
// stop when the side changes its nature.
class NeutralManAnimations : public platform::Component {
public:
    enum class Anims : std::int32_t { None = -1, Dig = 0, Talk1 = 1, Talk2 = 2 };
    struct AnimatedObject {
        platform::Ref<platform::Transform> item;
        platform::Vector3 targetRotation{};
        platform::Vector3 targetPosition{};
        platform::Vector3 startRotation{};
        platform::Vector3 startPosition{};
        void Init();
        void Back();
    };

    Anims anim = Anims::None;
    platform::Vector3 rotation{};
    std::vector<AnimatedObject> additional;
    platform::Vector3 startRot{};
    platform::Ref<platform::Animator> animator;

    static int NeutralIdle();
    static int NeutralTrigger();

    void Start() override;
    void OnDestroy() override;
    void OffAnimations();

private:
    platform::Ref<Enemy_Bastion> natureSource_;
    platform::ListenerId natureListener_ = 0;
};

}  // namespace Keldrath_Game::Gameplay

// Wings and a halo that appear on a unit for a few seconds.
class AngelWingsSetter : public platform::Component {
public:
    platform::Ref<platform::Transform> wings;
    platform::Ref<platform::Transform> nimb;
    platform::Ref<platform::Light> light;
    platform::Ref<platform::GameObject> particles;

    void Init(Keldrath_Game::Gameplay::Arrowman* man);

private:
    platform::Routine Fade();
};
