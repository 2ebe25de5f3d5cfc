/*
 * Assigns skins to the grid's slots and keeps the card of the skin in use selected. Redraw loads
 * the skins, clears offcet and draws the pages; OnSkinDrawed then turns a slot number into a skin
 * index by adding the hidden skins passed over so far. Because offcet only grows during a redraw,
 * slots have to be drawn in rising order.
 */
#include "lobby/skins/ui_skins_dawer.h"

#include "framework/config/skin_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/ui_change_skin_button.h"
#include "platform/ui/text.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace Keldrath_Game::UI::Skins {

BastionSkinsManager* UISkinsDawer::Manager() {
    if (!manager) manager = BastionSkinsManager::Instance;
    return manager.get();
}

void UISkinsDawer::Redraw() {
    offcet = 0;
    BastionSkinsManager* skins = Manager();
    if (!skins) return;
    // Loaded before the pages are drawn, since OnSkinDrawed asks which skins are opened.
    skins->LoadSkins();
    // Hidden skins count: the last page ends with coming-soon slots.
    DrawPages(CalcPages(static_cast<int>(skins->skinsList.size())));
    auto& data = Template::Managers::GameManager::GameData;
    if (auto* saves = data ? data->main.saves.get() : nullptr; saves && saves->GetInt(Prefs::SkinsIsChecked) == 1)
        Select(skins->CurrentSkin);
}

void UISkinsDawer::OnSkinDrawed(int id, platform::GameObject& btn, UI::UIChangeButton& changeBtn) {
    BastionSkinsManager* skins = Manager();
    const int count = skins ? static_cast<int>(skins->skinsList.size()) : 0;
    // Every hidden skin not opened is passed over, however many in a row.
    while (id + offcet < count) {
        const Scriptable::SkinObject* skin = skins->Skin(id + offcet);
        if (!skin || !skin->hided || skins->IsOpened(id + offcet)) break;
        ++offcet;
    }
    // With five skins and skin 1 hidden and unopened, slots 0 to 3 get skins 0, 2, 3 and 4; slot 4
    // gets ID 5, past the end, and becomes a coming-soon slot.
    changeBtn.ID = id + offcet;
    if (changeBtn.ID < count) {
        changeBtn.CheckLock();
        AddItem(changeBtn);
        const Scriptable::SkinObject* skin = skins->Skin(changeBtn.ID);
        changeBtn.SetTexture(skin ? skin->rnTexture : std::string());
        // Only this card type has a title; a leading "Skin_" is cut, so "Skin_Castle" reads
        // "Castle".
        if (auto* card = dynamic_cast<UIChangeSkinButton*>(&changeBtn); card && card->title && skin)
            card->title->SetText(skin->name.rfind("Skin_", 0) == 0 ? skin->name.substr(5) : skin->name);
    } else {
        SetComingSoon(btn, changeBtn);
    }
}

void UISkinsDawer::SetComingSoon(platform::GameObject& btn, UI::UIChangeButton& changeBtn) {
    // The slot's ID lies past the last skin, so its button must not take a press.
    if (auto* button = btn.GetComponent<platform::Button>()) button->SetInteractable(false);
    changeBtn.ActiveComingSoon();
    changeBtn.SetTexture({});
}

void UISkinsDawer::UpdateSelect() {
    const BastionSkinsManager* skins = Manager();
    if (!skins) return;
    // Compares IDs and not slot positions, which differ once a hidden skin has been passed over.
    for (const auto& ref : items)
        if (UI::UIChangeButton* item = ref.get()) item->Select(item->ID == skins->CurrentSkin);
}

}  // namespace Keldrath_Game::UI::Skins
