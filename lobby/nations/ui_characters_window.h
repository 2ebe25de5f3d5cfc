#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace UI {
class UICharacterButton;
class UINationInfoWindow;
}  // namespace UI

namespace SuperWeapons {

// The magic tab's nations page: its nation buttons are drawn again each time
// the page shows (a nation may have been unlocked since), and the nation
// window goes when the page does.
class UICharactersWindow : public platform::Component {
public:
    // Authored.
    std::vector<platform::Ref<UI::UICharacterButton>> buttons;
    platform::Ref<UI::UINationInfoWindow> nationWindow;
    // Set: the buttons keep what they show.
    bool isDrawed = false;

    void Redraw();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace SuperWeapons
