/*
 * Brings a group in on foot. CheckTurns joins the group to the enemy side at once, then a chain of
 * real-time delays linked to this object starts Walk and ends the cut-scene. Walk moves the units
 * through MoveUnits and times the cannon turn and the horses' last animation change against
 * moveTime.
 */
#include "battle/reinforce/france_reinforce.h"

#include "battle/cutscene/demo_fixer.h"
#include "battle/units/arrowman.h"
#include "battle/units/cannoneer_cannon.h"
#include "battle/units/horse_animator.h"
#include "platform/animation/animator.h"
#include "platform/tween/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Reinforce {

void FranceReinforce::Awake() {
    GetUnits();
    for (const auto& unit : mans)
        if (unit)
            if (auto* cannon = unit->gameObject().GetComponentInChildren<Keldrath_Game::Gameplay::CannoneerCannon>(true)) {
                cannons.emplace_back(cannon);
                platform::Vector3 e = cannon->transform().localEulerAngles();
                // Cannons wait at 90 and Walk swings them to -90, a half turn.
                e.y = 90;
                cannon->transform().SetLocalEulerAngles(e);
            }
    StartCoroutine(AddEvents());
}

void FranceReinforce::Walk() {
    OnMoveMans.Raise();
    // Passes false because CheckTurns has already added the group.
    MoveUnits(moveTime, false);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    // The turn fills the last 0.3 of the walk: with moveTime 3 it starts at 2.7 and ends at 3.
    // Each ref is tested because a cannon may be gone by then.
    world().Delay(
        moveTime - 0.3f,
        [guns = cannons] {
            for (const auto& cannon : guns)
                if (cannon) {
                    const platform::Vector3 e = cannon->transform().localEulerAngles();
                    platform::Tween::LocalRotate(cannon->transform(), {e.x, -90, 0}, 0.3f);
                }
        },
        options);
    for (const auto& unit : mans) {
        auto* horse = unit ? unit->gameObject().GetComponentInChildren<Keldrath_Game::HorseAnimator>(true) : nullptr;
        if (!horse) continue;
        if (auto* a = horse->animator.get()) a->SetEnabled(true);
        horse->SetEnabled(false);
        horse->Play(false);
        // With moveTime 3 this comes at 2.5. Keep moveTime at 0.5 or more, or the delay turns
        // negative.
        world().Delay(
            moveTime - 0.5f,
            [h = platform::Ref<Keldrath_Game::HorseAnimator>(horse)] {
                if (h) h->Play(true);
            },
            options);
    }
}

void FranceReinforce::CheckTurns() {
    if (!IsCanStart()) return;
    if (auto* fixer = demoFixer.get()) {
        fixer->gameObject().SetActive(true);
        fixer->StartAnimation();
    }
    // Joined inside the turn change, so the win check that raised it finds archers.
    AddGroupToMans();
    init = true;
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    platform::Ref<FranceReinforce> self(this);
    world().Delay(
        1,
        [self, options] {
            if (!self) return;
            self->Walk();
            // This falls 1 + 2 = 3 seconds after the turn change, when a 3-second walk still has
            // one second to go.
            self->world().Delay(
                2,
                [self] {
                    if (self && self->demoFixer) self->demoFixer->EndAnimation();
                },
                options);
        },
        options);
}

}  // namespace Reinforce
