/*
 * Keeps a group of riders and their carpet out of play, then brings them in along a bezier path.
 * Awake gathers the riders and ties each to the carpet part under it; CheckTurns joins them to the
 * enemy side, and a second later Fly starts the MovePath coroutine. The holder carries carpet and
 * riders, so moving it moves them together. At the path's end the riders lose god mode, and once
 * the last of them is dead the carpet falls.
 */
#include "battle/reinforce/fly_carpet_reinforce.h"

#include <string>

#include "battle/cutscene/demo_fixer.h"
#include "battle/units/arab_carpet.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/tween/tween.h"

namespace Reinforce {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::ArrowmanData;

void FlyCarpetReinforce::Awake() {
    GetUnits();
    if (!skipDemo) StartCoroutine(AddEvents());
    auto* rug = carpet.get();
    const int enemyLayer = platform::LayerMask::GetMask("Enemie");
    for (const auto& unit : mans) {
        Arrowman* rider = unit.get();
        if (!rider) continue;
        if (skipDemo) {
            // GetUnits has just switched god mode on; with no flight to end it, it is lifted here.
            if (auto* d = rider->GetComponent<ArrowmanData>()) d->UnGod();
        } else if (platform::Transform* h = holder.get()) {
            rider->transform().SetParent(h, true);
        }
        // Each rider rides the wave of the carpet part below it.
        rider->gameObject().SetActive(false);
        // The ray starts 2 above the rider and is 5 long, so for a rider at height 4 it covers
        // heights 6 down to 1. The rider is switched off meanwhile so that its own colliders
        // cannot be hit.
        platform::RaycastHit hit;
        if (rug && platform::Physics::Raycast(rider->transform().position() + platform::Vector3{0, 2, 0},
                                              platform::Vector3{0, -1, 0}, hit, 5, enemyLayer) &&
            hit.transform)
            rug->AddPart({&rider->transform(), hit.transform});
        rider->gameObject().SetActive(true);
        deathListeners_.emplace_back(unit, rider->OnAfterDeath.Add([this] { UpdateOnManDead(); }));
    }
    if (skipDemo) {
        if (rug) rug->Init();
    } else if (platform::Transform* h = holder.get()) {
        if (rug) rug->transform().SetParent(h, true);
        // Hidden only after the loop, since the rays need the carpet's colliders active.
        h->gameObject().SetActive(false);
    }
}

void FlyCarpetReinforce::CheckTurns() {
    if (!IsCanStart()) return;
    if (auto* fixer = demoFixer.get()) {
        fixer->gameObject().SetActive(true);
        fixer->StartAnimation();
    }
    // The riders join as children of this reinforcement (the group is found
    // below it), then ride the carpet again.
    for (const auto& unit : mans)
        if (unit) unit->transform().SetParent(&transform(), true);
    AddGroupToMans();
    if (platform::Transform* h = holder.get())
        for (const auto& unit : mans)
            if (unit) unit->transform().SetParent(h, true);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    world().Delay(
        1,
        [self = platform::Ref<FlyCarpetReinforce>(this)] {
            if (self) self->Fly();
        },
        options);
    init = true;
}

void FlyCarpetReinforce::Fly() {
    // Places the holder at the path's start while it is still inactive, so it does not show
    // elsewhere first.
    UpdateCarpet(0);
    platform::Transform* h = holder.get();
    if (h) h->gameObject().SetActive(true);
    if (auto* rug = carpet.get()) rug->Init();
    for (const auto& unit : mans)
        if (unit) unit->SetWeaponID();
    if (h) {
        h->SetLocalScale({0.1f, 0.1f, 0.1f});
        platform::Tween::Scale(*h, 1, 1);
    }
    StartCoroutine(MovePath());
}

platform::Routine FlyCarpetReinforce::MovePath() {
    float distance = 0;
    const float length = path.length();
    // The flight counts as finished within 0.1 of the end: a path of length 10 stops at 9.9 or
    // just past it. A path of 0.1 or shorter skips the loop, and the riders become vulnerable at
    // once.
    while (distance < length - 0.1f) {
        co_await platform::NextFrame();
        // The curve is read at the flown fraction and scales moveSpeed: 5 along a path of 20 reads
        // it at 0.25. It must be above zero at 0, or distance never grows.
        distance += moveSpeedCurve.Evaluate(length > 0 ? distance / length : 1) * world().time().deltaTime * moveSpeed;
        UpdateCarpet(distance);
    }
    if (auto* fixer = demoFixer.get()) fixer->EndAnimation();
    Print::Log("Ungod " + std::to_string(mans.size()));
    for (const auto& unit : mans)
        if (unit)
            if (auto* d = unit->GetComponent<ArrowmanData>()) d->UnGod();
}

void FlyCarpetReinforce::UpdateCarpet(float distance) {
    platform::Transform* h = holder.get();
    if (!h) return;
    h->SetPosition(path.GetPointAtDistance(distance, platform::EndOfPathInstruction::Stop));
    h->SetRotation(path.GetRotationAtDistance(distance, platform::EndOfPathInstruction::Stop) *
                   platform::Quaternion::Euler({0, 90, 0}));
}

void FlyCarpetReinforce::UpdateOnManDead() {
    // Empty refs count as gone, so a destroyed rider does not keep the carpet up.
    for (const auto& unit : mans)
        if (unit && !unit->IsDead()) return;
    if (auto* rug = carpet.get()) rug->Death();
}

void FlyCarpetReinforce::OnDestroy() {
    TurnbaseReinforce::OnDestroy();
    // Each listener holds a raw this, so riders that outlive this component must drop theirs.
    for (auto& [man, id] : deathListeners_)
        if (Arrowman* m = man.get()) m->OnAfterDeath.Remove(id);
    deathListeners_.clear();
}

}  // namespace Reinforce
