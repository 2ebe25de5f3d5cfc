/*
 * Draws a nation's button from the game data and the merge board's unlock state, and passes a
 * press on to the nation window. Init may run repeatedly: it takes the authored colours once,
 * rebuilds the look from them, and leaves in isOpened the answer Click relies on.
 */
#include "lobby/nations/ui_character_button.h"

#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "lobby/nations/ui_nation_info_window.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UI {

void UICharacterButton::Init() {
    // Read before the first tint; a second reading on a locked button would take the grey for the
    // authored look.
    if (!remembered_) {
        remembered_ = true;
        // An empty slot still gets an entry, so openColors_[i] stays the colour of backgrounds[i].
        for (auto& b : backgrounds) openColors_.push_back(b ? b->color : platform::Color{});
        if (icon) iconColor_ = icon->color;
    }
    if (text) text->SetText(UINationInfoWindow::RegionName(nation));
    const auto data = Template::Scriptable::GameDataObject::GetData();
    std::string sprite;
    if (const UnitTemplate* first = data->GetUnit(1, nation, false))
        if (const platform::ObjectTemplate* t = world().templates().Find(first->prefab))
            if (const auto* unit = t->Prototype().GetComponentInChildren<Keldrath_Game::Gameplay::ArrowmanData>(true))
                sprite = unit->Icon();
    isOpened = UINationInfoWindow::IsOpened(nation);
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        if (auto* b = backgrounds[i].get()) b->color = isOpened ? openColors_[i] : disabledColor;
    if (icon) {
        icon->sprite = sprite;
        icon->material = isOpened ? std::string() : shadowMaterial;
        icon->color = isOpened ? iconColor_ : iconDisabledColor;
    }
    if (darker) darker->SetActive(!isOpened);
    if (button) button->SetInteractable(isOpened);
}

void UICharacterButton::Click() {
    if (!isOpened) return;
    if (auto* window = uiNationInfoWindow.get()) window->Show(nation);
}

}  // namespace UI
