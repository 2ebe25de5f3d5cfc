/*
 * Runs one enemy from its setup to its fall. Init holds the bones still and draws lots for the
 * axe, MoveToTarget hands the goal to the agent, and Damage lowers the health until Death takes
 * over. Death turns the bones over to physics, stops the agent and the animator, greys the figure,
 * sheds some gear and then reports through OnDeath.
 */
#include "bonus/crowd/bonus_level3_enemy.h"

#include "bonus/crowd/ground_agent.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Bonus_Level_3 {

void BonusLevel3_Enemy::Ragdoll::EnableRagdoll(bool state, bool addForce, platform::Component& owner) {
    for (auto& rb : rbs)
        if (rb) rb->SetIsKinematic(!state);
    for (auto& c : colls)
        if (c) c->SetEnabled(true);
    // The push and the later freeze both need a first body, so an empty list ends here.
    if (!state || !addForce || rbs.empty() || !rbs.front()) return;
    platform::Rigidbody& first = *rbs.front();
    const float x = first.transform().position().x;
    // The push goes outward along world x: a body at 0.5 gets an impulse of 20 to the right, one
    // at 0.05 gets none.
    if (x < -0.1f) first.AddForce(platform::Vector3::Left() * 20, platform::ForceMode::Impulse);
    if (x > 0.1f) first.AddForce(platform::Vector3::Right() * 20, platform::ForceMode::Impulse);
    // The corpse freezes where it lies.
    const platform::Ref<platform::Component> self(&owner);
    // The delayed call outlives this method, so it captures its own copy of the list and checks
    // each reference again after the 5 s.
    std::vector<platform::Ref<platform::Rigidbody>> bodies = rbs;
    platform::Tween::DelayedCall(5, [self, bodies] {
        if (!self) return;
        for (const auto& rb : bodies)
            if (rb) rb->SetIsKinematic(true);
    }).SetLink(owner.gameObject());
}

void BonusLevel3_Enemy::Wear::DropItem(platform::Component& owner) {
    // This is a layer index, not a bit mask; a negative one leaves the pieces on their layer.
    mask = platform::LayerMask::NameToLayer("NoArrows");
    platform::Random& random = owner.world().random();
    for (auto& item : ragdollItem) {
        platform::Rigidbody* rb = item.get();
        // Pieces that are hidden stay as they are, and about half of the others stay on the body.
        if (!rb || !rb->gameObject().activeInHierarchy() || random.Value() < 0.5f) continue;
        // Detached before physics takes over, so the piece no longer follows the body it came
        // from.
        rb->transform().SetParent(nullptr);
        rb->SetIsKinematic(false);
        if (auto* c = rb->gameObject().GetComponent<platform::Collider>()) c->SetEnabled(true);
        rb->AddForce(platform::Vector3::Up() + random.InsideUnitSphere(), platform::ForceMode::Impulse);
        rb->AddTorque(platform::Vector3::Up() + random.InsideUnitSphere(), platform::ForceMode::Impulse);
        // Out of the aiming ray's way.
        if (mask >= 0) rb->gameObject().layer = mask;
        const platform::Ref<platform::GameObject> piece(&rb->gameObject());
        platform::Tween::DelayedCall(2, [piece] {
            if (!piece) return;
            platform::Tween::Scale(piece->transform(), 0.1f, 0.5f).SetLink(*piece).OnComplete([piece] {
                if (piece) piece->SetActive(false);
            });
        }).SetLink(rb->gameObject());
    }
}

void BonusLevel3_Enemy::AxeInHand::Init(platform::Component& owner) {
    // About three enemies in ten carry the axe.
    const bool armed = owner.world().random().Value() <= 0.3f;
    if (axe) axe->SetActive(armed);
    rigWeight = armed ? 1 : 0;
}

void BonusLevel3_Enemy::MaterialsChanger::ChangeMaterial() {
    if (!grayMaterial) return;
    if (renderer) renderer->SetSharedMaterial(grayMaterial);
    for (auto& part : parts)
        if (part) part->SetSharedMaterial(grayMaterial);
}

void BonusLevel3_Enemy::Init() {
    for (auto& rb : ragdoll.rbs) {
        if (!rb) continue;
        rb->SetIsKinematic(true);
        // A single solver pass per body gives up some joint accuracy to keep a whole crowd of
        // ragdolls cheap.
        rb->SetSolverIterations(1);
        rb->SetSolverVelocityIterations(1);
    }
    for (auto& c : ragdoll.colls)
        if (c) c->SetEnabled(true);
    axe.Init(*this);
}

void BonusLevel3_Enemy::MoveToTarget(const platform::Transform& target) {
    // The random start time keeps the runners from stepping in unison.
    if (animator) animator->Play("SlowRun", 0, world().random().Value());
    if (agent) agent->SetDestination(target.position());
}

void BonusLevel3_Enemy::Damage(int damage) {
    if (isDead) return;
    health -= damage;
    if (health <= 0) Death();
}

bool BonusLevel3_Enemy::IsHeadHit(const platform::GameObject& object) const {
    return ragdoll.head && ragdoll.head.get() == &object;
}

void BonusLevel3_Enemy::Death() {
    if (isDead) return;
    ragdoll.EnableRagdoll(true, true, *this);
    // Left running, the agent would go on moving the fallen enemy and the animator would fight
    // physics over the bones.
    if (agent) agent->SetEnabled(false);
    if (animator) animator->SetEnabled(false);
    materialsChanger.ChangeMaterial();
    wear.DropItem(*this);
    OnDeath.Raise(*this);
    isDead = true;
}

}  // namespace Bonus_Level_3
