#include "lobby/nations/ui_characters_window.h"

#include "lobby/nations/ui_character_button.h"
#include "lobby/nations/ui_nation_info_window.h"

namespace SuperWeapons {

void UICharactersWindow::Redraw() {
    if (isDrawed) return;
    for (auto& b : buttons)
        if (UI::UICharacterButton* button = b.get()) button->Init();
}

void UICharactersWindow::OnEnable() { Redraw(); }

// A window left open over a page that went (the bar pressed elsewhere by a
// lesson) would keep the lobby's screens off and the bar deaf.
void UICharactersWindow::OnDisable() {
    if (UI::UINationInfoWindow* window = nationWindow.get(); window && window->IsShown()) window->Hide();
}

}  // namespace SuperWeapons
