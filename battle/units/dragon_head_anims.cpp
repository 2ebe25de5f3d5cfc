/*
 * Connects a head's animator to the side's aim and shot, the unit's damage and the level's player
 * turn. Init subscribes and keeps a reference to each source beside its listener id, so
 * RemoveListeners detaches from the very objects it attached to. The handlers then drive the
 * animator, a shake tween and, after death, a coroutine that switches the head off.
 */
#include "battle/units/dragon_head_anims.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace Dragon {

using Keldrath_Game::Gameplay::Arrowman;
using Template::Managers::GameManager;

void DragonHeadAnims::Init() {
    // Earlier subscriptions go first, so a repeated Init does not leave the handlers registered
    // twice.
    RemoveListeners();
    man = gameObject().GetComponent<Arrowman>();
    Arrowman* unit = man.get();
    if (!unit) return;
    if (auto* mans = unit->GetMans()) {
        mans_ = mans;
        aimListener_ = mans->OnStartAim.Add(this, &DragonHeadAnims::OnShootStart);
        // The side's shot start is what ends the IsShoot state that its aim began.
        shootListener_ = mans->OnShootStart.Add(this, &DragonHeadAnims::OnShootEnd);
    }
    if (auto* data = unit->GetData()) {
        data_ = data;
        damageListener_ = data->OnDamage.Add([this] { OnDamage(); });
    }
    if (auto* level = GameManager::CurrentLevel.get()) {
        level_ = level;
        turnListener_ = level->OnPlayerTurn.Add(this, &DragonHeadAnims::HideDragon);
    }
}

void DragonHeadAnims::OnDestroy() { RemoveListeners(); }

void DragonHeadAnims::RemoveListeners() {
    if (auto* mans = mans_.get()) {
        mans->OnStartAim.Remove(aimListener_);
        mans->OnShootStart.Remove(shootListener_);
    }
    if (auto* data = data_.get()) data->OnDamage.Remove(damageListener_);
    if (auto* level = level_.get()) level->OnPlayerTurn.Remove(turnListener_);
    mans_ = nullptr;
    data_ = nullptr;
    level_ = nullptr;
}

void DragonHeadAnims::OnShootStart() {
    if (platform::Animator* a = headAnimator.get()) a->SetBool(kIsShoot, true);
}

void DragonHeadAnims::OnShootEnd() {
    if (platform::Animator* a = headAnimator.get()) a->SetBool(kIsShoot, false);
}

void DragonHeadAnims::OnDamage() {
    platform::Animator* head = headAnimator.get();
    // A hit during a running shake is dropped, so shakes do not pile up on a head already
    // displaced.
    if (!head || shakeTween.IsActive()) return;
    head->SetTrigger(kDamage);
    // The callback checks a Ref instead of using this, since the component may be gone when the
    // tween completes.
    const platform::Ref<DragonHeadAnims> self(this);
    shakeTween = platform::Tween::ShakePosition(head->transform(), 0.2f, 1, 10, 90, false, true)
                     .SetLink(head->gameObject())
                     .OnComplete([self] {
                         if (!self) return;
                         self->shakeTween = {};
                         if (platform::Animator* a = self->headAnimator.get()) a->ResetTrigger(kDamage);
                     });
}

void DragonHeadAnims::HideDragon() {
    const Arrowman* unit = man.get();
    const platform::Animator* head = headAnimator.get();
    // A turn with the unit still alive leaves the listener in place for a later one; waitForHide
    // lets Hide start only once.
    if (!unit || !unit->IsDead() || waitForHide || !head || !head->gameObject().activeInHierarchy()) return;
    if (auto* level = level_.get()) level->OnPlayerTurn.Remove(turnListener_);
    level_ = nullptr;
    waitForHide = true;
    StartCoroutine(Hide());
}

platform::Routine DragonHeadAnims::Hide() {
    using Mode = Template::CameraFollow::CameraMode;
    // The head stays in view until the camera is in Player mode; a missing camera also prolongs
    // the wait.
    while (true) {
        const auto* camera = Template::CameraFollow::Instance.get();
        if (camera && camera->GetMode() == Mode::Player) break;
        co_await platform::NextFrame();
    }
    if (platform::Animator* head = headAnimator.get()) head->gameObject().SetActive(false);
}

}  // namespace Dragon
