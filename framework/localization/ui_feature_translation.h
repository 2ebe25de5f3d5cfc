#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Localization {

// Caption of a feature unlock: the authored text is a key; the label becomes
// the key's text in yellow followed by the word for "unlocked".
class UIFeatureTranslation : public platform::Component {
  public:
    platform::Ref<platform::Text> text;  // found on the same object when unset

    void Awake() override;
};

}  // namespace Localization
