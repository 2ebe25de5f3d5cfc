/*
 * Applies one blast to a side's units and, when that side is the enemy, to its buildings. Both
 * Explosion overloads lead to Explode, which picks the side through GetMans and its damage figures
 * through DataFor, then runs MansExplosion before Buildings. Buildings sets soundPlayed when it
 * has played a material sound, and Explode reads that flag to decide on its own sound.
 */
#include "weapons/bomb/bomb_explosion.h"

#include <algorithm>
#include <cmath>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/objects/destroyable.h"
#include "battle/projectiles/arrow.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "weapons/bomb/bomb_ignore.h"
#include "weapons/magic/magic_chest.h"

namespace Keldrath_Game::Bomb {

namespace {

using Gameplay::Arrowman;
using Gameplay::BastionMans;

// False when either side is missing, so DataFor then falls back to the player's figures.
bool IsEnemySide(const BastionMans* mans) {
    const Gameplay::Bastion* enemy = Gameplay::Bastion::EnemySide();
    return mans && enemy && const_cast<BastionMans*>(mans)->GetBastion() == enemy;
}

}  // namespace

void BombExplosion::Awake() {
    explosionLayerMask = platform::LayerMask::GetMask({"Default", "AllArrows", "Enemie"});
    arrowmansDeaths_.reserve(20);
}

BastionMans* BombExplosion::GetMans() const {
    Gameplay::Arrow* own = arrow.get();
    // A blast with no arrow behind it has no side of its own, so it hits the enemy, as
    // damageOnlyEnemy does.
    if (!own || damageOnlyEnemy) {
        Gameplay::Bastion* enemy = Gameplay::Bastion::EnemySide();
        return enemy ? enemy->GetMans() : nullptr;
    }
    return own->GetMans();
}

const BombExplosion::ExplosionData& BombExplosion::DataFor(const BastionMans* mans) const {
    return IsEnemySide(mans) ? damageOnEnemy : damageOnPlayer;
}

// The zero force is a request for the default push, which MansExplosion fills in.
void BombExplosion::Explosion() { Explode(platform::Vector3::Zero(), false, false); }

void BombExplosion::Explosion(const platform::Vector3& force) { Explode(force, true, true); }

void BombExplosion::Explode(const platform::Vector3& force, bool alwaysSweep, bool alwaysSound) {
    // Per explosion: a component that explodes again must be heard again.
    soundPlayed = false;
    // Death and OnManHit run other code that may destroy this component, so the ref is tested
    // before members are used again.
    const platform::Ref<BombExplosion> self(this);
    BastionMans* mans = GetMans();
    if (mans) {
        const ExplosionData& data = DataFor(mans);
        MansExplosion(*mans, data, force);
        if (!self) return;
        // A blast with a given force sweeps buildings even if layersDamage is 0, which still
        // leaves the push on loose bodies and the percentDamage case.
        if (IsEnemySide(mans) && (alwaysSweep || layersDamage != 0)) Buildings(data);
    }
    // With alwaysSound the blast is heard on top of the building sounds; otherwise it sounds only
    // if no building did.
    if (alwaysSound || (playAudio && !soundPlayed))
        audioManager::PlayFxAudioStatic(customSound ? customExposionSound
                                                    : audioManager::FxType::cannonExplosionStone);
}

void BombExplosion::MansExplosion(BastionMans& mans, const ExplosionData& data, platform::Vector3 force) {
    const platform::Vector3 at = transform().position();
    // A force this close to zero counts as not given. The default of (30, -30) is used as it is
    // for enemy units and becomes (-30, 30) for the player's, so each side is thrown its own way.
    if (force.SqrMagnitude() < 1e-10f) {
        const auto& root = Template::Managers::GameManager::GameData;
        const platform::Vector3 push = root ? root->enventDeathForce : platform::Vector3{30, -30, 0};
        force = {push.x, push.y, 0};
        if (!IsEnemySide(&mans)) force = {-force.x, -force.y, 0};
    }
    arrowmansDeaths_.clear();
    // A radius of 0 skips units and chests alike, and keeps the division below from dividing by
    // zero.
    if (data.damageRadius > 0) {
        // A hit's listeners may take a unit out of the list.
        const std::vector<platform::Ref<Arrowman>> units = mans.Arrowmans;
        for (const auto& ref : units) {
            Arrowman* man = ref.get();
            Gameplay::ArrowmanData* stats = man ? man->GetData() : nullptr;
            if (!stats || man->GetComponent<BombIgnore>()) continue;
            platform::Vector3 aim = man->transform().position();
            // Aims at about half the model's height rather than its feet, so a blast at body level
            // counts as nearer.
            if (platform::Animator* a = man->GetAnimator()) aim.y += a->transform().lossyScale().y / 2;
            const float d = (aim - at).Magnitude() / data.damageRadius;
            // Written as a negation so that a distance that is not a number is skipped too.
            if (!(d <= 1)) continue;
            // Strongest at the centre: twice maxDamage there, nothing at the edge.
            const float damage = std::ceil((1 - d) * data.maxDamage * 2);
            if (damage == 0 || stats->godMode) continue;
            // Lethal by what the hit would really take off (the player's units
            // take it scaled); a hit that kills all the same dies too.
            if (stats->Health() - stats->ScaledDamage(damage) <= 0 || stats->TakeDamage(damage, true))
                arrowmansDeaths_.emplace_back(man);
        }
        // Chests stand in additionalMans and take no damage: one inside the radius is executed
        // outright. Here the distance is measured to the object's own position, without the
        // half-height shift.
        for (const auto& extra : std::vector<platform::Ref<Arrowman>>(mans.additionalMans)) {
            Arrowman* target = extra.get();
            if (!target || (target->transform().position() - at).Magnitude() >= data.damageRadius) continue;
            auto* chest = target->GetComponent<MagicChestLib::MagicChest>();
            if (auto* chests = MagicChestManager::Instance.get(); chest && chests) chests->ExecuteChest(chest);
        }
    }
    // Set before the first Death, so code run by the deaths reads the full count of this blast.
    deadsHumansCount_ = static_cast<int>(arrowmansDeaths_.size());
    // The loop walks a copy, since a blast set off by one of these deaths could refill
    // arrowmansDeaths_.
    const std::vector<platform::Ref<Arrowman>> deaths = arrowmansDeaths_;
    for (const auto& ref : deaths) {
        Arrowman* man = ref.get();
        if (!man) continue;
        // Both colour flags are set before Death so that they are in place when it runs.
        man->colorChanged = false;
        man->isCanChangeColor = deathWithColorChange;
        man->Death({force.x, force.y});
        OnManHit.Raise(man);
    }
}

void BombExplosion::Buildings(const ExplosionData& data) {
    const platform::Vector3 at = transform().position();
    const float r = data.destructionRadius;
    // The sweep does not report what the sphere already touches at its
    // start, so the blast point's own overlap comes first.
    std::vector<platform::Collider*> touched = platform::Physics::OverlapSphere(at, r, explosionLayerMask);
    // Casts the sphere straight down by its own radius: with r = 2 it reaches up to 4 below the
    // blast point, but only 2 above it.
    for (const auto& hit : platform::Physics::SphereCastAll(at, r, platform::Vector3{0, -1, 0}, r, explosionLayerMask))
        if (hit.collider && std::find(touched.begin(), touched.end(), hit.collider) == touched.end())
            touched.push_back(hit.collider);
    // One building may own many touched colliders; this list makes it lose its layers once per
    // blast.
    std::vector<Destroyable*> handled;
    for (platform::Collider* collider : touched) {
        platform::Transform& t = collider->transform();
        platform::Transform* parent = t.parent();
        // A collider without a parent is treated as a loose body: it is pushed if it has a
        // Rigidbody and never searched for a building.
        if (!parent) {
            if (auto* body = collider->gameObject().GetComponent<platform::Rigidbody>())
                body->AddExplosionForce(1000, at, 10);
            continue;
        }
        // Direct children of a root object are passed over; building parts are expected at least
        // two levels down.
        if (!parent->parent()) continue;
        auto* building = collider->gameObject().GetComponentInParent<Destroyable>(true);
        if (!building || std::find(handled.begin(), handled.end(), building) != handled.end()) continue;
        handled.push_back(building);
        if (withoutDelay) building->ResetBoom();
        const int count = static_cast<int>(building->Layers().size());
        // With percent 0.3, a building of 5 layers loses 1 (1.5 cut down), one of 2 layers also
        // loses 1 through the minimum, and an empty one loses 0.
        const int layers = percentDamage ? (count > 0 ? std::max(1, static_cast<int>(percent * static_cast<float>(count))) : 0)
                                         : layersDamage;
        building->Demolish(at, layers);
        audioManager::PlayFxAudioStatic(customSound ? customExposionSound
                                        : building->MaterialSound() == Destroyable::MaterialType::Wood
                                            ? audioManager::FxType::cannonExplosionWood
                                            : audioManager::FxType::cannonExplosionStone);
        soundPlayed = true;
    }
}

}  // namespace Keldrath_Game::Bomb
