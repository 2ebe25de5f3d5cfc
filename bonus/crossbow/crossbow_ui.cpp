/*
 * Shows the level and the experience around the crossbow. Arc and angle share one property block:
 * UpdateBar and the turning tween each change their own value and then write both, so neither
 * loses the other's. Initialize must come before UpdateLevel, because it records the label scale
 * and colour that a level change starts from.
 */
#include "bonus/crossbow/crossbow_ui.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace BonusLevel {

namespace {
const std::string kArc = "_Arc2";
const std::string kAngle = "_Angle";
}  // namespace

void CrossbowUI::Initialize() {
    if (platform::Text* label = _lvlText.get()) {
        labelScale_ = label->transform().localScale();
        labelColor_ = label->color;
        label->SetText("Lvl 1");
    }
    UpdateBar(0);
}

void CrossbowUI::WriteRing() {
    block_.SetFloat(kArc, arc_);
    block_.SetFloat(kAngle, _currentCircleAngle);
    if (_circleSpriteIn) _circleSpriteIn->SetPropertyBlock(block_);
    if (_circleSpriteOut) _circleSpriteOut->SetPropertyBlock(block_);
}

void CrossbowUI::UpdateBar(float percent) {
    // Maps 0 to 1 onto the span between the two arc ends, so with 0 and 360 a bar at 0.25 gives
    // 90.
    arc_ = _circleInArc0 + std::clamp(percent, 0.0f, 1.0f) * (_circleInArc1 - _circleInArc0);
    WriteRing();
}

void CrossbowUI::UpdateLevel(int level, bool increase, bool /*maxLevel*/) {
    if (platform::Text* label = _lvlText.get()) {
        punch_.Kill();
        flash_.Kill();
        // A punch cut short leaves the label at an odd scale; restoring the recorded one keeps
        // quick level changes from adding up. The colour is reset below for the same reason.
        label->transform().SetLocalScale(labelScale_);
        punch_ = platform::Tween::PunchScale(label->transform(), platform::Vector3::One() * 0.2f, 1, 6, 1)
                     .SetLink(label->gameObject());
        label->color = labelColor_;
        const platform::Ref<platform::Text> ref(label);
        // Four yoyo passes of 0.25 seconds take 1 second and end back on the starting colour.
        flash_ = platform::Tween::To([ref] { return ref ? ref->color : platform::Color::White(); },
                                     [ref](platform::Color c) {
                                         if (ref) ref->color = c;
                                     },
                                     increase ? _increaseLvlColor : _decreaseLvlColor, 0.25f)
                     .SetLoops(4, platform::LoopType::Yoyo)
                     .SetTarget(label);
        label->SetText("Lvl " + std::to_string(level + 1));
    }
    _circleAnimation.Kill();
    if (increase) {
        // A gain turns the ring down to 0, a loss turns it up to 360. An angle already at its goal
        // jumps to the other end for a full turn, about 0.65 seconds at 550 per second; one caught
        // midway carries on from there.
        if (_currentCircleAngle <= 0) _currentCircleAngle = 360;
    } else if (_currentCircleAngle >= 360) {
        _currentCircleAngle = 0;
    }
    const platform::Ref<CrossbowUI> self(this);
    _circleAnimation = platform::Tween::To([self] { return self ? self->_currentCircleAngle : 0.0f; },
                                           [self](float a) {
                                               if (!self) return;
                                               self->_currentCircleAngle = a;
                                               self->WriteRing();
                                           },
                                           increase ? 0.0f : 360.0f, 550)
                           .SetSpeedBased()
                           .SetTarget(this);
}

}  // namespace BonusLevel
