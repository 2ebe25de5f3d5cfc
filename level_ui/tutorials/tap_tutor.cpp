/*
 * Plays the new-feature window from its appearance to the saved mark, with WaitForTap as the
 * sequence that calls the other steps in order. The battle input lock is taken separately through
 * Lock and given back at the tap, or on destruction if no tap came. The tweens are linked to this
 * object rather than to the window.
 */
#include "level_ui/tutorials/tap_tutor.h"

#include "battle/bastion/bastion.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tutorials {

namespace {

using platform::Tween;

// The tween holds a checked reference, so a graphic destroyed midway is neither read nor written.
platform::TweenHandle FadeGraphic(platform::Graphic& g, float alpha, float duration) {
    const platform::Ref<platform::Graphic> ref(&g);
    return Tween::Fade([ref] { return ref ? ref->color : platform::Color{}; },
                       [ref](platform::Color c) {
                           if (ref) ref->color = c;
                       },
                       alpha, duration)
        .SetTarget(&g);
}

}  // namespace

bool TapTutor::ScreenHeld() const {
    const platform::Input& input = world().input();
    return input.GetMouseButton(0) || input.touchCount() > 0;
}

bool TapTutor::RegionSelect() {
    auto& root = Template::Managers::GameManager::GameData;
    // A missing link anywhere in the chain counts as no region select.
    return root && root->main.levelsData && root->main.levelsData->IsRegionSelect();
}

void TapTutor::Lock(Keldrath_Game::Gameplay::Bastion* bastion) {
    // Drops the previous hold first, so a tutor has at most one, whether on a bastion or on the
    // shared input.
    Unlock();
    locking_ = true;
    lockedBastion_ = bastion;
    if (bastion) bastion->Hold(this);
    else Template::Managers::BattleInputHold::Lock(*this);
}

void TapTutor::Unlock() {
    // A call without a lock must not reach either Release.
    if (!locking_) return;
    locking_ = false;
    if (auto* b = lockedBastion_.get()) b->Release(this);
    else Template::Managers::BattleInputHold::Release(*this);
    lockedBastion_ = nullptr;
}

void TapTutor::OnDestroy() { Unlock(); }

void TapTutor::ShowWindow(bool on) {
    if (auto* w = window.get()) w->SetActive(on);
}

void TapTutor::Animate() {
    TapTutorData* d = data.get();
    if (!d) return;
    platform::GameObject& link = gameObject();
    if (auto* p = d->Particles()) Tween::Scale(*p, 0.0f, kFlyTime).SetLink(link);
    if (auto* icon = d->Icon()) {
        if (auto* target = moveTarget.get()) {
            Tween::Move(icon->transform(), target->transform().position(), kFlyTime).SetLink(link);
            const platform::Ref<platform::RectTransform> ref(icon);
            Tween::To([ref] { return ref ? ref->sizeDelta() : platform::Vector2{}; },
                      [ref](platform::Vector2 v) {
                          if (ref) ref->SetSizeDelta(v);
                      },
                      target->sizeDelta(), kFlyTime)
                .SetTarget(icon)
                .SetLink(link);
        }
        Tween::Scale(icon->transform(), 1.0f, kFlyTime).SetLink(link);
    }
    // The delay makes the dimming end with the icon's flight: 0.5 + 0.5 = 1 second. Texts and
    // banner are done after 0.5.
    if (auto* back = d->Background()) platform::FadeImage(*back, 0, kFadeTime).SetDelay(kFadeTime).SetLink(link);
    for (platform::Text* t : {d->TapText(), d->UnlockedText()})
        if (t) FadeGraphic(*t, 0, kFadeTime).SetLink(link);
    if (auto* banner = d->NewFeature()) {
        const platform::Ref<platform::RectTransform> ref(banner);
        // Only the height is animated; x is read back at each step and so keeps its current value.
        Tween::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                  [ref](float y) {
                      if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
                  },
                  kBannerOutY, kFadeTime)
            .SetTarget(banner)
            .SetLink(link);
    }
}

void TapTutor::ActiveHand() {
    TapTutorData* d = data.get();
    platform::Transform* hand = d ? d->Hand() : nullptr;
    platform::RectTransform* target = moveTarget.get();
    if (!hand || !target) return;
    hand->SetParent(&target->transform(), false);
    hand->SetLocalPosition({});
    // Scaled to zero before it is activated, so the hand grows in instead of flashing at full
    // size.
    hand->SetLocalScale(platform::Vector3::Zero());
    hand->gameObject().SetActive(true);
    Tween::Scale(*hand, 1.0f, kHandTime).SetLink(gameObject());
}

platform::Routine TapTutor::WaitForTap(std::function<void()> save) {
    ShowWindow(true);
    // Touches during the first 3 seconds are not looked at, but a finger still down when they end
    // counts as the tap at once.
    co_await platform::WaitSeconds(kTapDelay);
    while (!ScreenHeld()) co_await platform::NextFrame();
    Unlock();
    Animate();
    // The hand appears 0.5 seconds after the tap, with the icon still in flight. The mark is saved
    // and the window hidden at 0.5 + 0.5 = 1 second, when the flight ends.
    co_await platform::WaitSeconds(kAfterTap);
    ActiveHand();
    co_await platform::WaitSeconds(kAfterHand);
    // An empty function is allowed. If the routine stops before this point, the mark is not
    // written.
    if (save) save();
    ShowWindow(false);
}

}  // namespace Tutorials
