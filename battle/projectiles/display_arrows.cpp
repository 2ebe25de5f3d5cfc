/*
 * Shows the arrow models an archer holds and slides them with the player's drag. Init records two
 * poses per model and subscribes to the frame update and to the aim and shot events of the
 * archer's side. From then on an aim shows the models, a shot hides them, and UpdateObject moves
 * each model between its poses.
 */
#include "battle/projectiles/display_arrows.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/renderer.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

// Run this once per instance: a second call would append the poses again and subscribe twice.
void DisplayArrows::Init() {
    if (auto* gm = GameManager::Instance.get()) {
        updateSource_ = gm;
        updateListener_ = gm->OnUpdate.Add(this, &DisplayArrows::UpdateObject);
    }
    Gameplay::Arrowman* m = man.get();
    Gameplay::BastionMans* mans = m ? m->GetMans() : nullptr;
    if (mans) {
        // The source is kept with its listener ids so that OnDestroy unsubscribes from the same
        // object, without going through the archer again.
        mansSource_ = mans;
        aimListener_ = mans->OnStartAim.Add(this, &DisplayArrows::ActiveArrows);
        shootListener_ = mans->OnShoot.Add(this, &DisplayArrows::DisableArrows);
    }
    const bool enemySide = mans && dynamic_cast<Gameplay::Enemy_Bastion*>(mans->GetBastion());
    for (const auto& ref : arrows) {
        platform::GameObject* model = ref.get();
        if (!model || model->transform().childCount() < 2) {
            // Empty poses stand in for an unusable model, so that index i means the same model in
            // all three lists.
            startPoses.push_back({});
            nextPoses.push_back({});
            continue;
        }
        // Child 0 supplies the resting pose and is not moved; child 1 is the part that slides. A
        // resting x of 0.5 with the default reach gives an end x of 2.4.
        const platform::Vector3 p = model->transform().GetChild(0).localPosition();
        startPoses.push_back(p);
        nextPoses.push_back(p + platform::Vector3{nextPosMax, 0, 0});
        if (enemySide && enemyMat)
            if (auto* r = model->GetComponentInChildren<platform::Renderer>(true)) r->SetSharedMaterial(enemyMat);
    }
    if (auto* level = GameManager::CurrentLevel.get())
        playerBastion = dynamic_cast<Gameplay::Player_Bastion*>(Keldrath_Game::Gameplay::Bastion::Of(level->Player()));
}

void DisplayArrows::OnDestroy() {
    if (auto* gm = dynamic_cast<GameManager*>(updateSource_.get())) gm->OnUpdate.Remove(updateListener_);
    if (Gameplay::BastionMans* mans = mansSource_.get()) {
        mans->OnStartAim.Remove(aimListener_);
        mans->OnShoot.Remove(shootListener_);
    }
}

void DisplayArrows::ActiveArrows() {
    Gameplay::Arrowman* m = man.get();
    if (!m || m->IsDead() || m->HaveEffect(Gameplay::Arrowman::Effects::Freezed)) {
        // Disabling the component also stops the sliding in UpdateObject. The check repeats at
        // each aim, so an archer no longer frozen is enabled again.
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    for (const auto& a : arrows)
        if (a) a->SetActive(true);
}

void DisplayArrows::DisableArrows() {
    for (const auto& a : arrows)
        if (a) a->SetActive(false);
}

void DisplayArrows::UpdateObject() {
    Gameplay::Player_Bastion* player = playerBastion.get();
    if (!isActiveAndEnabled() || !player) return;
    // The share falls as the drag grows: a distance of 1 with forceSence 4 gives 0.75, an x offset
    // of 1.425 at the default reach. No drag gives 1, a full or longer drag gives 0, and a
    // forceSence of zero or less counts as no drag.
    const float s = 1 - platform::Mathf::Clamp01(player->forceSence > 0 ? player->GetDist() / player->forceSence : 0);
    for (std::size_t i = 0; i < arrows.size() && i < startPoses.size(); ++i) {
        platform::GameObject* model = arrows[i].get();
        if (!model || model->transform().childCount() < 2) continue;
        model->transform().GetChild(1).SetLocalPosition(startPoses[i] + (nextPoses[i] - startPoses[i]) * s);
    }
}

}  // namespace Keldrath_Game
