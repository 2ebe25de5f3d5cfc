/*
 * Shows a boss's health through images and a canvas group that the boss owns. Initialize must come
 * first, since it records the boss, the canvas and the bar's offset that the other methods use.
 * ShowHPBar and HideHPBar share one alpha tween, and the Follow routine, run on the boss, places
 * the bar while it is visible. ChangeBarFill works apart from visibility, moving the red fill at
 * once and the white one by a tween.
 */
#include "boss/boss_gameplay_boss_hp_bar.h"

#include <algorithm>

#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

void BossGameplay_Boss_HPBar::Initialize(BossGameplay_Boss& boss) {
    _owner = &boss;
    if (auto* red = boss._hpRedImage.get()) red->SetFillAmount(1);
    if (auto* white = boss._hpWhiteImage.get()) white->SetFillAmount(1);
    platform::CanvasGroup* group = boss._hpCanvasGroup.get();
    // Without a canvas group _sceneObject stays null, so showing and hiding do nothing, while
    // ChangeBarFill can still set the images.
    if (!group) return;
    group->alpha = 0;
    _sceneObject = &group->gameObject();
    _transform = &group->transform();
    // The bar's height and shift come from where it was placed in the scene: a bar at y 4 over a
    // boss at y 1 keeps an offset of 3. It has to be measured before Follow starts to move the
    // bar.
    _defaultOffset = _transform->position() - boss._position();
    _sceneObject->SetActive(false);
}

void BossGameplay_Boss_HPBar::ShowHPBar() {
    BossGameplay_Boss* boss = _owner.get();
    if (!_sceneObject || !boss) return;
    shown_ = true;
    _sceneObject->SetActive(true);
    // A hide still in progress must be ended, or its completion would switch the bar off again
    // after this call.
    alphaTween_.Kill();
    platform::Ref<platform::CanvasGroup> group = boss->_hpCanvasGroup;
    // The tween reads its start from the group, so a bar shown again at alpha 0.4 goes on from 0.4
    // and does not flash.
    alphaTween_ = platform::Tween::To([group] { return group ? group->alpha : 0.0f; },
                                      [group](float a) {
                                          if (group) group->alpha = a;
                                      },
                                      1.0f, 0.5f)
                      .SetEase(platform::Ease::InOutQuad)
                      .SetLink(*_sceneObject);
    // The routine survives a hide that was cut short, so a second one is not started beside it.
    if (!follow_) follow_ = boss->StartCoroutine(Follow());
}

platform::Routine BossGameplay_Boss_HPBar::Follow() {
    for (;;) {
        // Waiting for the end of the frame lets the boss and the camera finish moving before the
        // bar is placed.
        co_await platform::WaitEndOfFrame();
        BossGameplay_Boss* boss = _owner.get();
        platform::Transform* bar = _transform.get();
        if (!boss || !bar) co_return;
        platform::World& world = boss->world();
        // The bar closes a tenfold share of the frame time: 0.02 seconds gives 20 percent of the
        // way, and a frame of 0.1 seconds or more puts it right on its place.
        const float k = std::clamp(world.time().deltaTime * 10, 0.0f, 1.0f);
        bar->SetPosition(platform::Vector3::Lerp(bar->position(), boss->_position() + _defaultOffset, k));
        BossGameplay_Manager* manager = boss->_bossGameplayManager.get();
        if (platform::Transform* camera = manager ? manager->GetMainCameraTransform() : nullptr) {
            const platform::Vector3 look = bar->position() - camera->position();
            // With the camera almost on the bar there is no direction to look along, so the old
            // rotation stays.
            if (look.SqrMagnitude() > 1e-8f) bar->SetRotation(platform::Quaternion::LookRotation(look));
        }
    }
}

// The bar goes on following the boss while it fades; the object and the routine are stopped when
// the fade completes. shown() turns false at once, before the bar has disappeared.
void BossGameplay_Boss_HPBar::HideHPBar() {
    BossGameplay_Boss* boss = _owner.get();
    if (!_sceneObject || !boss) return;
    shown_ = false;
    alphaTween_.Kill();
    platform::Ref<platform::CanvasGroup> group = boss->_hpCanvasGroup;
    platform::Ref<platform::GameObject> object = _sceneObject;
    alphaTween_ = platform::Tween::To([group] { return group ? group->alpha : 0.0f; },
                                      [group](float a) {
                                          if (group) group->alpha = a;
                                      },
                                      0.0f, 0.35f)
                      .SetEase(platform::Ease::InOutQuad)
                      .SetLink(*_sceneObject)
                      .OnComplete([this, object] {
                          if (object) object->SetActive(false);
                          if (BossGameplay_Boss* b = _owner.get(); b && follow_) b->StopCoroutine(follow_);
                          // The handle is cleared even when the boss is gone, so that the next
                          // ShowHPBar starts a new routine.
                          follow_ = {};
                      });
}

// The percent is a share in which 1 is a full bar. With the white fill at 0.8 and a new value of
// 0.5, the white is at 0.65 when the eased tween is half way.
void BossGameplay_Boss_HPBar::ChangeBarFill(float percent) {
    BossGameplay_Boss* boss = _owner.get();
    if (!boss) return;
    if (auto* red = boss->_hpRedImage.get()) red->SetFillAmount(percent);
    platform::Image* white = boss->_hpWhiteImage.get();
    if (!white) return;
    // Starting from the fill now on screen keeps a hit during the trail from throwing the white
    // back to an older value.
    whiteFrom_ = white->fillAmount();
    whiteTo_ = percent;
    // One tween kept for the bar's life and restarted per hit: every projectile that hits would
    // otherwise make a new one.
    if (!whiteTween_) {
        platform::Ref<platform::Image> image = white;
        platform::Ref<BossGameplay_Boss> owner = boss;
        // The callback reads whiteFrom_ and whiteTo_ on each update, so a restart takes the new
        // range without building a new tween. It finds the bar through the owner and checks both
        // owner and image first. Automatic killing is off because the finished tween has to stay
        // usable for the next hit.
        whiteTween_ = platform::Tween::Float(0, 1, 0.2f,
                                             [image, owner](float k) {
                                                 BossGameplay_Boss_HPBar* bar = owner ? owner->HPBar() : nullptr;
                                                 if (image && bar)
                                                     image->SetFillAmount(bar->whiteFrom_ + (bar->whiteTo_ - bar->whiteFrom_) * k);
                                             })
                          .SetEase(platform::Ease::OutCubic)
                          .SetAutoKill(false)
                          .SetLink(white->gameObject());
        return;
    }
    whiteTween_.Restart();
}

// If Initialize found no canvas group, both arguments keep the values the caller gave them.
void BossGameplay_Boss_HPBar::SavePosRot(platform::Vector3& position, platform::Quaternion& rotation) const {
    if (const platform::Transform* bar = _transform.get()) {
        position = bar->position();
        rotation = bar->rotation();
    }
}

void BossGameplay_Boss_HPBar::SetSavedPosRot(platform::Vector3 position, platform::Quaternion rotation) {
    if (platform::Transform* bar = _transform.get()) bar->SetPositionAndRotation(position, rotation);
}
