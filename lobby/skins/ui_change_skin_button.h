#pragma once

#include <string>

#include "lobby/ui/ui_page_drawer.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace platform

namespace Keldrath_Game::UI::Skins {

class SkinsWindow;

// A skin's card: its picture twice, the built share as a mask rising over
// it, the mark of the tower being built and of the skin in use. Pressed, an
// opened skin goes on the bastion and any other becomes the tower to build.
class UIChangeSkinButton : public UI::UIChangeButton {
public:
    platform::Ref<SkinsWindow> skins;
    platform::Ref<platform::RectTransform> mask;
    platform::Ref<platform::RawImage> value;
    platform::Ref<platform::GameObject> buildSelection;
    // The skin's name.
    platform::Ref<platform::Text> title;
    float fullMaskSize = 0;

    void Init() override;
    void UpdateButton();
    void ActiveSkin() override;
    void SetTexture(const std::string& texture) override;
    void Select(bool state) override;
    void ActiveComingSoon() override;
    void CheckLock() override;
};

}  // namespace Keldrath_Game::UI::Skins
