#pragma once

#include "battle/effects/camera_shake.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class Animation;
class Collider;
class Material;
class Renderer;
class Rigidbody;
class TrailRenderer;
}  // namespace platform

namespace Template::Managers {
class GameManager;
}

namespace Keldrath_Game::Gameplay {

class Arrowman;
class ArrowmanData;
class BastionMans;

// A projectile: launched by one velocity change, then left to gravity while
// it eases toward its depth lane. Its trigger contact runs the hit chain:
// water and keys let it fly on, anything solid stops it where it met it.
class Arrow : public InitObject {
public:
    static constexpr const char* HolderName = "HitHolder";
    // Layer of projectiles at rest.
    static constexpr int kRestLayer = 8;

    float damage = 1;
    audioManager::FxType hitSound = audioManager::FxType::arrowHit;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::Animation> animation;
    platform::Ref<platform::Renderer> renderer;
    platform::Ref<platform::TrailRenderer> trail;
    std::shared_ptr<platform::Material> enemyMat;
    CameraShake::ShakeOptions playerShake;
    CameraShake::ShakeOptions enemyShake;
    float waterScale = 1;
    float bloodScale = 1;
    float critScale = 1;
    platform::Event<Arrow*> OnEnd;
    // A hit on a living unit, after its damage.
    platform::Event<Arrowman*> OnManHit;
    platform::Ref<Arrowman> sender;
    bool customSideSpeed = false;
    float sideSpeed = 5;
    float targetZ = 0;
    bool actived = true;
    bool manhitted = false;
    platform::Vector3 lastVelocity{};

    [[nodiscard]] Arrowman* Sender() const noexcept { return sender.get(); }

    virtual void Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy);
    void SetSideSpeed(float speed) noexcept {
        if (!customSideSpeed) sideSpeed = speed;
    }
    void SetTargetZ(float range) noexcept { targetZ = range; }
    [[nodiscard]] bool CompareSender(const Arrowman* arrowMan) const noexcept;
    // The side opposing the sender.
    [[nodiscard]] BastionMans* GetMans() const;
    void ParentUnpack();
    virtual bool OnChestTouch(platform::Collider& other);
    virtual void ArrowMirror();

    void UpdateObject() override;

    // The contact chain; special projectiles override steps of it.
    virtual void ForEnemyChanges();
    virtual void UpdateAnimation(bool rotateForward);
    virtual void OnTouch(platform::Collider& other);
    virtual void OnWaterTouch(platform::Collider& other);
    virtual bool OnKeyTouch(platform::Collider& other);
    virtual void CreateHolder(platform::Collider& other);
    virtual void ManHit(platform::Collider& other);
    virtual void OnBalloonHit(platform::Collider& other);
    virtual int OnHeadshot(platform::Collider& other, ArrowmanData& victim, bool isEnemy, int damageMult);
    virtual void OnDamage(ArrowmanData& victim, bool isEnemy, int damageMult);
    virtual void AfterEnemyDeath(ArrowmanData& /*victim*/) {}
    virtual void DisableArrow();
    virtual void ArrowDisableOff();
    virtual void ArrowEnding();

    // Retired by the remove pool: gone with its holder once that is empty.
    void Retire();
    // Back from rest to a projectile ready for Init, without its end listeners
    // (the battle benchmark keeps the same projectiles flying).
    void Rearm();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Subscribe();
    void Unsubscribe();

private:
    platform::Ref<Template::Managers::GameManager> updateSource_;
    platform::ListenerId updateListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace Keldrath_Game::Gameplay
