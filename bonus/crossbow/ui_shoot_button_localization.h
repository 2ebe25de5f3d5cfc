#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Bonus_Level {

// The shoot button's caption: the localized "bonus1_shoot" and the ad's sprite.
class UIShootButtonLocalization : public platform::Component {
public:
    platform::Ref<platform::Text> text;

    void Start() override;
};

}  // namespace Bonus_Level
