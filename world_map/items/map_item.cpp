/*
 * Holds the pickup steps common to map rewards. Activate checks that the item can be taken,
 * records the pickup, lets the subclass pay through OnActivate, then removes the reward and locks
 * the item against a second tap. AddMoney is the payment helper: it adds to the saved points,
 * refreshes the counter and asks for the reward window.
 */
#include "world_map/items/map_item.h"

#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/render/renderer.h"
#include "world_map/manager/map_manager.h"
#include "world_map/screens/map_ui_manager.h"

namespace Map::MapItems {

bool MapItem::isCanClick() const {
    const mapManager* m = manager.get();
    const mapUIManager* ui = m ? m->uiManager.get() : nullptr;
    // Without a UI manager the active state alone decides.
    return activeState && (!ui || ui->CanGetItem());
}

void MapItem::Init(bool isActive, const MapItemCords& cords) {
    ActiveItem(isActive);
    itemCoords = cords;
}

void MapItem::ActiveItem(bool state) {
    activeState = state;
    // Swaps materials along with the flag; entries whose renderer is gone are skipped.
    for (ColorChanger::ColorMesh& mesh : colorChanger.meshes)
        if (platform::MeshRenderer* r = mesh.meshRenderer.get()) r->SetSharedMaterials(state ? mesh.activeMats : mesh.lockedMats);
}

void MapItem::Activate() {
    if (isCanClick()) {
        // The record before the window: a kill while it shows keeps the reward collected.
        if (mapManager* m = manager.get()) m->RecordPickup(itemCoords);
        OnActivate();
        if (mapManager* m = manager.get()) m->RemoveReward(itemCoords);
        activeState = false;
    }
    // Outside the check, so a tap on a locked item is felt as well.
    Keldrath_Game::VibrationsManager::PlayHaptic();
}

void MapItem::AddMoney(int count) {
    mapManager* m = manager.get();
    auto* saves = m && m->loader ? m->loader->saveData.get() : nullptr;
    if (saves) saves->AddToPref(Prefs::Points, count);
    if (auto* counter = UI::UIMoneyDisplay::Instance.get()) {
        counter->UpdateText();
    } else {
        Print::Log("MapItem: no coin counter to redraw");
    }
    if (m)
        if (mapUIManager* ui = m->uiManager.get()) ui->ShowGetItem(count, sprite);
}

}  // namespace Map::MapItems
