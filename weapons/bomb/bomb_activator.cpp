/*
 * Lends the player's bomb-carrying units another projectile for one volley. Start saves each
 * unit's standardWeapon in mansWeapon, overwrites it with bombType, switches the selector to
 * bullet 1 and listens for the volley's end. Activate undoes both switches, schedules the fade of
 * the throw layer and stops listening, so a later volley does not run it again.
 */
#include "weapons/bomb/bomb_activator.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/hero_config.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace SuperWeapons {

namespace {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::BastionMans;
using Template::Managers::LevelManager;

// Null without a current level or a player side; CanSpawn then accepts and Start arms nothing.
BastionMans* PlayerMans() {
    Bastion* player = Template::Managers::GameManager::CurrentLevel ? Bastion::PlayerSide() : nullptr;
    return player ? player->GetMans() : nullptr;
}

// The player's bullet kind (0 projectiles, 1 bombs); arming on the player's
// own aim is heard.
void SelectBullet(int bullet) {
    Bastion* player = Bastion::PlayerSide();
    auto* selector = player ? player->gameObject().GetComponent<Keldrath_Game::BulletSelector>() : nullptr;
    if (!selector) return;
    auto* camera = Template::CameraFollow::Instance.get();
    LevelManager* level = Template::Managers::GameManager::CurrentLevel.get();
    if (camera && camera->GetMode() == Template::CameraFollow::CameraMode::Player && bullet == 1 && level &&
        level->turn == LevelManager::Turn::Player)
        audioManager::PlayFxAudioStatic(audioManager::FxType::cannonChange);
    selector->SetBullet(bullet);
}

}  // namespace

bool BombActivator::CanSpawn() {
    BastionMans* mans = PlayerMans();
    // Any number of units other than one is accepted; for a single unit the HeroConfig component
    // decides.
    if (!mans || mans->Arrowmans.size() != 1) return true;
    Arrowman* only = mans->Arrowmans.front().get();
    return !(only && only->GetComponent<Keldrath_Game::HeroConfig>());
}

void BombActivator::Start() {
    BastionMans* mans = PlayerMans();
    if (!mans) return;
    for (const auto& ref : mans->Arrowmans) {
        Arrowman* man = ref.get();
        auto* data = man ? man->GetData() : nullptr;
        // A bombsCount of -1 marks a unit that keeps its own projectiles.
        if (!data || data->bombsCount == -1) continue;
        // A unit saved twice would have bombType recorded as its own weapon the second time, and
        // Activate, applying the entries in order, would leave it throwing bombs.
        const bool listed = std::any_of(mansWeapon.begin(), mansWeapon.end(),
                                        [man](const auto& entry) { return entry.first.get() == man; });
        if (listed) continue;
        mansWeapon.emplace_back(man, data->standardWeapon);
        data->standardWeapon = bombType;
    }
    SelectBullet(1);
    // Kept so that StopListening hands the id back to the event that issued it.
    mans_ = mans;
    platform::Ref<BombActivator> self(this);
    shootEndListener_ = mans->OnShootEnd.Add([self] {
        if (self) self->Activate();
    });
}

void BombActivator::Activate() {
    SelectBullet(0);
    for (const auto& [ref, weapon] : mansWeapon)
        if (Arrowman* man = ref.get())
            if (auto* data = man->GetData()) data->standardWeapon = weapon;
    // The throw pose of the bomb volley fades out once the bombs are away.
    platform::DelayOptions options;
    // Real time keeps the half second the same when the game speed changes.
    options.realTime = true;
    options.link = &gameObject();
    world().Delay(
        0.5f,
        [] {
            // Looked up afresh because units may have died or the level may have ended during the
            // delay.
            BastionMans* mans = PlayerMans();
            if (!mans) return;
            for (const auto& ref : mans->Arrowmans)
                if (Arrowman* man = ref.get(); man && !man->IsDead())
                    if (platform::Animator* a = man->GetAnimator()) a->SetLayerWeight(1, 0);
        },
        options);
    StopListening();
}

// Clears the id and the ref, so the call from OnDestroy after Activate has nothing left to remove.
void BombActivator::StopListening() {
    if (auto* mans = mans_.get(); mans && shootEndListener_) mans->OnShootEnd.Remove(shootEndListener_);
    shootEndListener_ = 0;
    mans_ = nullptr;
}

void BombActivator::OnDestroy() { StopListening(); }

}  // namespace SuperWeapons
