/*
 * Tints a unit's renderers briefly after a hit through property blocks, which leave the shared
 * materials alone. OnHit stores each renderer's current block and applies a copy with the flash
 * colour; Update counts left_ down and Restore puts the stored blocks back. While left_ is above
 * 0, shown_ holds the state from before the flash.
 */
#include "battle/units/hit_flash.h"

#include <string>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/player_bastion.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace Keldrath_Game::Gameplay {

namespace {

const std::string kColor = "_Color";

// The colours are someone else's: the fallen unit's grey fade, or an effect that blocked them.
bool ColoursHeld(const ArrowmanData& unit) {
    const Arrowman* man = unit.man.get();
    return man && (man->colorChanged || !man->isCanChangeColor);
}

}  // namespace

void HitFlash::Awake() {
    unit_ = GetComponent<ArrowmanData>();
    if (ArrowmanData* unit = unit_.get()) unit->OnDamage.Add(this, [this] { OnHit(); });
}

void HitFlash::OnDestroy() {
    if (ArrowmanData* unit = unit_.get()) unit->OnDamage.RemoveOwner(this);
}

void HitFlash::OnHit() {
    const ArrowmanData* unit = unit_.get();
    if (!unit || ColoursHeld(*unit) || duration <= 0) return;
    // A hit during a flash lengthens it; what the renderers showed before stays remembered.
    if (left_ <= 0) {
        shown_.clear();
        for (platform::Renderer* r : gameObject().GetComponentsInChildren<platform::Renderer>()) {
            Shown s{r, {}};
            r->GetPropertyBlock(s.block);
            shown_.push_back(std::move(s));
        }
    }
    const Arrowman* man = unit->man.get();
    BastionMans* mans = man ? man->GetMans() : nullptr;
    // A unit with no man or no side counts as an enemy here.
    const bool player = mans && dynamic_cast<const Player_Bastion*>(mans->GetBastion());
    const platform::Color flash = player ? playerColor : enemyColor;
    for (const Shown& s : shown_)
        if (platform::Renderer* r = s.renderer.get()) {
            platform::MaterialPropertyBlock lit = s.block;
            lit.SetColor(kColor, flash);
            r->SetPropertyBlock(lit);
        }
    // Set, not added: with a duration of 0.2, a hit at 0.05 left gives 0.2, not 0.25.
    left_ = duration;
}

void HitFlash::Update() {
    if (left_ <= 0) return;
    left_ -= world().time().deltaTime;
    if (left_ <= 0) Restore();
}

void HitFlash::OnDisable() {
    // Update does not run while disabled, so a flash under way has to end here.
    if (left_ > 0) Restore();
}

void HitFlash::Restore() {
    left_ = 0;
    const ArrowmanData* unit = unit_.get();
    // If a fade or an effect took the colours during the flash, the stored blocks would overwrite
    // them, so they are dropped unused.
    if (!unit || !ColoursHeld(*unit))
        for (const Shown& s : shown_)
            if (platform::Renderer* r = s.renderer.get()) r->SetPropertyBlock(s.block);
    shown_.clear();
}

}  // namespace Keldrath_Game::Gameplay
