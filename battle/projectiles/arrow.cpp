/*
 * Flies a projectile, decides what a touch means and brings it to rest. UpdateObject, driven by
 * the game manager's event or by Update, steers it until OnTouch sorts the collider: a trigger may
 * splash water, a key is handled in passing, and other colliders stop the arrow. A stopping touch
 * hangs the arrow on a holder under the target, applies the hit, switches off its physics and
 * raises OnEnd. Listeners may destroy the arrow, so callers hold a Ref and test it after such
 * steps. ArrowMirror and Rearm bring a resting arrow back.
 */
#include "battle/projectiles/arrow.h"

#include <cmath>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/environment/water.h"
#include "battle/objects/baloon.h"
#include "battle/objects/baloon_key.h"
#include "battle/objects/key_generator.h"
#include "battle/projectiles/arrows_modifier.h"
#include "battle/projectiles/arrows_remove_pool.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/particles/global_particles_pool.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

using Template::Managers::GameManager;

void Arrow::Awake() { Subscribe(); }

// May be called repeatedly: the flag keeps the arrow from being registered twice, which would
// steer it twice a frame. With no manager yet it stays unsubscribed.
void Arrow::Subscribe() {
    if (subscribed_) return;
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    // Unsubscribe removes the listener from this manager, not from whichever one is current later.
    updateSource_ = gm;
    updateListener_ = gm->OnUpdate.Add(this, &Arrow::UpdateObject);
    subscribed_ = true;
}

void Arrow::Unsubscribe() {
    if (!subscribed_) return;
    if (GameManager* gm = updateSource_.get()) gm->OnUpdate.Remove(updateListener_);
    subscribed_ = false;
}

void Arrow::OnDestroy() {
    Unsubscribe();
    OnEnd.Clear();
    OnManHit.Clear();
}

// Without a level driver (a bare test scene) the projectile steers itself.
void Arrow::Update() {
    if (!subscribed_ && actived && !updateSource_) UpdateObject();
}

void Arrow::Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    // The arrow has to leave its parent and be active before the push, so that the body flies
    // freely in world space.
    ParentUnpack();
    gameObject().SetActive(true);
    if (platform::Rigidbody* body = rb.get())
        body->AddForce({force.x, force.y, 0}, platform::ForceMode::VelocityChange);
    sender = arrowSender;
    if (auto* modifier = arrowSender ? arrowSender->GetComponent<ArrowsModifier>() : nullptr) {
        // Multiplies the arrow's own value in place: damage 10 with a modifier of 1.5 stays 15 for
        // the hits that follow.
        if (modifier->HaveDamage()) damage *= modifier->DamageModify();
        if (modifier->HaveTrail())
            if (platform::TrailRenderer* t = trail.get()) {
                t->colorGradient = modifier->TrailColor();
                t->time = modifier->TrailLength();
            }
        if (modifier->HaveScale()) transform().SetLocalScale(transform().localScale() * modifier->ScaleModify());
    }
    if (isEnemy) ForEnemyChanges();
}

void Arrow::ForEnemyChanges() {
    if (platform::Renderer* r = renderer.get(); r && enemyMat) r->SetSharedMaterial(enemyMat);
}

bool Arrow::CompareSender(const Arrowman* arrowMan) const noexcept { return arrowMan && sender.get() == arrowMan; }

// Returns the men this arrow is shot at, not the sender's own. A sender from the player's side
// gives the enemy's men; an enemy sender, or one that no longer exists, gives the player's.
BastionMans* Arrow::GetMans() const {
    auto* level = GameManager::CurrentLevel.get();
    if (!level) return nullptr;
    const Arrowman* s = sender.get();
    BastionMans* own = s ? s->GetMans() : nullptr;
    Bastion* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player());
    Bastion* side = (own && player && own->GetBastion() == player) ? Keldrath_Game::Gameplay::Bastion::Of(level->Enemy()) : player;
    return side ? side->GetMans() : nullptr;
}

void Arrow::ParentUnpack() {
    platform::Transform* holder = transform().parent();
    // Detached first, so the child count below no longer includes this arrow and 0 means the
    // holder is empty. The name test keeps a real parent from being destroyed.
    transform().SetParent(nullptr);
    // The holder only carried this projectile.
    if (holder && holder->gameObject().name == HolderName && holder->childCount() == 0)
        world().Destroy(&holder->gameObject());
}

void Arrow::UpdateObject() {
    if (!isActiveAndEnabled()) return;
    platform::Transform& t = transform();
    const float dt = world().time().deltaTime;
    platform::Vector3 p = t.position();
    // Eases the depth toward the target lane: with a side speed of 5 and a 0.02 second frame it
    // closes a tenth of the gap. The clamp stops a long frame from overshooting.
    p.z = p.z + (targetZ - p.z) * platform::Mathf::Clamp01(sideSpeed * dt);
    t.SetPosition(p);
    UpdateAnimation(true);
    if (t.position().y < -10) {
        const platform::Ref<Arrow> self(this);
        // Unsubscribed before the event, so the arrow gets no further updates whatever the
        // listeners do. One of them may already have destroyed it, hence the test before Destroy.
        Unsubscribe();
        OnEnd.Raise(this);
        if (self) world().Destroy(&gameObject());
    }
}

void Arrow::UpdateAnimation(bool rotateForward) {
    platform::Rigidbody* body = rb.get();
    if (!body) return;
    const platform::Vector3 v = body->velocity();
    // Turns the velocity into its angle from the x axis. Flying right, atan2(1, 0) is 90 and gives
    // 0; flying straight up, atan2(0, -1) is 180 and gives 90.
    const float theta = std::atan2(v.x, -v.y) * platform::Mathf::Rad2Deg - 90;
    transform().SetRotation(platform::Quaternion::Euler(0, 0, theta));
    if (rotateForward)
        if (platform::Renderer* r = renderer.get()) {
            platform::Vector3 e = r->transform().localEulerAngles();
            // Rolls the drawn mesh one full turn a second, leaving the body's own rotation to the
            // flight direction.
            e.z += 360 * world().time().deltaTime;
            r->transform().SetLocalEulerAngles(e);
        }
}

void Arrow::OnTriggerEnter(platform::Collider& other) { OnTouch(other); }

void Arrow::OnTouch(platform::Collider& other) {
    if (!actived) return;
    // Triggers don't stop the arrow; it flies on through water after the splash.
    if (other.isTrigger()) {
        OnWaterTouch(other);
        return;
    }
    // A handled key uses up the touch, so the arrow flies on without sticking or ending.
    if (OnKeyTouch(other)) return;
    const platform::Ref<Arrow> self(this);
    CreateHolder(other);
    ManHit(other);
    if (!self) return;
    OnChestTouch(other);
    if (!self) return;
    DisableArrow();
    if (!self) return;
    // The trail stays enabled for its own length so that what is already drawn can run out. Real
    // time is used, so slow motion doesn't stretch the wait.
    if (platform::TrailRenderer* t = trail.get()) {
        platform::Ref<platform::TrailRenderer> ref(t);
        platform::DelayOptions options;
        options.realTime = true;
        options.link = &gameObject();
        world().Delay(
            t->time,
            [ref] {
                if (ref) ref->SetEnabled(false);
            },
            options);
    }
}

void Arrow::OnWaterTouch(platform::Collider& other) {
    auto* level = GameManager::CurrentLevel.get();
    if (!level || !level->water || !other.gameObject().GetComponent<Env::Water>()) return;
    platform::ParticleSystem* splash = GlobalParticlesPool::GetParticle(PoolType::Water);
    if (!splash) return;
    const platform::Vector3 p = transform().position();
    // Placed at the height of the water object, since the arrow's own position may already be
    // above or below it.
    splash->transform().SetPositionAndRotation({p.x, other.transform().position().y, p.z},
                                               platform::Quaternion::Identity());
    splash->transform().SetLocalScale(transform().localScale() * waterScale);
    audioManager::PlayFxAudioStatic(audioManager::FxType::waterSplash);
}

bool Arrow::OnKeyTouch(platform::Collider& other) {
    const KeyCounterSlot* counter = BattleHooks::keyCounter ? BattleHooks::keyCounter() : nullptr;
    auto* keys = KeyGenerator::Instance.get();
    // Without a counter, with the key already collected or with none placed, a key is treated like
    // an ordinary obstacle.
    if (!counter || counter->KeyCollected() || !keys || !keys->keyObject) return false;
    auto* key = other.gameObject().GetComponentInParent<BaloonKey>(true);
    if (!key) return false;
    const Arrowman* s = sender.get();
    const BastionMans* m = s ? s->GetMans() : nullptr;
    // An enemy's arrow leaves the key alone but still reports the touch as handled, so it passes
    // through. A missing sender does not count as an enemy.
    if (m && dynamic_cast<const Enemy_Bastion*>(const_cast<BastionMans*>(m)->GetBastion())) {
        ParentUnpack();
        return true;
    }
    key->Execute();
    return true;
}

// Puts an object between the target and the arrow so that the arrow moves with what it hit.
// ParentUnpack and Retire recognise it by its name.
void Arrow::CreateHolder(platform::Collider& other) {
    platform::GameObject& holder = world().CreateObject(HolderName);
    holder.transform().SetParent(&other.transform(), true);
    holder.transform().SetPosition(transform().position());
    transform().SetParent(&holder.transform(), true);
}

void Arrow::ManHit(platform::Collider& other) {
    ArrowmanData* victim = other.gameObject().GetComponentInParent<ArrowmanData>(true);
    if (!victim) {
        OnBalloonHit(other);
        return;
    }
    // Set for a dead body too, since it picks the hit sound over the miss sound in ArrowEnding.
    manhitted = true;
    if (!victim->isDead()) {
        try {
            VibrationsManager::PlayHaptic();
        } catch (...) {
            // A haptic failure changes nothing in the fight.
        }
        if (platform::ParticleSystem* blood = GlobalParticlesPool::GetParticle(PoolType::BloodNormal)) {
            blood->transform().SetPositionAndRotation(transform().position(),
                                                      transform().rotation() * platform::Quaternion::Euler(0, -90, 0));
            blood->transform().SetLocalScale(transform().localScale() * bloodScale);
        }
    }
    Arrowman* man = victim->GetMan();
    // A man not yet initialised still bleeds but takes no damage.
    if (!man || !man->Inited()) return;
    auto* level = GameManager::CurrentLevel.get();
    const BastionMans* mans = man->GetMans();
    const bool isEnemy = level && mans && const_cast<BastionMans*>(mans)->GetBastion() == Keldrath_Game::Gameplay::Bastion::Of(level->Enemy());
    // Read before the damage, which may kill. The killing shot therefore still raises OnManHit,
    // while a shot into a body doesn't.
    const bool alive = !victim->isDead();
    const int mult = OnHeadshot(other, *victim, isEnemy, 1);
    const platform::Ref<Arrow> self(this);
    OnDamage(*victim, isEnemy, mult);
    if (self && alive) OnManHit.Raise(man);
}

int Arrow::OnHeadshot(platform::Collider& other, ArrowmanData& victim, bool isEnemy, int damageMult) {
    if (!other.gameObject().CompareTag("Head") || victim.isDead() || !isEnemy) return damageMult;
    // The daily missions count headshots on enemies on this key.
    if (const auto& gd = GameManager::GameData)
        if (auto* saves = gd->main.saves.get()) saves->AddToPref(Prefs::HeadShotsCount, 1);
    platform::ParticleSystem* crit = GlobalParticlesPool::GetParticle(PoolType::BloodCrit);
    // The double damage stands even when no particle is available.
    if (!crit) return 2;
    crit->transform().SetPositionAndRotation(transform().position(),
                                             transform().rotation() * platform::Quaternion::Euler(0, -90, 0));
    crit->transform().SetParent(&transform(), true);
    crit->transform().SetLocalScale(transform().localScale() * critScale);
    audioManager::PlayFxAudioStatic(audioManager::FxType::bloodSplash);
    return 2;
}

void Arrow::OnDamage(ArrowmanData& victim, bool isEnemy, int damageMult) {
    const platform::Ref<ArrowmanData> ref(&victim);
    // Damage 10 with a headshot's multiplier of 2 takes 20. The rest of the method runs only for
    // the hit that kills.
    const bool killed = victim.TakeDamage(damage * static_cast<float>(damageMult), true);
    if (!killed || !ref) return;
    // Still the flight velocity, because DisableArrow zeroes it only after the hit is handled. The
    // body is pushed the way the arrow flew; with no rigidbody the 0 counts as rightward.
    const float vx = rb ? rb->velocity().x : 0;
    if (Arrowman* man = victim.GetMan()) man->Death(vx >= 0 ? platform::Vector2{10, -10} : platform::Vector2{-10, -10});
    if (isEnemy && ref) AfterEnemyDeath(victim);
}

void Arrow::OnBalloonHit(platform::Collider& other) {
    auto* level = GameManager::CurrentLevel.get();
    // The level's flag spares the component lookup in levels without balloons.
    if (!level || !level->haveBaloon) return;
    auto* balloon = other.gameObject().GetComponent<Baloon>();
    if (!balloon) return;
    manhitted = true;
    balloon->Init();
    platform::Tween::Scale(transform(), 0.001f, 0.5f).SetLink(gameObject());
    if (const auto& gd = GameManager::GameData)
        if (auto* saves = gd->main.saves.get()) saves->AddToPref(Prefs::BalloonsDead, 1);
}

bool Arrow::OnChestTouch(platform::Collider& other) {
    // An unset hook counts as no chest touched.
    return BattleHooks::chestTouched && BattleHooks::chestTouched(other.gameObject());
}

void Arrow::DisableArrow() {
    ArrowDisableOff();
    ArrowEnding();
}

void Arrow::ArrowDisableOff() {
    gameObject().layer = kRestLayer;
    if (platform::Animation* a = animation.get()) a->Play("ArrowGround");
    if (platform::Rigidbody* body = rb.get()) {
        // Saved before the velocity is zeroed; ArrowMirror needs it for the rebound.
        lastVelocity = body->velocity();
        body->SetVelocity(platform::Vector3::Zero());
        body->SetIsKinematic(true);
    }
    if (platform::Collider* c = collider.get()) c->SetEnabled(false);
    SetEnabled(false);
}

void Arrow::ArrowEnding() {
    // Cleared first, so further contacts are ignored by OnTouch while the sounds, pool and
    // listeners run.
    actived = false;
    auto* level = GameManager::CurrentLevel.get();
    const Arrowman* s = sender.get();
    const BastionMans* own = s ? s->GetMans() : nullptr;
    const bool fromPlayer =
        level && own && Keldrath_Game::Gameplay::Bastion::Of(level->Player()) && const_cast<BastionMans*>(own)->GetBastion() == Keldrath_Game::Gameplay::Bastion::Of(level->Player());
    // The shake depends on the shooter: arrows of the player's side use the enemy shake, and
    // arrows of others or without a sender use the player shake.
    CameraShake::Shake(fromPlayer ? enemyShake : playerShake);
    if (auto* removePool = ArrowsRemovePool::Instance.get()) removePool->AddArrow(this);
    Unsubscribe();
    audioManager::PlayFxAudioStatic(manhitted ? hitSound : audioManager::FxType::arrowMiss);
    // Last, because a listener may rearm or destroy the arrow and nothing after it may touch a
    // member.
    OnEnd.Raise(this);
}

void Arrow::ArrowMirror() {
    // The listeners have already been told of the first ending; cleared, they don't hear of the
    // second one after the rebound.
    OnEnd.Clear();
    SetEnabled(true);
    Subscribe();
    actived = true;
    if (platform::Rigidbody* body = rb.get()) body->SetIsKinematic(false);
    if (platform::Collider* c = collider.get()) {
        c->SetEnabled(true);
        c->SetIsTrigger(false);
    }
    platform::Ref<Arrow> self(this);
    platform::DelayOptions options;
    options.link = &gameObject();
    // The arrow shrinks after 2 seconds and is switched off half a second later. The link and the
    // reference cover an arrow destroyed in the meantime.
    world().Delay(
        2,
        [self] {
            if (!self) return;
            platform::Tween::Scale(self->transform(), 0.001f, 0.5f)
                .SetLink(self->gameObject())
                .OnComplete([self] {
                    if (self) self->gameObject().SetActive(false);
                });
        },
        options);
    // Sends the arrow back at half speed: (10, -4, 0) becomes (-5, 2, 0). The body must already be
    // non-kinematic for the velocity to move it.
    if (platform::Rigidbody* body = rb.get()) body->SetVelocity(lastVelocity * -0.5f);
}

void Arrow::Rearm() {
    OnEnd.Clear();
    ParentUnpack();
    // Takes the arrow off the rest layer and back to its side's layer; without a sender or his men
    // the layer stays as it is.
    gameObject().layer = sender && sender->GetMans() ? sender->GetMans()->GetMask() : gameObject().layer;
    SetEnabled(true);
    Subscribe();
    actived = true;
    manhitted = false;
    if (platform::Rigidbody* body = rb.get()) {
        body->SetIsKinematic(false);
        // Unlike ArrowMirror, this leaves the arrow at rest, so the next launch force alone sets
        // its speed.
        body->SetVelocity(platform::Vector3::Zero());
    }
    if (platform::Collider* c = collider.get()) c->SetEnabled(true);
}

void Arrow::Retire() {
    // Read before the arrow is destroyed, while its parent can still be asked for.
    platform::Transform* holder = transform().parent();
    world().Destroy(&gameObject());
    // One child at most means that nothing but this arrow hangs on the holder, so the two can go
    // together.
    if (holder && holder->gameObject().name == HolderName && holder->childCount() <= 1)
        world().Destroy(&holder->gameObject());
}

}  // namespace Keldrath_Game::Gameplay
