/*
 * Lends an archer the queen's arrow and bow settings and takes them back when she dies.
 * ApplyMotivation stores the current values in the old fields, applies the new ones and listens
 * for the queen's death; UnMotivation writes the stored values back.
 */
#include "battle/reinforce/queen_man_motivation.h"

#include "battle/projectiles/arrows_modifier.h"
#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

void QueenManMotivation::ApplyMotivation(Keldrath_Game::Gameplay::Arrowman& queen) {
    auto* modifier = GetComponent<ArrowsModifier>();
    modifier_ = modifier;
    platform::Transform* b = bow.get();
    rn = b ? b->gameObject().GetComponent<platform::Renderer>() : nullptr;
    if (b) oldScale = b->localScale();
    if (auto* r = rn.get()) oldtMaterials = r->sharedMaterials();
    if (modifier) {
        oldTrailColor = modifier->trailColor;
        oldTrailLength = modifier->trailLength;
        oldDamageModify = modifier->damageModify;
        oldScaleModify = modifier->scaleModify;
    }
    auto* self = GetComponent<Keldrath_Game::Gameplay::Arrowman>();
    // An archer without a modifier, or already dead, keeps its own settings, and no death listener
    // is added.
    if (!modifier || (self && self->IsDead())) return;
    modifier->SetTrailData(trailColor, trailLength);
    modifier->SetDamageData(damageModify);
    modifier->SetScaleData(scaleModify);
    if (b) {
        platform::Ref<platform::Transform> ref(b);
        platform::Tween::Scale(*b, b->localScale() * bowScaleModify, 0.2f).OnComplete([ref] {
            if (ref) platform::Tween::PunchScale(*ref, {1, 1, 1}, 0.5f, 10, 1);
        });
    }
    // One copy per stored material keeps the slot count: three materials become three times
    // activeColor.
    if (auto* r = rn.get(); r && activeColor)
        r->SetSharedMaterials(std::vector<std::shared_ptr<platform::Material>>(oldtMaterials.size(), activeColor));
    // Drops the listener on an earlier queen, so that her death cannot end the new buff.
    if (auto* q = queen_.get()) q->OnAfterDeath.Remove(queenDeath_);
    queen_ = &queen;
    queenDeath_ = queen.OnAfterDeath.Add([this] { UnMotivation(); });
}

void QueenManMotivation::UnMotivation() {
    if (auto* modifier = modifier_.get()) {
        modifier->SetTrailData(oldTrailColor, oldTrailLength);
        modifier->SetDamageData(oldDamageModify);
        modifier->SetScaleData(oldScaleModify);
    }
    if (auto* r = rn.get(); r && !oldtMaterials.empty()) r->SetSharedMaterials(oldtMaterials);
    if (platform::Transform* b = bow.get()) {
        platform::Ref<platform::Transform> ref(b);
        // The target is the stored scale, not a division by bowScaleModify, so it does not depend
        // on how far the growth had got.
        platform::Tween::Scale(*b, oldScale, 0.2f).OnComplete([ref] {
            if (ref) platform::Tween::PunchScale(*ref, {0.2f, 0.2f, 0.2f}, 0.1f, 10, 1);
        });
    }
}

void QueenManMotivation::OnDestroy() {
    // The listener holds a raw this and must not outlive it.
    if (auto* q = queen_.get()) q->OnAfterDeath.Remove(queenDeath_);
}
