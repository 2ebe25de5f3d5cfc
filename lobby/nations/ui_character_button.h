#pragma once

#include <string>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace UI {

class UINationInfoWindow;

// One archer nation of the nations page: its region's name and its first
// archer's icon; a nation the merge board has not unlocked is greyed, dark
// and takes no press, an unlocked one opens the nation window.
class UICharacterButton : public platform::Component {
public:
    // Authored.
    EUnitNation nation = EUnitNation::NoNation;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::GameObject> darker;
    platform::Ref<UINationInfoWindow> uiNationInfoWindow;
    std::vector<platform::Ref<platform::Image>> backgrounds;
    platform::Color disabledColor{0.35f, 0.35f, 0.38f, 1};
    platform::Color iconDisabledColor{0.1f, 0.1f, 0.1f, 0.75f};
    std::string shadowMaterial;
    platform::Ref<platform::Button> button;

    bool isOpened = false;

    void Init();
    void Click();

private:
    // The authored look, put back when a nation is unlocked after a redraw.
    std::vector<platform::Color> openColors_;
    platform::Color iconColor_{1, 1, 1, 1};
    bool remembered_ = false;
};

}  // namespace UI
