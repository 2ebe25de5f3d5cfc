/*
 * Runs the queen's buff either as a walk-out scene or directly when her side has gathered its
 * archers. Awake freezes the path and her starting pose, and Walk uses both to bring her back.
 * Walk is a coroutine whose tweens run beside it, so it fetches the queen again after its waits,
 * as she may be gone by then. The animator state is 1 while walking, 2 or 3 during the gesture and
 * 0 at the end. She cannot be hurt from the start of the walk until the last tween completes.
 */
#include "battle/reinforce/england_queen_reinforce.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/cutscene/demo_fixer.h"
#include "battle/reinforce/queen_man_motivation.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace Reinforce {

namespace {

using Keldrath_Game::Gameplay::Arrowman;

platform::Animator* AnimatorOf(Arrowman* man) { return man ? man->animator.get() : nullptr; }

void SetState(Arrowman* queen, int value) {
    if (auto* a = AnimatorOf(queen)) a->SetInteger(EnglandQueenReinforce::State, value);
}

void SetHitLayer(Arrowman* queen, float weight) {
    if (auto* a = AnimatorOf(queen)) a->SetLayerWeight(EnglandQueenReinforce::HitLayer, weight);
}

}  // namespace

// Searched from the queen upward at each call, inactive parents included; null when she is gone or
// has no such parent.
Keldrath_Game::Gameplay::BastionMans* EnglandQueenReinforce::QueenSide() const {
    Arrowman* q = queen.get();
    return q ? q->gameObject().GetComponentInParent<Keldrath_Game::Gameplay::BastionMans>(true) : nullptr;
}

void EnglandQueenReinforce::Awake() {
    // Positions are copied once, so moving the points later does not change the path. Empty points
    // are skipped.
    for (const auto& p : points)
        if (p) dots.push_back(p->position());
    Arrowman* q = queen.get();
    if (q) {
        startQueenRot = q->transform().eulerAngles();
        startQueenPos = q->transform().position();
    }
    StartCoroutine(AddEvents());
    SetHitLayer(q, 1);
    if (auto* data = q ? q->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>() : nullptr)
        damageListener_ = data->OnDamage.Add([ref = platform::Ref<Arrowman>(q)] {
            if (auto* a = AnimatorOf(ref.get())) a->Play("Hit", HitLayer);
        });
    if (workOnStart && !init) {
        init = true;
        if (auto* side = QueenSide()) {
            // The side is remembered so that OnDestroy can unsubscribe from it even after the
            // queen is gone. The listener captures this and must not outlive it.
            findMansSide_ = side;
            findMansListener_ = side->OnFindMans.Add([this] { BuffSide(); });
        }
    }
}

void EnglandQueenReinforce::BuffSide() {
    Arrowman* q = queen.get();
    auto* side = QueenSide();
    if (!q || !side) return;
    for (const auto& man : side->Arrowmans)
        if (man)
            if (auto* buff = man->GetComponent<QueenManMotivation>()) buff->ApplyMotivation(*q);
}

void EnglandQueenReinforce::CheckTurns() {
    if (!IsCanStart()) return;
    if (queen && !queen->IsDead()) StartCoroutine(Walk());
    // Set even when the queen is dead and no walk starts.
    init = true;
}

platform::Routine EnglandQueenReinforce::Walk() {
    if (auto* fixer = demoFixer.get()) {
        fixer->gameObject().SetActive(true);
        fixer->StartAnimation();
        if (auto* a = fixer->GetComponent<platform::Animator>()) a->speed = demoAnimationSpeed;
    }
    Arrowman* q = queen.get();
    if (!q) co_return;
    if (auto* d = q->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>()) d->godMode = true;
    SetHitLayer(q, 0);
    co_await platform::WaitSeconds(1);

    SetState(queen.get(), 1);
    // The straight distance from first to last point times seconds per unit: 12 units at 0.5 give
    // 6 seconds, however much the path bends. Fewer than two points give 0.
    const float walkTime =
        dots.size() < 2 ? 0.0f : platform::Vector3::Distance(dots.front(), dots.back()) * movingSpeed;
    platform::PathOptions path;
    path.resolution = 10;
    if (Arrowman* man = queen.get()) {
        platform::Tween::Path(man->transform(), dots, walkTime, path).SetDelay(0.2f);
        if (auto* camera = Template::CameraFollow::Instance.get()) camera->SetTarget(&man->transform());
    }
    co_await platform::WaitSeconds(walkTime - 0.2f);

    // An even chance between the two gestures.
    SetState(queen.get(), world().random().Value() >= 0.5f ? 2 : 3);
    if (auto* side = QueenSide())
        for (const auto& man : side->Arrowmans)
            if (man) man->StartTransition(1);
    co_await platform::WaitSeconds(3);

    BuffSide();
    SetState(queen.get(), 1);
    if (Arrowman* man = queen.get()) {
        // A reversed copy that the callback owns, so the way back does not rely on this component
        // still existing.
        std::vector<platform::Vector3> back(dots.rbegin(), dots.rend());
        platform::Ref<Arrowman> ref(man);
        // FastBeyond360 takes the added 180 degrees as given, not as the shortest way round. The
        // walk back starts only once the turn is done.
        platform::Tween::Rotate(man->transform(), man->transform().eulerAngles() + platform::Vector3{0, 180, 0}, 0.5f,
                                platform::RotateMode::FastBeyond360)
            .OnComplete([ref, back, walkTime, path] {
                if (ref) platform::Tween::Path(ref->transform(), back, walkTime, path);
            });
    }
    if (auto* side = QueenSide())
        for (const auto& man : side->Arrowmans)
            if (man) man->StopTransition(1);
    if (auto* fixer = demoFixer.get()) fixer->EndAnimation();
    co_await platform::WaitSeconds(0.8f * walkTime);

    Arrowman* man = queen.get();
    if (!man) co_return;
    platform::Ref<Arrowman> ref(man);
    // Copied into locals because the callbacks below do not capture this.
    const platform::Vector3 rot = startQueenRot;
    const platform::Vector3 pos = startQueenPos;
    platform::Tween::Rotate(man->transform(), man->transform().eulerAngles() - platform::Vector3{0, 180, 0}, 0.3f,
                            platform::RotateMode::FastBeyond360)
        .OnComplete([ref, rot, pos] {
            if (!ref) return;
            platform::Tween::Rotate(ref->transform(), rot, 0.5f);
            // Brings her to the exact starting position, wherever the path left her. Only then do
            // her protection end and her hit reaction return.
            platform::Tween::Move(ref->transform(), pos, 1).OnComplete([ref] {
                if (!ref) return;
                if (auto* d = ref->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>()) d->UnGod();
                SetHitLayer(ref.get(), 1);
            });
        });
    SetState(man, 0);
}

void EnglandQueenReinforce::OnDestroy() {
    TurnbaseReinforce::OnDestroy();
    if (auto* q = queen.get())
        if (auto* data = q->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>()) data->OnDamage.Remove(damageListener_);
    if (auto* side = findMansSide_.get()) side->OnFindMans.Remove(findMansListener_);
}

}  // namespace Reinforce
