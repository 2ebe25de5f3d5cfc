/*
 * Poisons the enemy archers and wears them down one volley at a time. Awake places the skull and
 * fills the effect pool, then messages from the clip reach Active and Desactive through
 * HandleMessage. Active marks and tints the archers and subscribes DamageMans to the start of
 * enemy volleys. The Poisoned effect on the unit is the shared state: DamageMans and Lift go by it
 * and keep no list of victims. Lift ends the poison and destroys the skull, and OnDestroy drops
 * the subscription.
 */
#include "weapons/effects/weapon_skull.h"

#include <algorithm>
#include <memory>

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"
#include "battle/units/colors_data.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

using Gameplay::Arrowman;

// What the tint is laid on: the unit's skinned mesh, else its coloured
// renderers.
std::vector<platform::Renderer*> TintedRenderers(Arrowman& man) {
    if (auto* skinned = man.gameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>(true))
        return {skinned};
    std::vector<platform::Renderer*> out;
    if (ColorsData* colors = man.colorsData.get())
        for (const auto& entry : colors->rendererData)
            if (platform::Renderer* r = entry.renderer.get()) out.push_back(r);
    return out;
}

void Tint(Arrowman& man, platform::Color color) {
    for (platform::Renderer* r : TintedRenderers(man)) {
        // The tween holds the unit's own copy of its material: the look given
        // back within the tint's second (a one-volley poison, a death's swap)
        // drops that copy from the renderer, which the tween used to write freed.
        if (!r->material()) continue;
        // Both lambdas hold this shared pointer by value, so the material lives as long as the
        // tween even if the renderer has moved on to another one.
        std::shared_ptr<platform::Material> material = r->sharedMaterial();
        platform::Tween::Color([material] { return material->color(); },
                               [material](platform::Color c) { material->SetColor(c); }, color, 1)
            .SetLink(r->gameObject());
    }
}

// The unit's own materials, as its colours were recorded.
void GiveBackLook(Arrowman& man) {
    // The archer's own reference is tried first and a component lookup second; without either, the
    // look stays as it is.
    ColorsData* colors = man.colorsData.get();
    if (!colors) colors = man.GetComponent<ColorsData>();
    if (!colors) return;
    for (const auto& entry : colors->rendererData)
        if (platform::Renderer* r = entry.renderer.get()) r->SetSharedMaterials(entry.materials);
}

}  // namespace

void WeaponSkull::Awake() {
    if (WeaponSkull* old = Instance.get(); old && old != this) world().Destroy(old->gameObject());
    Gameplay::BastionMans* mans = Effects::EnemyMans();
    std::vector<platform::Ref<Arrowman>> list;
    if (mans) list = mans->Arrowmans;
    platform::Transform* nearest = mans ? mans->CalculateMostNearMan(list) : nullptr;
    // This height counts only when no archer is left. Otherwise the first archer found replaces
    // it, so archers at 4 and 6 give 4, not 3, and the skull starts five below that, at -1.
    float y = 3;
    bool any = false;
    for (const auto& ref : list)
        if (Arrowman* man = ref.get()) {
            const float at = man->transform().position().y;
            y = any ? std::min(y, at) : at;
            any = true;
        }
    if (any) y -= 5;
    const platform::ObjectTemplate* hit = world().templates().Find(particles);
    // The pool may end up shorter than the list, or empty when the template is not found;
    // DamageMans checks its index for that reason.
    if (hit)
        for (std::size_t i = 0; i < list.size(); ++i)
            if (auto* effect = world().Instantiate(*hit).GetComponentInChildren<platform::ParticleSystem>(true))
                pool.emplace_back(effect);
    // The skull stands 15 units to the lower-x side of the nearest archer, or at x 0 when there is
    // none.
    transform().SetPosition({nearest ? nearest->position().x - 15 : 0, y, 0});
    Instance = this;
}

// Returns true only for the two names it knows, so the caller can tell that a message was not
// taken.
bool WeaponSkull::HandleMessage(std::string_view name) {
    if (name == "Active") {
        Active();
        return true;
    }
    if (name == "Desactive") {
        Desactive();
        return true;
    }
    return false;
}

void WeaponSkull::Active() {
    audioManager::PlayFxAudioStatic(audioManager::FxType::potion);
    Gameplay::BastionMans* mans = Effects::EnemyMans();
    if (!mans) return;
    for (const auto& ref : mans->Arrowmans) {
        Arrowman* man = ref.get();
        // An archer that already carries the poison is passed over, so it is neither tinted nor
        // given the effect again. DamageMans still hurts it, since it looks only at the effect.
        if (!man || !man->IsCanAddEffect(Arrowman::Effects::Poisoned) || man->HaveEffect(Arrowman::Effects::Poisoned))
            continue;
        Tint(*man, unitColor);
        man->AddEffect(Arrowman::Effects::Poisoned);
    }
    // The listener id doubles as the flag for being subscribed, so a repeated call cannot make one
    // volley count twice. The bastion is remembered so that OnDestroy unsubscribes from the same
    // object.
    if (!shootListener_) {
        enemy_ = mans;
        shootListener_ = mans->OnShootStart.Add(this, &WeaponSkull::DamageMans);
    }
    StartDemo(Center(mans), offcet);
}

void WeaponSkull::Desactive() {
    StopDemo();
    // Only the scale goes to zero here. The object has to live on, because the volley listener
    // belongs to it; Lift destroys it.
    platform::Tween::Scale(transform(), 0.0f, 0.5f).SetDelay(0.5f).SetLink(gameObject());
}

void WeaponSkull::DamageMans() {
    // With turns at 3, the volleys leave 2, 1 and 0, and the third one still does its damage
    // before the poison is lifted.
    --turns;
    Gameplay::BastionMans* mans = enemy_.get();
    if (!mans) return;
    // Deaths change the list: the kills wait until every archer was hurt.
    const std::vector<platform::Ref<Arrowman>> list = mans->Arrowmans;
    std::vector<platform::Ref<Arrowman>> killed;
    // Counts poisoned archers, not list positions, so skipped archers use up no pooled effect.
    std::size_t k = 0;
    for (const auto& ref : list) {
        Arrowman* man = ref.get();
        if (!man || !man->HaveEffect(Arrowman::Effects::Poisoned)) continue;
        if (k < pool.size()) Effects::PlayAt(pool[k].get(), man->transform().position());
        ++k;
        if (Gameplay::ArrowmanData* data = man->GetData(); data && data->TakeDamage(static_cast<float>(poisonDamage), false))
            killed.push_back(ref);
    }
    // Each reference is resolved again, since one death may have removed another unit.
    for (const auto& ref : killed)
        if (Arrowman* man = ref.get()) man->Death({0, 0});
    if (turns <= 0) Lift();
}

void WeaponSkull::Lift() {
    if (Gameplay::BastionMans* mans = enemy_.get())
        for (const auto& ref : mans->Arrowmans) {
            Arrowman* man = ref.get();
            // Dead archers are left out, so a corpse keeps the look it has.
            if (!man || man->IsDead() || !man->HaveEffect(Arrowman::Effects::Poisoned)) continue;
            man->RemoveEffect(Arrowman::Effects::Poisoned);
            GiveBackLook(*man);
        }
    world().Destroy(gameObject());
}

void WeaponSkull::OnDestroy() {
    if (auto* mans = enemy_.get(); mans && shootListener_) mans->OnShootStart.Remove(shootListener_);
    shootListener_ = 0;
    enemy_ = nullptr;
    SkillWeapon::OnDestroy();
}

}  // namespace Keldrath_Game::SuperWeapons
