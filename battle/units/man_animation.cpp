/*
 * Poses units in the fight and in neutral idling, mostly by blending animator layer weights.
 * ManAnimation::Init subscribes to the game's update, the side's aim and shoot events and the
 * level's turn change; UpdateObject then eases the aim angle and offsets every frame, while
 * coroutines raise or lower whole layers. ManWeapon swaps weapon models when the side's bullet
 * changes and borrows ManAnimation's coroutines for the layers. The neutral idles and the angel
 * wings are separate components with their own start and end. Listener sources are stored on
 * joining, because OnDestroy must remove each id from the object that issued it.
 */
#include "battle/units/man_animation.h"

#include <cmath>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/projectiles/arrow.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "platform/animation/animator.h"
#include "platform/animation/multi_aim_constraint.h"
#include "platform/animation/rig_builder.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/light.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

using Gameplay::Arrowman;
using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {

// A random animator speed so the units do not move in step; at a standstill
// (time scale 0) the speed stays the drawn value instead of dividing by zero.
float UnitSpeed(platform::World& world) {
    // Drawn once per call and not updated later: a draw of 0.9 at time scale 2 gives 0.45, and
    // that stays if the time scale changes afterwards.
    const float r = world.random().Range(0.7f, 1.2f);
    const float scale = world.time().timeScale;
    return scale > 0 ? r / scale : r;
}

}  // namespace

int ManAnimation::BackShoot() {
    static const int id = platform::Animator::StringToHash("BackShoot");
    return id;
}

int ManAnimation::Idle() {
    static const int id = platform::Animator::StringToHash("Idle");
    return id;
}

bool ManAnimation::Dead() const {
    const Arrowman* m = arrowMan.get();
    return m && m->IsDead();
}

// Needs arrowMan and its BastionMans to be in place, otherwise the aim and shoot events are not
// joined. Without a current level it returns early, and playerBastion stays as it was.
void ManAnimation::Init() {
    if (auto* gm = GameManager::Instance.get()) {
        updateSource_ = gm;
        updateListener_ = gm->OnUpdate.Add(this, &ManAnimation::UpdateObject);
    }
    platform::Animator* a = animator.get();
    if (a) {
        a->SetInteger(Idle(), world().random().Range(0, 2));
        a->SetBool(BackShoot(), isBackShoot);
        a->speed = UnitSpeed(world());
    }
    if (Arrowman* m = arrowMan.get())
        if (Gameplay::BastionMans* mans = m->GetMans()) {
            mansSource_ = mans;
            // Two listeners on one event, each with its own id: one puts the shield on the back,
            // the other raises the aiming layer.
            aimListener1_ = mans->OnStartAim.Add(this, &ManAnimation::BackShied);
            aimListener2_ = mans->OnStartAim.Add(this, &ManAnimation::StartAim);
            endListener_ = mans->OnShootEnd.Add(this, &ManAnimation::HandShied);
            shootListener_ = mans->OnShoot.Add(this, &ManAnimation::StartShoot);
        }
    manWeapon = GetComponent<ManWeapon>();
    if (isBackShoot && a) {
        a->Play("BackShoot", 1);
        a->Play("BackIdle", 0);
        a->Play("BackShoot", 4);
    }
    if (!haveShield) shield = nullptr;
    auto* level = GameManager::CurrentLevel.get();
    if (!level) return;
    // Only a unit that has its shield at this point follows the turn changes; SetShield(true)
    // later sets just the flag.
    if (haveShield) {
        levelSource_ = level;
        turnListener_ = level->OnChangeTurn.Add([this] { SetShield(); });
    }
    playerBastion = dynamic_cast<Gameplay::Player_Bastion*>(Keldrath_Game::Gameplay::Bastion::Of(level->Player()));
}

void ManAnimation::OnDestroy() {
    // The source is stored as a plain Component, so it is cast back to reach its event; an empty
    // ref gives null and the removal is skipped.
    if (auto* gm = dynamic_cast<GameManager*>(updateSource_.get())) gm->OnUpdate.Remove(updateListener_);
    if (Gameplay::BastionMans* mans = mansSource_.get()) {
        mans->OnStartAim.Remove(aimListener1_);
        mans->OnStartAim.Remove(aimListener2_);
        mans->OnShootEnd.Remove(endListener_);
        mans->OnShoot.Remove(shootListener_);
    }
    if (auto* level = dynamic_cast<LevelManager*>(levelSource_.get())) level->OnChangeTurn.Remove(turnListener_);
}

void ManAnimation::UpdateObject() {
    Arrowman* m = arrowMan.get();
    // A dead unit, or one that cannot shoot, keeps its last angle, offsets and layer weights, as
    // nothing below runs.
    if (!m || m->IsDead() || !m->CanShoot()) return;
    const float dt = world().time().deltaTime;
    Gameplay::BastionMans* mans = m->GetMans();
    Gameplay::Bastion* bastion = mans ? mans->GetBastion() : nullptr;
    // Comes first so that GetCurrentAngle and NormalShooting can use the stored side flags instead
    // of casting every frame.
    if (bastion) KnowSide(*bastion);
    if (isAnimValue && bastion) {
        const float target = GetCurrentAngle(*bastion);
        platform::Vector3 v = offcetVector;
        if (invertIKOnBomb && manWeapon && manWeapon->Selector() && manWeapon->Selector()->GetBullet() == 1) v = -v;
        // The target is limited to -80..60 before easing. With angle 30, target 90 and dt 0.02 the
        // target becomes 60 and a tenth of the gap is closed, giving 33. Clamp01 keeps a long
        // frame from overshooting: from 0.2 s on, the step lands on the target.
        angle += (platform::Mathf::Clamp(target, -80.0f, 60.0f) - angle) * platform::Mathf::Clamp01(5 * dt);
        offcetAngleTime = offcetAngleTime + (offcetAngle - offcetAngleTime) * platform::Mathf::Clamp01(2 * dt);
        offcetVectorTime = offcetVectorTime + (v - offcetVectorTime) * platform::Mathf::Clamp01(2 * dt);
        if (!isBackShoot) NormalShooting(*bastion);
    } else {
        BackToZeroAngle();
    }
    UpdateIK();
}

void ManAnimation::KnowSide(Gameplay::Bastion& bastion) {
    if (side_.get() == &bastion && sideSeen_ == &bastion) return;
    side_ = &bastion;
    sideSeen_ = &bastion;
    sidePlayer_ = dynamic_cast<Gameplay::Player_Bastion*>(&bastion) != nullptr;
    sideEnemy_ = dynamic_cast<Gameplay::Enemy_Bastion*>(&bastion) != nullptr;
}

// Gives the raw target in degrees; the caller limits and smooths it. For the player's side with
// the camera in another mode it returns the present angle, so the pose holds still.
float ManAnimation::GetCurrentAngle(Gameplay::Bastion& bastion) const {
    auto* player = side_.get() == &bastion ? (sidePlayer_ ? static_cast<Gameplay::Player_Bastion*>(&bastion) : nullptr)
                                           : dynamic_cast<Gameplay::Player_Bastion*>(&bastion);
    // Measured from the y axis and then turned by 90: force (1, 0) gives 0, (1, 1) gives -45, and
    // (0, 1) gives -90, which the caller limits to -80.
    if (!player) return std::atan2(bastion.currentForce.x, bastion.currentForce.y) * platform::Mathf::Rad2Deg - 90;
    auto* camera = CameraFollow::Instance.get();
    if (camera && camera->GetMode() == CameraFollow::CameraMode::Player) return player->GetAngle();
    return angle;
}

// Sets the weight of layer 6 for units that do not shoot from the back. Bullet 1 fades the layer
// out; for other bullets the weight is one minus the pull, so a GetForce of 0.25 gives 0.75, and a
// missing playerBastion counts as no pull.
void ManAnimation::NormalShooting(Gameplay::Bastion& bastion) {
    if (!selector) selector = bastion.GetComponent<BulletSelector>();
    platform::Animator* a = animator.get();
    const float dt = world().time().deltaTime;
    const bool bomb = selector && selector->GetBullet() == 1;
    if (!bomb) {
        auto* camera = CameraFollow::Instance.get();
        const bool followsArrow = camera && camera->GetMode() == CameraFollow::CameraMode::Arrow;
        const bool enemySide = side_.get() == &bastion ? sideEnemy_ : dynamic_cast<Gameplay::Enemy_Bastion*>(&bastion) != nullptr;
        if (enemySide || !followsArrow) {
            const float pull = playerBastion ? playerBastion->GetForce() : 0;
            if (!isCantAim && a) a->SetLayerWeight(6, 1 - pull);
        } else {
            // While the camera follows an arrow, a player-side unit repeats the pull by itself:
            // the value climbs from 0 to 1 in half a second of game time and starts over, so the
            // layer weight sinks from 1 to 0 each round.
            shootAnimationWeight += 2 * dt;
            if (shootAnimationWeight >= 1) shootAnimationWeight = 0;
            if (!isCantAim && a) a->SetLayerWeight(6, 1 - shootAnimationWeight);
        }
        return;
    }
    if (!isCantAim && a) a->SetLayerWeight(6, a->GetLayerWeight(6) * (1 - platform::Mathf::Clamp01(5 * dt)));
}

// Runs while the unit is not aiming or has no bastion, at the same rates as the aiming branch: 5
// for the angle and layer 6, 2 for the offsets.
void ManAnimation::BackToZeroAngle() {
    const float dt = world().time().deltaTime;
    angle += (0 - angle) * platform::Mathf::Clamp01(5 * dt);
    offcetAngleTime = offcetAngleTime * (1 - platform::Mathf::Clamp01(2 * dt));
    offcetVectorTime = offcetVectorTime * (1 - platform::Mathf::Clamp01(2 * dt));
    if (platform::Animator* a = animator.get(); a && !isCantAim)
        a->SetLayerWeight(6, a->GetLayerWeight(6) * (1 - platform::Mathf::Clamp01(5 * dt)));
}

void ManAnimation::UpdateIK() {
    // The eased vector is the axis and the angle its length: with (0, 1, 0) fully eased in and
    // angle 30 the constraint gets (0, 30, 0) plus the eased fixed offset.
    if (platform::MultiAimConstraint* ik = IKConstraint.get()) ik->offset = offcetVectorTime * angle + offcetAngleTime;
}

void ManAnimation::StartAim() {
    isAnimValue = true;
    if (!Dead()) StartCoroutine(OnStartAim(1));
}

void ManAnimation::SetAim(bool state) {
    // The flag only chooses between following the aim and easing back to zero in UpdateObject;
    // layer 1 is lowered for either value.
    isAnimValue = state;
    if (!Dead()) StartCoroutine(OnShoot(1, backAnimSpeed, 0));
}

// Raises a layer to full weight in about a third of a second. It counts from 0, not from the
// layer's present weight, so a layer that is already up drops first. At dt 0.02 the count grows by
// 0.06 and passes 1 on the 17th step, hence the clamp on writing.
platform::Routine ManAnimation::OnStartAim(int id) {
    if (Dead()) co_return;
    float weight = 0;
    while (true) {
        platform::Animator* a = animator.get();
        if (!a) co_return;
        weight += 3 * world().time().deltaTime;
        a->SetLayerWeight(id, platform::Mathf::Clamp01(weight));
        if (weight >= 1) break;
        co_await platform::NextFrame();
    }
    co_await platform::NextFrame();
}

platform::Routine ManAnimation::OnShoot(int id, float speed, float delay) {
    // At a standstill (speed or time scale 0) the layer would never come down
    // and the routine would wait for ever: drop it at once.
    if (speed <= 0 || world().time().timeScale <= 0) {
        if (platform::Animator* a = animator.get()) a->SetLayerWeight(id, 0);
        co_return;
    }
    co_await platform::WaitSeconds(delay + 0.2f);
    platform::Animator* a = animator.get();
    if (!a) co_return;
    // Read after the wait, so the fade starts from whatever weight the layer has by then.
    float weight = a->GetLayerWeight(id);
    while (weight > 0) {
        if (!(a = animator.get())) co_return;
        const float step = speed * world().time().deltaTime;
        // If time stops during the fade the step is 0; the weight then goes straight to 0 and the
        // loop ends.
        weight = step > 0 ? weight - step : 0;
        a->SetLayerWeight(id, platform::Mathf::Clamp01(weight));
        if (weight > 0) co_await platform::NextFrame();
    }
}

void ManAnimation::MoveShield(const ShieldPos& to) {
    platform::GameObject* s = shield.get();
    if (!s) return;
    platform::Transform& t = s->transform();
    // The new parent is set before the tweens start, because their targets are local to it.
    t.SetParent(to.parent.get(), true);
    platform::Tween::LocalMove(t, to.localPos, 0.2f).SetLink(*s);
    platform::Tween::LocalRotate(t, to.localRot, 0.2f, platform::RotateMode::Fast).SetLink(*s);
}

void ManAnimation::BackShied() {
    platform::GameObject* s = shield.get();
    if (!s || Dead()) return;
    // A shield without a parent no longer belongs to the unit: its tweens are stopped and the ref
    // is dropped, so later calls leave it alone.
    if (!s->transform().parent()) {
        platform::Tween::Kill(&s->transform());
        shield = nullptr;
        return;
    }
    if (shootWithShied && haveShield) MoveShield(inSpine);
}

void ManAnimation::HandShied() {
    const Arrowman* m = arrowMan.get();
    if (!shield || !shootWithShied || Dead() || !haveShield) return;
    // A frozen unit leaves the shield where it is when the shooting ends.
    if (m && m->HaveEffect(Arrowman::Effects::Freezed)) return;
    MoveShield(inHand);
}

void ManAnimation::RemoveTweenShield() {
    if (platform::GameObject* s = shield.get()) platform::Tween::Kill(&s->transform());
}

void ManAnimation::SetShield(bool state) {
    haveShield = state;
    if (state) return;
    // Losing the shield stops its movement first. The model itself stays visible here;
    // DisableShield is what hides it.
    RemoveTweenShield();
    if (!isBackShoot && !Dead()) {
        StartCoroutine(OnShoot(3, 3, 0));
        if (Arrowman* m = arrowMan.get()) m->DamageAnim();
    }
}

void ManAnimation::SetShield() {
    if (!gameObject().activeInHierarchy()) return;
    Arrowman* m = arrowMan.get();
    auto* level = GameManager::CurrentLevel.get();
    bool ownTurn = false;
    if (level && m && m->GetMans()) {
        Gameplay::Bastion* side = m->GetMans()->GetBastion();
        // It is the unit's own turn when the side to move is the bastion it stands in. The shield
        // layer goes up only outside that turn, so on the enemy's turn the player's living,
        // unfrozen shield bearers raise it. Without a level no turn counts as own.
        ownTurn = (level->turn == LevelManager::Turn::Player && side == Keldrath_Game::Gameplay::Bastion::Of(level->Player())) ||
                  (level->turn == LevelManager::Turn::Enemy && side == Keldrath_Game::Gameplay::Bastion::Of(level->Enemy()));
    }
    const bool frozen = m && m->HaveEffect(Arrowman::Effects::Freezed);
    if (haveShield && !Dead() && !frozen && !ownTurn)
        StartCoroutine(OnStartAim(3));
    else
        StartCoroutine(OnShoot(3, 3, 0));
}

void ManAnimation::Shoot() {
    Arrowman* m = arrowMan.get();
    if (!m || !m->GetMans()) return;
    auto* level = GameManager::CurrentLevel.get();
    Gameplay::Bastion* player = level ? Keldrath_Game::Gameplay::Bastion::Of(level->Player()) : nullptr;
    // The second argument is the player's BastionMans whichever side the unit is on, or null when
    // there is no level or player bastion.
    m->GetMans()->ThrowCustom(m, player ? player->GetMans() : nullptr);
}

void ManAnimation::DisableShield() {
    if (platform::GameObject* s = shield.get()) s->SetActive(false);
}

void ManAnimation::SetConstraint() {
    if (auto* rig = GetComponent<platform::RigBuilder>()) rig->SetEnabled(true);
}

// ---- ManWeapon ----

void ManWeapon::Init() {
    Arrowman* m = man.get();
    Gameplay::BastionMans* mans = m ? m->GetMans() : nullptr;
    if (!mans) return;
    mansSource_ = mans;
    throwListener_ = mans->OnThrowBullet.Add(this, &ManWeapon::ChangeBulletSize);
    // Taken from the side's object, so the units of one side follow the same selected bullet.
    selector = mans->GetComponent<BulletSelector>();
    if (BulletSelector* s = selector.get()) changeListener_ = s->OnChangeBullet.Add(this, &ManWeapon::UpdateWeapon);
}

void ManWeapon::OnDestroy() {
    if (Gameplay::BastionMans* mans = mansSource_.get()) mans->OnThrowBullet.Remove(throwListener_);
    if (BulletSelector* s = selector.get()) s->OnChangeBullet.Remove(changeListener_);
}

void ManWeapon::ChangeBulletSize(Gameplay::Arrow* bullet, int id) {
    Arrowman* m = man.get();
    const Gameplay::ArrowmanData* d = m ? m->GetData() : nullptr;
    // The event comes for throws of the whole side, so CompareSender picks out this unit's own
    // bullet.
    if (id != 1 || !bullet || !d || d->bombsCount <= 0 || !bullet->CompareSender(m)) return;
    platform::Transform& t = bullet->transform();
    // Divides the scale the bullet already has: by 2 up to level 3, by 1.3 for levels 4 to 6, and
    // not at all above. A scale of 1.3 becomes 1 at level 5.
    if (d->level <= 3)
        t.SetLocalScale(t.localScale() / 2.0f);
    else if (d->level <= 6)
        t.SetLocalScale(t.localScale() / 1.3f);
}

// Null only when the list is empty; an id out of range is logged and falls back to entry 0. The
// pointer leads into the vector, so it must not be kept across changes to it.
const WeaponVisuals* ManWeapon::Visuals(int id) const {
    if (weapons.empty()) return nullptr;
    if (id < 0 || static_cast<std::size_t>(id) >= weapons.size()) {
        Print::LogError("No weapon visuals for bullet " + std::to_string(id) + ", using the first");
        id = 0;
    }
    return &weapons[static_cast<std::size_t>(id)];
}

void ManWeapon::UpdateWeapon() {
    Arrowman* m = man.get();
    BulletSelector* s = selector.get();
    if (!m || m->IsDead() || !s) return;
    int index = s->GetBullet();
    const Gameplay::ArrowmanData* d = m->GetData();
    // A bombsCount of -1 makes the unit show entry 0 while its side has bullet 1 selected. If the
    // side came from bullet 0, that entry is already showing and nothing needs to change.
    if (index == 1 && d && d->bombsCount == -1) {
        if (s->GetBulletOld() == 0) return;
        index = 0;
    }
    const WeaponVisuals* next = Visuals(index);
    const WeaponVisuals* old = Visuals(s->GetBulletOld());
    if (!next || !old) return;
    ManAnimation* anim = animator.get();
    if (!(anim && anim->isBackShoot)) m->PlayAnim(next->layer, next->animation);
    if (index == 1 && anim) anim->BackShied();
    if (anim) {
        anim->StartCoroutine(anim->OnShoot(old->layer, 3, 0));
        anim->StartCoroutine(anim->OnStartAim(next->layer));
    }
    // Hidden before the next is shown: when both entries share one model it ends up visible, which
    // the reverse order would undo.
    if (platform::GameObject* w = old->weapon.get()) w->SetActive(false);
    if (platform::GameObject* w = next->weapon.get()) w->SetActive(true);
}

}  // namespace Keldrath_Game

namespace Keldrath_Game::Gameplay {

int NeutralManAnimations::NeutralIdle() {
    static const int id = platform::Animator::StringToHash("NeutralIdle");
    return id;
}

int NeutralManAnimations::NeutralTrigger() {
    static const int id = platform::Animator::StringToHash("NeutralTrigger");
    return id;
}

void NeutralManAnimations::AnimatedObject::Init() {
    platform::Transform* t = item.get();
    if (!t) return;
    // The resting pose must be saved before the target pose overwrites it, since Back tweens to
    // these values. A second Init would save the target pose instead.
    startRotation = t->localEulerAngles();
    startPosition = t->localPosition();
    t->SetLocalEulerAngles(targetRotation);
    t->SetLocalPosition(targetPosition);
}

void NeutralManAnimations::AnimatedObject::Back() {
    platform::Transform* t = item.get();
    if (!t) return;
    platform::Tween::LocalRotate(*t, startRotation, 0.2f);
    platform::Tween::LocalMove(*t, startPosition, 0.2f);
}

void NeutralManAnimations::Start() {
    // With None nothing is posed and no listener is joined.
    if (anim == Anims::None) return;
    if (auto* m = GetComponent<Arrowman>()) animator = m->animator;
    if (platform::Animator* a = animator.get()) {
        a->SetLayerWeight(7, 1);
        // Set before the trigger, so the chosen activity is already in place when the trigger
        // fires; Talk2, for example, sends 2.
        a->SetInteger(NeutralIdle(), static_cast<int>(anim));
        a->SetTrigger(NeutralTrigger());
        a->speed = UnitSpeed(world());
    }
    startRot = transform().localEulerAngles();
    transform().SetLocalEulerAngles(rotation);
    for (AnimatedObject& o : additional) o.Init();
    if (auto* enemy = gameObject().GetComponentInParent<Enemy_Bastion>(true)) {
        natureSource_ = enemy;
        natureListener_ = enemy->OnChangeNatural.Add(this, &NeutralManAnimations::OffAnimations);
    }
}

void NeutralManAnimations::OnDestroy() {
    if (Enemy_Bastion* enemy = natureSource_.get()) enemy->OnChangeNatural.Remove(natureListener_);
}

void NeutralManAnimations::OffAnimations() {
    // Only the layer and the poses are undone; the animator keeps the random speed drawn in Start.
    if (platform::Animator* a = animator.get()) a->SetLayerWeight(7, 0);
    platform::Tween::LocalRotate(transform(), startRot, 0.2f).SetLink(gameObject());
    for (AnimatedObject& o : additional) o.Back();
}

}  // namespace Keldrath_Game::Gameplay

void AngelWingsSetter::Init(Keldrath_Game::Gameplay::Arrowman* man) {
    if (!man) return;
    auto* bones = man->GetComponent<BonesData>();
    platform::Transform& t = transform();
    t.SetParent(&man->transform(), false);
    t.SetLocalScale(platform::Vector3::One());
    t.SetLocalPosition(platform::Vector3::Zero());
    t.SetLocalRotation(platform::Quaternion::Identity());
    if (bones) {
        if (platform::Transform* n = nimb.get()) {
            // On the bones the halo and wings follow the animated body, but they leave the
            // setter's hierarchy, so Fade has to destroy them itself. Without BonesData they stay
            // under the setter.
            n->SetParent(bones->Head(), false);
            n->SetLocalPosition({-0.5f, 0, 0});
            n->SetLocalEulerAngles({0, -90, 0});
        }
        if (platform::Transform* w = wings.get()) {
            w->SetParent(bones->MidSpine(), false);
            w->SetLocalPosition(platform::Vector3::Zero());
            w->SetLocalEulerAngles({0, -90, 0});
        }
    }
    StartCoroutine(Fade());
}

platform::Routine AngelWingsSetter::Fade() {
    co_await platform::WaitSeconds(5);
    if (platform::Transform* w = wings.get()) platform::Tween::Scale(*w, 0.0f, 1).SetLink(gameObject());
    if (platform::Transform* n = nimb.get()) platform::Tween::Scale(*n, 0.0f, 1).SetLink(gameObject());
    if (platform::GameObject* p = particles.get()) platform::Tween::Scale(p->transform(), 0.0f, 1).SetLink(gameObject());
    if (platform::Light* l = light.get()) {
        // The lambdas hold a Ref instead of the raw pointer, so a light destroyed during the tween
        // reads as 0 and is not written.
        platform::Ref<platform::Light> ref(l);
        platform::Tween::To([ref] { return ref ? ref->intensity : 0.0f; },
                            [ref](float v) {
                                if (ref) ref->intensity = v;
                            },
                            0.0f, 1)
            .SetLink(gameObject());
    }
    // The shrinking takes one second, so it is over before the objects are destroyed, about seven
    // seconds after Init.
    co_await platform::WaitSeconds(2);
    // The wings and the halo sit on the unit's bones now: they go with the setter.
    for (platform::Transform* part : {wings.get(), nimb.get()})
        if (part && !part->IsChildOf(transform())) world().Destroy(&part->gameObject());
    world().Destroy(&gameObject());
}
