/*
 * Plays a storm as one timed coroutine while Update keeps the rain on the camera. Strikes first
 * spends its guaranteed bolts, then lists the survivors afresh and rolls once for each, and
 * finally releases the rain and destroys the effect. Both phases kill through KillMan.
 */
#include "weapons/effects/weapon_bolt.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

using Gameplay::Arrowman;

std::vector<platform::Ref<Arrowman>> LivingEnemies() {
    std::vector<platform::Ref<Arrowman>> out;
    if (Gameplay::BastionMans* mans = Effects::EnemyMans())
        for (const auto& m : mans->Arrowmans)
            if (m && !m->IsDead()) out.push_back(m);
    return out;
}

}  // namespace

platform::ParticleSystem* WeaponBolt::Bolt(int index) const {
    return index >= 0 && index < static_cast<int>(bolts.size()) ? bolts[index].get() : nullptr;
}

void WeaponBolt::Start() {
    center = Center(Effects::EnemyMans());
    StartDemo(center, {});
    StartCoroutine(Strikes());
}

void WeaponBolt::Update() {
    auto* camera = Template::CameraFollow::Instance.get();
    if (!camera) return;
    const platform::Vector3 at = camera->transform().position();
    for (const auto& rain : rains)
        if (platform::ParticleSystem* r = rain.get()) r->transform().SetPosition(at);
}

platform::Routine WeaponBolt::Strikes() {
    co_await platform::WaitSeconds(1.5f);
    std::vector<platform::Ref<Arrowman>> targets = LivingEnemies();
    // The list is not refreshed here, so each pass looks for the first archer still alive. With
    // minMansCount 3 and two enemies, passes 0 and 1 can kill and pass 2 only waits.
    for (int i = 0; i < minMansCount; ++i) {
        if (i < static_cast<int>(targets.size()))
            for (const auto& t : targets)
                if (Arrowman* man = t.get(); man && !man->IsDead()) {
                    KillMan(man, Bolt(i));
                    break;
                }
        co_await platform::WaitSeconds(boltsCoodown);
    }
    targets = LivingEnemies();
    platform::Random& random = world().random();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (random.Value() >= chance) continue;
        // The roll decides whether a strike happens, not whom it hits: the pick is random over the
        // whole list, may fall on someone already struck, and then costs only the pause. With 8
        // survivors and chance 0.25, about two strikes are rolled.
        Arrowman* pick = targets[random.Range(0, static_cast<int>(targets.size()))].get();
        if (pick && !pick->IsDead()) KillMan(pick, Bolt(0));
        co_await platform::WaitSeconds(boltsCoodown);
    }
    for (const auto& rain : rains)
        if (platform::ParticleSystem* r = rain.get()) {
            // New drops stop and the rain leaves the hierarchy, so destroying this object does not
            // take the falling drops with it; clearing the list then ends Update's hold on them.
            r->emission.rateOverTime = 0;
            r->transform().SetParent(nullptr, true);
        }
    rains.clear();
    StopDemo();
    world().Destroy(gameObject());
}

void WeaponBolt::KillMan(Arrowman* man, platform::ParticleSystem* bolt) {
    if (!bolt) return;
    bolt->Stop(true);
    audioManager::PlayFxAudioStatic(audioManager::FxType::bolt);
    if (!man) return;
    Effects::PlayAt(bolt, man->transform().position());
    // TakeDamage may remove the archer, so Death goes through a reference that is checked again
    // afterwards.
    const platform::Ref<Arrowman> alive(man);
    if (Gameplay::ArrowmanData* data = man->GetData()) data->TakeDamage(100, true);
    if (Arrowman* m = alive.get()) m->Death();
}

}  // namespace Keldrath_Game::SuperWeapons
