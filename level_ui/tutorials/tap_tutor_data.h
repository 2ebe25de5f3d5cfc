/*
 * Groups references to the parts of one window so that tutor code can reach them through raw
 * pointers. An accessor returns what its reference holds at that moment, possibly null, so
 * UnitTutor::Show checks each part before using it.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
// Forward declarations are enough here, because the accessors only pass pointers on. Code that
// calls into Image or Text includes that type's own header, as unit_tutor.cpp does.
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace Tutorials {

// The parts of a new-feature window that its tutor animates.
class TapTutorData : public platform::Component {
public:
    platform::Ref<platform::RectTransform> icon;
    platform::Ref<platform::Transform> hand;
    platform::Ref<platform::Transform> particles;
    platform::Ref<platform::RectTransform> newFeature;
    platform::Ref<platform::Text> tap_text;
    platform::Ref<platform::Text> unlocked_Text;
    platform::Ref<platform::Image> background;

    [[nodiscard]] platform::RectTransform* Icon() const noexcept { return icon.get(); }
    [[nodiscard]] platform::Transform* Hand() const noexcept { return hand.get(); }
    [[nodiscard]] platform::Transform* Particles() const noexcept { return particles.get(); }
    [[nodiscard]] platform::RectTransform* NewFeature() const noexcept { return newFeature.get(); }
    [[nodiscard]] platform::Text* TapText() const noexcept { return tap_text.get(); }
    [[nodiscard]] platform::Text* UnlockedText() const noexcept { return unlocked_Text.get(); }
    [[nodiscard]] platform::Image* Background() const noexcept { return background.get(); }
};

}  // namespace Tutorials
