#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}
namespace Arena {
class Arena_DataController;
class ArenaArrowmanBuilder;
}
namespace UI {
class UIEquipmentDrawer;
}

namespace ArenaView {

class ArenaViewAnalytics;
class ArenaViewEqupmentHolder;
class ArenaViewLeaderboardItem;
class ArenaViewStats;
class ArenaViewUIManager;

// The arena's equipment screen: the three slot holders, the fighter's health
// and damage, the player's row with power, and the item picker of the
// selected slot.
class ArenaViewCharacterBuilder : public platform::Component {
public:
    using Item = std::shared_ptr<const Arena::ArenaItemObject>;

    platform::Ref<platform::GameObject> screen;
    platform::Ref<ArenaViewLeaderboardItem> leaderboardItem;
    std::vector<platform::Ref<ArenaViewEqupmentHolder>> equpmentHolders;
    platform::Ref<UI::UIEquipmentDrawer> drawer;
    platform::Ref<platform::GameObject> pickerParent;
    platform::Ref<ArenaViewStats> arenaViewStats;
    // The figure dressed in the player's equipment, drawn by the arena camera.
    platform::Ref<Arena::ArenaArrowmanBuilder> arrowmanbuilder;
    // The reveal shown for an item the get-item button gave (an object template's name).
    std::string itemRevealTemplate;

    void Init(Arena::Arena_DataController& record, ArenaViewUIManager& ui, ArenaViewAnalytics* analytics);
    void Show();
    void Hide();
    [[nodiscard]] bool IsShowed() const;
    void Redraw();
    // Dresses the figure in the equipment as it is now, on the arena camera's layer.
    void RedrawCharacter();
    void UpdatePlayerLegue();
    // A holder was pressed: its picker opens, or closes when it was open.
    void SelectEquipment(ArenaViewEqupmentHolder& holder);
    // The equipped item of the slot; null for None, an empty slot or an unknown slot value (logged).
    [[nodiscard]] Item GetPlayerItem(Arena::ArenaItemObject::EItemType slot) const;
    // Equips (null empties a helmet or body), reports, redraws and saves.
    void EquipItem(const Arena::ArenaItemObject* item, Arena::ArenaItemObject::EItemType slot);
    void ScrollToItem(const Arena::ArenaItemObject* item);
    // The reveal of a newly owned item, over every screen.
    void ShowItemReveal(const Arena::ArenaItemObject& item);
    // Into a match; false without a match scene.
    bool OpenArena();
    [[nodiscard]] ArenaViewEqupmentHolder* SelectedHolder() const;

private:
    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaViewUIManager> ui_;
    platform::Ref<ArenaViewAnalytics> analytics_;
};

}  // namespace ArenaView
