/*
 * Ties a bar to the ArrowmanData found above it. Init subscribes to damage, records the full width
 * and moves the bar directly under the unit. A hit resets the idle timer, refreshes the text and
 * tweens the bar, and the white bar follows once that tween completes. Follow turns the bar to the
 * camera and counts the same timer up to hideTime, where it shrinks the bar to nothing until the
 * next hit.
 */
#include "battle/units/health_bar.h"

#include <cmath>
#include <string>

#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Game::Enemy {

namespace {

// Rounds before the cast, so 2.7 reads as 3 and is not cut to 2.
std::string Whole(float v) { return std::to_string(static_cast<long long>(platform::Mathf::Round(v))); }

void SetWidth(platform::RectTransform& r, float width, float height) { r.SetSizeDelta({width, height}); }

}  // namespace

void HealthBar::Awake() {
    if (autoInit) Init();
}

void HealthBar::Init() {
    const platform::Transform* up = transform().parent();
    parent = up ? up->gameObject().GetComponentInParent<Keldrath_Game::Gameplay::ArrowmanData>(true) : nullptr;
    Keldrath_Game::Gameplay::ArrowmanData* unit = parent.get();
    // A unit with exactly 1 health gets no subscription, so hits never reach its bar. The
    // subscribed_ flag keeps a second Init from listening twice or measuring a bar already
    // shortened.
    if (unit && unit->health != 1 && !subscribed_) {
        damageListener_ = unit->OnDamage.Add(this, [this] { OnDamage(); });
        subscribed_ = true;
        if (platform::RectTransform* b = bar.get()) barWidth = b->sizeDelta().x;
        transform().SetParent(&unit->transform(), true);
        UpdateText();
    }
    // Read after the move to the new parent, which can change the local scale; the scale tweens
    // that show the bar return to this value.
    scale = transform().localScale();
    if (hideOnStart) {
        gameObject().SetActive(false);
    } else {
        transform().SetLocalScale(platform::Vector3::Zero());
        platform::Tween::Scale(transform(), scale, 0.25f).SetDelay(0.2f).SetLink(gameObject());
    }
}

void HealthBar::OnDestroy() {
    if (subscribed_)
        if (auto* unit = parent.get()) unit->OnDamage.RemoveOwner(this);
}

void HealthBar::UpdateText() {
    const auto* unit = parent.get();
    platform::Text* label = text.get();
    if (!unit || !label) return;
    label->SetText(Whole(unit->health) + "/" + Whole(unit->startHealth));
}

float HealthBar::GetImageSize() const {
    const auto* unit = parent.get();
    if (!unit || unit->startHealth == 0 || !std::isfinite(unit->startHealth)) return 0;
    // With health 30 of 120 and a barWidth of 2, the width is 0.5.
    return unit->health / unit->startHealth * barWidth;
}

void HealthBar::OnDamage() {
    if (hideOnStart) gameObject().SetActive(true);
    if (time >= hideTime || hiding_) {
        // The kill comes first so that a shrink still under way does not pull against the new
        // growth.
        platform::Tween::Kill(&transform());
        platform::Tween::Scale(transform(), scale, 0.5f).SetLink(gameObject());
        hiding_ = false;
    }
    time = 0;
    UpdateText();
    if (barAnimation.IsActive()) {
        barAnimation.Kill();
        whiteBarAnimation.Kill();
    }
    platform::RectTransform* b = bar.get();
    if (!b) return;
    // Fixed at the moment of the hit and handed on to the white bar, so both tweens aim for the
    // same width.
    const float target = GetImageSize();
    const float height = b->sizeDelta().y;
    platform::Ref<platform::RectTransform> barRef(b);
    platform::Ref<HealthBar> self(this);
    barAnimation =
        platform::Tween::To([barRef] { return barRef ? barRef->sizeDelta().x : 0.0f; },
                            [barRef, height](float w) {
                                if (barRef) SetWidth(*barRef, w, height);
                            },
                            target, animationTime)
            .SetLink(gameObject())
            .OnComplete([self, target] {
                if (!self) return;
                const auto* unit = self->parent.get();
                // A dead unit's bar is switched off here and not at the hit, so its last drop can
                // still be seen.
                if (!unit || unit->health <= 0 || unit->isDead()) self->gameObject().SetActive(false);
                platform::Ref<platform::RectTransform> white = self->whiteBar;
                platform::Ref<platform::RectTransform> barNow = self->bar;
                if (!white) return;
                self->whiteBarAnimation =
                    platform::Tween::To([white] { return white ? white->sizeDelta().x : 0.0f; },
                                        [white, barNow](float w) {
                                            if (white) SetWidth(*white, w, barNow ? barNow->sizeDelta().y : 0.0f);
                                        },
                                        target, self->animationTime)
                        .SetLink(self->gameObject());
            });
}

void HealthBar::OnEnable() { StartCoroutine(Follow()); }

platform::Routine HealthBar::Follow() {
    co_await platform::WaitFrames(2);
    // With no camera instance the loop ends, and with it the countdown to the shrink.
    while (auto* camera = Template::CameraFollow::Instance.get()) {
        transform().LookAt(camera->transform().position());
        time += world().time().deltaTime;
        // The shrink starts once, on the frame the bar's time runs out.
        if (time >= hideTime && !hiding_) {
            hiding_ = true;
            platform::Tween::Scale(transform(), 0.0f, 0.5f).SetLink(gameObject());
        }
        co_await platform::NextFrame();
    }
}

}  // namespace Game::Enemy
