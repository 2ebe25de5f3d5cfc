#include "battle/reinforce/france_reinforce.h"

#include "battle/cutscene/demo_fixer.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Reinforce {

void FranceReinforce::Awake() {
    GetUnits();
    StartCoroutine(AddEvents());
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
            self->OnMoveMans.Raise();
            self->MoveUnits(self->moveTime, false);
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
