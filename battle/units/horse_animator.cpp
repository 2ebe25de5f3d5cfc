/*
 * Ties a horse to its rider. Start hooks the rider's OnDeath, whose handler adds one killed horse
 * to the saves and starts the grey fade, and LateUpdate copies the on/off state of the rider's
 * animator.
 */
#include "battle/units/horse_animator.h"

#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Keldrath_Game {

void HorseAnimator::Start() {
    if (Gameplay::ArrowmanData* rider = arrowman.get()) {
        // Kept apart from the public arrowman field, so OnDestroy takes the listener off the same
        // rider even if that field has changed.
        deathSource_ = rider;
        deathListener_ = rider->OnDeath.Add([this] {
            // A dead rider is hit again as he falls: the horse counts once.
            if (!counted_) {
                counted_ = true;
                if (const auto& gd = Template::Managers::GameManager::GameData)
                    if (auto* saves = gd->main.saves.get()) saves->AddToPref(Prefs::HorsesKilled, 1);
            }
            ChangeC();
        });
    }
    if (stopOnStart) Play(true);
}

void HorseAnimator::OnDestroy() {
    if (Gameplay::ArrowmanData* rider = deathSource_.get()) rider->OnDeath.Remove(deathListener_);
    deathSource_ = nullptr;
}

void HorseAnimator::Play(bool isWalks) {
    if (platform::Animator* a = animator.get()) a->SetBool(kWalk, isWalks);
}

void HorseAnimator::LateUpdate() {
    platform::Animator* horse = animator.get();
    const platform::Animator* rider = playerAnimator.get();
    if (horse && rider && horse->enabled() != rider->enabled()) horse->SetEnabled(rider->enabled());
}

void HorseAnimator::ChangeC() { StartCoroutine(Fade()); }

platform::Routine HorseAnimator::Fade() {
    platform::Renderer* r = renderer.get();
    if (!r) co_return;
    const platform::Color grey{0.5f, 0.5f, 0.5f, 1};
    platform::Color c = r->material() ? r->material()->color() : grey;
    while (c != grey) {
        co_await platform::NextFrame();
        // Fetched anew after the wait, since the renderer may be gone by then.
        platform::Renderer* now = renderer.get();
        if (!now || !now->material()) co_return;
        now->material()->SetColor(c);
        // Each frame closes a share of the remaining gap: with a deltaTime of 0.02 the share is
        // 0.04, so a channel at 1 goes to 0.98, then ever more slowly towards 0.5.
        c = c + (grey - c) * platform::Mathf::Clamp01(2 * world().time().deltaTime);
    }
}

}  // namespace Keldrath_Game
