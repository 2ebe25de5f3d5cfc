/*
 * Freezes enemy archers into ice blocks and thaws them again. The Storm routine paces the whole
 * weapon: it shows the target, picks archers, has ConfigureIce put a block on each, then stops the
 * snow and sound and destroys the weapon. Each block carries a FreezeUnit that takes over the
 * archer's materials, animator and health, and gives them back in UnFreeze. A thaw comes from the
 * turn counter or from a hit or death. Blocks are children of their archers and not of the weapon,
 * so they do not depend on its lifetime.
 */
#include "weapons/effects/weapon_snow_storm.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/effects/effect_targets.h"
#include "battle/units/colors_data.h"
#include "weapons/super_weapon_manager.h"

namespace SuperWeapons {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::ArrowmanData;

// The health passed in is the archer's value from before the freeze; ConfigureIce has already
// lowered the live one to 1.
void FreezeUnit::Init(Arrowman& man, int turns, float health) {
    iceCount = turns;
    startHealth = health;
    man_ = &man;
    colorsData = gameObject().GetComponentInParent<ColorsData>(true);
    // Every material slot is filled with ice: a renderer recorded with two materials gets two
    // copies of the pointer. The recorded list itself stays untouched, because UnFreeze restores
    // from it.
    if (ColorsData* colors = colorsData.get())
        for (const auto& entry : colors->rendererData)
            if (platform::Renderer* r = entry.renderer.get())
                r->SetSharedMaterials(std::vector<std::shared_ptr<platform::Material>>(entry.materials.size(), iceMaterial));
    arrowMan = man.GetData();
    if (platform::Animator* animator = man.GetAnimator()) animator->SetEnabled(false);
    man.AddEffect(Arrowman::Effects::Freezed);
    frozen_ = true;
    audioManager::PlayFxAudioStatic(audioManager::FxType::Freeze);
    if (ArrowmanData* data = arrowMan.get()) {
        // The lambdas hold a bare this pointer, so they must be removed before the block dies.
        // Registering this as the owner is what lets StopListening find them.
        data->OnDamage.Add(this, [this] { UnFreezeByShot(); });
        data->OnDeath.Add(this, [this] { UnFreezeByShot(); });
    }
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get()) {
        level_ = level;
        level->OnPlayerTurn.Add(this, &FreezeUnit::Counter);
    }
}

void FreezeUnit::Counter() {
    // A count of 0 or less thaws at the first turn as well.
    if (--iceCount > 0) return;
    if (platform::ParticleSystem* burst = particlesExplode.get()) burst->Play(true);
    UnFreeze();
}

void FreezeUnit::UnFreezeByShot() {
    // Damage and death can both report the same hit; the shards play only for the first report.
    if (!frozen_) return;
    if (platform::ParticleSystem* shards = particlesParts.get()) shards->Play(true);
    UnFreeze();
}

void FreezeUnit::UnFreeze() {
    if (!frozen_) return;
    // Cleared before anything else, so a call that comes back in through an event during the thaw
    // does nothing.
    frozen_ = false;
    Arrowman* man = man_.get();
    if (man) man->RemoveEffect(Arrowman::Effects::Freezed);
    // A dead archer gets neither its health nor its animator back, as that would undo part of its
    // death.
    if (man && !man->IsDead()) {
        if (platform::Animator* animator = man->GetAnimator()) animator->SetEnabled(true);
        if (ArrowmanData* data = arrowMan.get()) {
            data->health = startHealth;
            data->ResetAnimation();
        }
    }
    StopListening();
    audioManager::PlayFxAudioStatic(audioManager::FxType::UnFreeze);
    if (ColorsData* colors = colorsData.get())
        for (const auto& entry : colors->rendererData)
            if (platform::Renderer* r = entry.renderer.get()) r->SetSharedMaterials(entry.materials);
    // The block leaves the archer but keeps its place in the world, so its particles can finish
    // even if the archer moves or is destroyed.
    transform().SetParent(nullptr, true);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    const platform::Ref<platform::GameObject> block(&gameObject());
    world().Delay(
        3,
        [block] {
            // The block is only switched off after the three seconds, not destroyed.
            if (platform::GameObject* b = block.get()) b->SetActive(false);
        },
        options);
}

// Runs at the thaw and again on destruction; the second run finds no level and has no listeners
// left to remove.
void FreezeUnit::StopListening() {
    if (ArrowmanData* data = arrowMan.get()) {
        data->OnDamage.RemoveOwner(this);
        data->OnDeath.RemoveOwner(this);
    }
    if (auto* level = level_.get()) level->OnPlayerTurn.RemoveOwner(this);
    level_ = nullptr;
}

void FreezeUnit::OnDestroy() { StopListening(); }

}  // namespace SuperWeapons

namespace Keldrath_Game::SuperWeapons {

namespace {

// Asked once when an archer is picked and again after the wait, because the archer's state can
// change in between.
bool CanFreeze(const Gameplay::Arrowman* man) {
    return man && !man->IsDead() && !man->HaveEffect(Gameplay::Arrowman::Effects::Freezed) &&
           man->IsCanAddEffect(Gameplay::Arrowman::Effects::Freezed);
}

}  // namespace

void WeaponSnowStorm::Start() {
    if (Gameplay::Bastion* enemy = Effects::EnemyBastion()) transform().SetPosition(enemy->transform().position());
    loop = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::snowFall);
    StartCoroutine(Storm());
}

void WeaponSnowStorm::Update() {
    platform::Transform* fall = snow.get();
    auto* camera = Template::CameraFollow::Instance.get();
    auto* weapons = SuperWeaponManager::Instance.get();
    if (!fall || !camera || !weapons) return;
    fall->SetPosition({weapons->NearX(), camera->transform().position().y, -20});
}

platform::Routine WeaponSnowStorm::Storm() {
    co_await platform::NextFrame();
    const platform::Vector3 centre = Center(Effects::EnemyMans());
    co_await platform::NextFrame();
    StartDemo(centre, {});
    co_await platform::WaitSeconds(1);
    // The routine sleeps between freezes while the live list can change, so it walks its own copy
    // of the references.
    std::vector<platform::Ref<Gameplay::Arrowman>> copy;
    if (Gameplay::BastionMans* mans = Effects::EnemyMans())
        for (const auto& m : mans->Arrowmans)
            if (m) copy.push_back(m);
    platform::Random& random = world().random();
    // Takes the first archers in list order that can be frozen. With a minimum of 3 and only two
    // such archers, the third pass waits and freezes nobody.
    for (int i = 0; i < minMansCount; ++i) {
        platform::Ref<Gameplay::Arrowman> picked;
        for (const auto& m : copy)
            if (CanFreeze(m.get())) {
                picked = m;
                break;
            }
        co_await platform::WaitSeconds(random.Range(0.1f, 0.25f));
        // The wait may have seen it die.
        if (CanFreeze(picked.get())) ConfigureIce(*picked);
    }
    for (const auto& m : copy) {
        // A chance of 0 skips everyone. Archers frozen in the first loop are rolled for as well,
        // but CanFreeze turns them away after the wait.
        if (random.Value() >= chance) continue;
        co_await platform::WaitSeconds(random.Range(0.1f, 0.25f));
        if (CanFreeze(m.get())) ConfigureIce(*m);
    }
    for (const auto& p : particleSystems)
        if (platform::ParticleSystem* system = p.get()) system->Stop(true);
    co_await platform::WaitSeconds(endWait);
    StopDemo();
    if (loop) {
        co_await loop.AudioFadeOut(1);
        // The faded source serves other sounds now.
        loop = AudioLoopContainer();
    }
    world().Destroy(gameObject(), 5);
}

void WeaponSnowStorm::ConfigureIce(Gameplay::Arrowman& man) {
    const platform::ObjectTemplate* tmpl = world().templates().Find(iceBlock);
    if (!tmpl) return;
    platform::Transform& t = man.transform();
    // The archer's transform is the parent, which lets FreezeUnit::Init find the colours by
    // searching upwards.
    platform::GameObject& block = world().Instantiate(*tmpl, t.position(), t.rotation(), &t);
    Gameplay::ArrowmanData* data = man.GetData();
    // The health must be read before it is set to 1, or the thaw would restore 1.
    const float health = data ? data->health : 0;
    if (data) data->health = 1;
    if (auto* ice = block.GetComponent<::SuperWeapons::FreezeUnit>()) ice->Init(man, turns, health);
}

void WeaponSnowStorm::OnDestroy() {
    // Matters when the weapon goes before its fade is done. After the fade Storm has emptied the
    // container, so a source now playing something else is not stopped.
    if (loop) loop.StopAudio();
    loop = AudioLoopContainer();
    SkillWeapon::OnDestroy();
}

}  // namespace Keldrath_Game::SuperWeapons
