/*
 * Runs one unit's life in battle: set-up, throwing, effects, death, revival and animator layers.
 * Init finds the bastion list, ragdoll and colour data that the later methods skip when absent.
 * Deaths go through the overload that takes a force, whether a caller asks for it, the floor gives
 * way in LateUpdate or a moving mass hits the trigger; it charges a hit to ArrowmanData, then
 * releases the ragdoll and leaves the bastion list. Fades and layer changes are coroutines on this
 * one component, so stopping them stops them together.
 */
#include "battle/units/arrowman.h"

#include <algorithm>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/effects/massive_object.h"
#include "battle/projectiles/arrow.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/bastion/arrowmans_group.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/man_animation.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "battle/units/colors_data.h"

namespace Keldrath_Game::Gameplay {

int Arrowman::WeaponID() {
    static const int id = platform::Animator::StringToHash("WeaponID");
    return id;
}

int Arrowman::Tutorial() {
    static const int id = platform::Animator::StringToHash("Tutorial");
    return id;
}

void Arrowman::Awake() {
    if (!data) data = GetComponent<ArrowmanData>();
}

bool Arrowman::CanShoot() const { return !HaveEffect(Effects::Freezed) && !HaveEffect(Effects::Sheep); }

float Arrowman::Health() const {
    const ArrowmanData* d = data.get();
    return d ? d->health : 0;
}

int Arrowman::GetBullets() const {
    const BulletSelector* s = bullets.get();
    return s ? s->GetBullet() : 0;
}

void Arrowman::Init() {
    if (inited) return;
    materialPropertyBlock = {};
    if (!data) data = GetComponent<ArrowmanData>();
    // The list and the selector are searched for through the parents, so the unit has to hang
    // under its side before Init runs. A later move to another parent is not picked up, because
    // inited makes the next call return at once.
    mans = gameObject().GetComponentInParent<BastionMans>(true);
    ragdollHelper = GetComponent<RagdollHelper>();
    bullets = gameObject().GetComponentInParent<BulletSelector>(true);
    manAnimations = gameObject().GetComponentInChildren<ManAnimation>(true);
    colorsData = GetComponent<ColorsData>();
    SetWeaponID();
    SetTutorial(false);
    OnInit.Raise();
    inited = true;
}

// Returns null when the unit has no data, there is no pool or the pool hands out nothing, so
// callers have to check the result.
Arrow* Arrowman::ThrowArrow(platform::Vector2 force, platform::Transform* target, bool isEnemy, int weaponID) {
    ArrowmanData* d = data.get();
    if (!d) return nullptr;
    if (weaponID == 1 && d->bombsCount == -1) weaponID = 0;
    ArrowsPool* pool = ArrowsPool::Instance.get();
    if (!pool) return nullptr;
    Arrow* arrow = pool->GetArrow(weaponID, d->standardWeapon);
    if (!arrow) return nullptr;
    if (BastionMans* m = mans.get()) arrow->gameObject().layer = m->GetMask();
    // With the unit at (4, 1, 0) and an offset of (0.5, 0, 0) the projectile starts at (4.5, 3,
    // 0). Layer, position and target depth are all set before the arrow's own Init.
    arrow->transform().SetPosition(transform().position() + platform::Vector3{0, 2, 0} + arrowOffcet);
    if (target) arrow->SetTargetZ(target->position().z);
    arrow->Init(force, this, isEnemy);
    return arrow;
}

void Arrowman::Death() {
    if (death) return;
    // This push applies only while no game data is loaded.
    platform::Vector3 push{30, -30, 0};
    if (const auto& gd = Template::Managers::GameManager::GameData) push = gd->enventDeathForce;
    Death({push.x, push.y});
}

void Arrowman::Death(platform::Vector2 deathForce) {
    ArrowmanData* d = data.get();
    if (death || !d) return;
    const platform::Ref<Arrowman> self(this);
    // death is still false here, because TakeDamage ignores a unit that is already dead. Its
    // result is not used: the unit goes on to die whatever health the hit leaves.
    d->TakeDamage(100, true);
    // Damage and death listeners run inside TakeDamage and may destroy this unit or finish its
    // death themselves, so both are checked before going on.
    if (!self || death) return;
    RagdollHelper* ragdoll = ragdollHelper.get();
    if (ragdoll) ragdoll->SetRagdolled(true);
    platform::Random& random = world().random();
    if (ragdoll)
        for (RagdollHelperBase::BodyPart& part : ragdoll->parts) {
            // The factor lies between 0.8 and 1.8, so with the final 3 a push of 30 becomes an
            // impulse of 72 to 162 per part. Both random draws come before the body check, so a
            // part without a body uses up as many numbers as one with it.
            const float a = random.Value() + 0.8f;
            const platform::Vector3 torque = random.InsideUnitSphere() * 5.0f;
            if (platform::Rigidbody* rb = part.rb.get()) {
                rb->AddForce({deathForce.x * a * 3, deathForce.y * a * 3, 0}, platform::ForceMode::Impulse);
                rb->AddTorque(torque, platform::ForceMode::Impulse);
            }
        }
    if (ManAnimation* anim = manAnimations.get()) anim->RemoveTweenShield();
    // Usually TakeDamage has greyed the unit already and colorChanged turns this into a no-op; it
    // matters when the hit was ignored, as in god mode.
    ChangeColor(true);
    // Set before RemoveMan and OnAfterDeath, so that whatever they call sees IsDead() as true.
    death = true;
    if (BastionMans* m = mans.get()) m->RemoveMan(this);
    if (self) OnAfterDeath.Raise();
}

// Only the death flag, colour, list entry, health and aim are restored here. The data's
// addedKilled stays set, so a later death of the same unit is not counted as another kill.
void Arrowman::Revive() {
    death = false;
    ChangeColor(false);
    if (BastionMans* m = mans.get()) m->AddMan(this);
    if (ArrowmanData* d = data.get()) d->health = d->startHealth;
    if (ManAnimation* anim = manAnimations.get()) anim->SetAim(false);
}

bool Arrowman::IsCanAddEffect(Effects effect) const {
    return std::find(resist.begin(), resist.end(), effect) == resist.end();
}

bool Arrowman::HaveEffect(Effects effect) const {
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

bool Arrowman::AddEffect(Effects effect) {
    if (HaveEffect(effect) || !IsCanAddEffect(effect)) return false;
    effects.push_back(effect);
    return true;
}

void Arrowman::RemoveEffect(Effects effect) { std::erase(effects, effect); }

void Arrowman::ChangeColor(bool toGray) {
    if (!isCanChangeColor) return;
    // Only greying is guarded against repeats; a call with false starts the fade back even if the
    // unit was never grey.
    if (toGray && colorChanged) return;
    colorChanged = toGray;
    ColorsData* colors = colorsData.get();
    if (!colors) return;
    for (const ColorsData::RenderData& entry : colors->rendererData) {
        for (std::size_t i = 0; i < entry.materials.size(); ++i) {
            platform::Color target{0.5f, 0.5f, 0.5f, 1};
            // The fade writes property blocks and leaves the materials alone, so the original
            // colour can still be read from them; an empty slot falls back to white.
            if (!toGray) target = entry.materials[i] ? entry.materials[i]->color() : platform::Color{1, 1, 1, 1};
            StartCoroutine(ColorFade(entry.renderer, target));
        }
    }
}

void Arrowman::SetColorsMaterial(const std::shared_ptr<platform::Material>& material) {
    ColorsData* colors = colorsData.get();
    if (!colors) return;
    for (const ColorsData::RenderData& entry : colors->rendererData) {
        platform::Renderer* r = entry.renderer.get();
        if (!r) continue;
        if (material)
            r->SetSharedMaterials(std::vector<std::shared_ptr<platform::Material>>(std::max<std::size_t>(1, r->sharedMaterials().size()), material));
        else
            r->SetSharedMaterials(entry.materials);
    }
}

platform::Routine Arrowman::ColorFade(platform::Ref<platform::Renderer> renderer, platform::Color target) {
    co_await platform::NextFrame();
    if (!isCanChangeColor) co_return;
    platform::Color color{1, 1, 1, 1};
    if (platform::Renderer* r = renderer.get()) {
        // The block is one scratch object shared by the unit's running fades. It is read from the
        // renderer again before each write, with no wait in between, so fades on different
        // renderers do not mix their values.
        r->GetPropertyBlock(materialPropertyBlock);
        if (r->HasPropertyBlock())
            color = materialPropertyBlock.GetColor("_Color");
        else if (auto m = r->sharedMaterial())
            color = m->color();
    }
    float elapsed = 0;
    while (elapsed <= 2) {
        const float dt = world().time().deltaTime;
        if (platform::Renderer* r = renderer.get()) {
            // Each frame covers a share of the remaining distance: at 0.02 s the share is 0.04, so
            // a channel going from 1 to 0.5 is first written as 0.98. The clamp keeps a long frame
            // from overshooting.
            const float k = platform::Mathf::Clamp01(2 * dt);
            color = color + (target - color) * k;
            r->GetPropertyBlock(materialPropertyBlock);
            materialPropertyBlock.SetColor("_Color", color);
            r->SetPropertyBlock(materialPropertyBlock);
        }
        elapsed += dt;
        co_await platform::NextFrame();
    }
    // The steps above only approach the target, so the exact colour is written once at the end.
    if (platform::Renderer* r = renderer.get()) {
        r->GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetColor("_Color", target);
        r->SetPropertyBlock(materialPropertyBlock);
    }
}

void Arrowman::SetWeaponID() {
    if (platform::Animator* a = animator.get()) a->SetInteger(WeaponID(), static_cast<int>(animations));
}

void Arrowman::SetTutorial(bool on) {
    if (platform::Animator* a = animator.get()) a->SetBool(Tutorial(), on);
}

void Arrowman::DamageAnim() {
    if (platform::Animator* a = animator.get()) {
        a->Play("Hit", 0);
        a->Play("Hit", 4);
    }
}

void Arrowman::PlayAnim(int layer, std::string_view name) {
    if (platform::Animator* a = animator.get()) a->Play(name, layer);
}

void Arrowman::StartTransition(int layer) {
    // Ends an opposite transition that would pull the same layer the other way. It also ends every
    // other coroutine of this component, colour fades and the landing included.
    StopAllCoroutines();
    StartCoroutine(RaiseLayer(layer));
}

void Arrowman::StopTransition(int layer) {
    StopAllCoroutines();
    StartCoroutine(LowerLayer(layer));
}

platform::Routine Arrowman::RaiseLayer(int layer) {
    while (platform::Animator* a = animator.get()) {
        float w = a->GetLayerWeight(layer);
        if (w >= 1) break;
        a->SetLayerWeight(layer, w + 5 * world().time().deltaTime);
        co_await platform::NextFrame();
    }
}

platform::Routine Arrowman::LowerLayer(int layer) {
    while (platform::Animator* a = animator.get()) {
        float w = a->GetLayerWeight(layer);
        if (w <= 0) break;
        // Two units of weight per second: a full layer is down in about half a second, while
        // RaiseLayer needs about a fifth.
        const float step = 2 * world().time().deltaTime;
        // At a standstill (time scale 0) a lowering would never end: finish it.
        a->SetLayerWeight(layer, step > 0 ? std::max(0.0f, w - step) : 0.0f);
        co_await platform::NextFrame();
    }
}

void Arrowman::Fall() {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(FallRoutine());
}

platform::Routine Arrowman::FallRoutine() {
    PlayAnim(2, "Land");
    co_await platform::WaitSeconds(0.8f);
    // The landing pose is held for 0.8 s first; then its layer is blended out by the same routine
    // that StopTransition uses.
    co_await LowerLayer(2);
}

void Arrowman::SetAimOff() {
    if (ManAnimation* anim = manAnimations.get()) anim->SetAim(false);
}

void Arrowman::GetFloor() {
    if (floorRadius == 0) return;
    // The buffer holds ten hits, so no more than that are looked at, and triggers are ignored.
    const int n = platform::Physics::SphereCastNonAlloc(transform().position(), floorRadius, platform::Vector3::Down(),
                                                        hits, floorRadius, platform::Physics::kAllLayers,
                                                        platform::QueryTriggerInteraction::Ignore);
    RagdollHelper* ragdoll = ragdollHelper.get();
    for (int i = 0; i < n; ++i) {
        platform::Collider* c = hits[static_cast<std::size_t>(i)].collider;
        platform::Rigidbody* rb = c ? c->attachedRigidbody() : nullptr;
        // The unit's own ragdoll bodies lie within the probe and must not count as its floor.
        // Among the rest the last hit in the buffer wins, and with no match the earlier floor
        // stays.
        if (!rb || (ragdoll && ragdoll->Contains(rb))) continue;
        floor = rb;
    }
}

void Arrowman::LateUpdate() {
    if (!floor) return;
    platform::Rigidbody* f = floor.get();
    // A floor holds only while it is kinematic and active; once it is released to physics or
    // hidden, the unit falls with it.
    if (f->isKinematic() && f->gameObject().activeInHierarchy()) return;
    floor = nullptr;
    // Disabled before dying, so that LateUpdate does not run again for this fall.
    SetEnabled(false);
    Death({0, -1});
}

void Arrowman::OnTriggerEnter(platform::Collider& other) {
    if (!inited || death) return;
    BastionMans* m = mans.get();
    // Only units on the enemy's side are crushed this way.
    if (!m || !dynamic_cast<Enemy_Bastion*>(m->GetBastion())) return;
    if (!other.gameObject().GetComponent<MassiveObject>()) return;
    platform::Rigidbody* rb = other.attachedRigidbody();
    if (!rb) rb = other.gameObject().GetComponent<platform::Rigidbody>();
    // A massive object with no vertical speed does no harm; any movement up or down kills.
    if (rb && rb->velocity().y != 0) Death({0, -1});
}

}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::Gameplay {

void Arrowman::SetGroup(::Gameplay::ArrowmansGroup* g) { group = g; }

}  // namespace Keldrath_Game::Gameplay
