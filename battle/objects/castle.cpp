/*
 * Stages the opening ride. Start finds the horses under the enemy bastion, records where each
 * rider stands and moves them to the gate; Init tweens them back, turns the door and starts Ride,
 * which raises OnEnd. The horses and their recorded places are matched by index.
 */
#include "battle/objects/castle.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/horse_animator.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

KELDRATH_STATIC_RESET(Castle) { Castle::CanvasParts.clear(); }

void Castle::Start() {
    Gameplay::Bastion* enemy = Gameplay::Bastion::EnemySide();
    if (!enemy) return;
    horses.clear();
    for (HorseAnimator* h : enemy->gameObject().GetComponentsInChildren<HorseAnimator>()) horses.emplace_back(h);
    for (const auto& h : horses) {
        // The object moved is the horse's parent, or the horse itself when it has none. Init
        // resolves it the same way, so the recorded place belongs to the object it moves.
        platform::Transform* rider = h->transform().parent();
        if (!rider) rider = &h->transform();
        mansPosses.push_back(rider->position());
        if (point) rider->SetPosition(point->position());
    }
}

void Castle::Init() {
    OnStart.Raise();
    for (std::size_t i = 0; i < horses.size() && i < mansPosses.size(); ++i) {
        HorseAnimator* h = horses[i].get();
        // A horse destroyed since Start is skipped, and the index still advances, so the others
        // keep their own places.
        if (!h) continue;
        platform::Transform* rider = h->transform().parent();
        if (!rider) rider = &h->transform();
        platform::Tween::Move(*rider, mansPosses[i], moveDugration).SetLink(h->gameObject());
        if (auto* first = rider->gameObject().GetComponentInChildren<HorseAnimator>()) first->Play(false);
    }
    if (platform::Transform* d = door.get())
        platform::Tween::Rotate(*d, platform::Vector3{0, -90, 0}, 0.5f).SetLink(d->gameObject());
    StartCoroutine(Ride());
}

platform::Routine Castle::Ride() {
    // With the default duration of 2 this resumes after 1.5 seconds, half a second before the
    // riders arrive, and OnEnd follows at 4.5 seconds.
    co_await platform::WaitSeconds(moveDugration - 0.5f);
    if (Gameplay::Bastion* enemy = Gameplay::Bastion::EnemySide())
        if (Gameplay::BastionMans* mans = enemy->GetMans())
            for (const auto& man : std::vector<platform::Ref<Gameplay::Arrowman>>(mans->Arrowmans))
                if (man)
                    if (auto* h = man->gameObject().GetComponentInChildren<HorseAnimator>()) h->Play(true);
    co_await platform::WaitSeconds(3);
    OnEnd.Raise();
}

void Castle::MainCanvasActive(bool state) { StartCoroutine(CanvasActive(state)); }

platform::Routine Castle::CanvasActive(bool state) {
    // The canvas is looked up after this wait, so the one switched is the one current in the next
    // frame.
    co_await platform::NextFrame();
    platform::Canvas* canvas = GameManager::Canvas.get();
    if (!canvas) co_return;
    canvas->SetEnabled(state);
    for (const CanvasPart& find : CanvasParts)
        if (platform::GameObject* part = find ? find(*canvas) : nullptr) part->SetActive(state);
}

}  // namespace Keldrath_Game
