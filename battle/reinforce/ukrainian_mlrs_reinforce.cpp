/*
 * Settles a race between the launcher's rise and a hit on its house. Awake lowers the object and
 * starts listening for both events; the kill event leads through UpdateKilled and OnChangeTurn
 * into the Rise coroutine. A hit sets `bombed`, which keeps Rise from starting, and hides the crew
 * unless Rise has already set `init`.
 */
#include "battle/reinforce/ukrainian_mlrs_reinforce.h"

#include "battle/cutscene/demo_fixer.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace Reinforce {

void UkrainianMLRSReinforce::Awake() {
    GetUnits();
    AddKillEvent();
    // Detached first, with its world place kept, so lowering this object does not pull the house
    // down.
    if (platform::Transform* h = house.get()) h->SetParent(nullptr, true);
    transform().SetPosition(transform().position() - platform::Vector3{0, kHiddenDepth, 0});
    if (Keldrath_Game::Destroyable* d = destroyable.get())
        houseListener_ = d->OnDestroyLayer.Add([this] {
            if (!init)
                for (const auto& o : man)
                    if (o) o->SetActive(false);
            bombed = true;
        });
}

void UkrainianMLRSReinforce::UpdateKilled() {
    if (!CheckAllDead() && !bombed) JoinTurnChange();
}

void UkrainianMLRSReinforce::OnChangeTurn() {
    LeaveTurnChange();
    StartCoroutine(Rise());
}

platform::Routine UkrainianMLRSReinforce::Rise() {
    if (bombed) co_return;
    if (auto* fixer = demoFixer.get()) {
        fixer->gameObject().SetActive(true);
        fixer->StartAnimation();
        if (auto* a = fixer->GetComponent<platform::Animator>()) a->speed = demoAnimationSpeed;
    }
    // Joined inside the turn change, before the first wait.
    AddGroupToMans();
    // Set before the first wait, so a house hit from here on no longer hides units that have
    // joined.
    init = true;
    co_await platform::WaitSeconds(1.5f);
    platform::Transform* r = roof.get();
    // Kept to bring the roof back. With the object waiting at y -4, the roof sinks to -4, then
    // returns while the launcher climbs to -4 + 7 = 3.
    const float roofHeight = r ? r->position().y : 0;
    if (r) platform::Tween::MoveY(*r, transform().position().y, 1);
    co_await platform::WaitSeconds(1);
    if (platform::Transform* back = roof.get()) platform::Tween::MoveY(*back, roofHeight, 1);
    platform::Tween::MoveY(transform(), transform().position().y + kHiddenDepth, 1);
    for (const auto& unit : mans)
        if (unit)
            if (auto* d = unit->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>()) d->UnGod();
}

void UkrainianMLRSReinforce::OnDestroy() {
    KillBaseReinforce::OnDestroy();
    // The listener holds `this`, so it must not outlive the object.
    if (Keldrath_Game::Destroyable* d = destroyable.get()) d->OnDestroyLayer.Remove(houseListener_);
}

}  // namespace Reinforce
