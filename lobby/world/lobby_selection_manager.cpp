/*
 * Turns a mouse press into a picked world object and raises OnSelectItem with it. Update does
 * nothing before Init; after that it tries CollectRaycasters each frame until that succeeds, and
 * hands each press to Pick. Pick checks the camera, the tab and the interface before it casts a
 * ray into the world. The raycasters list is filled both by CollectRaycasters and by outside calls
 * to AddRaycaster.
 */
#include "lobby/world/lobby_selection_manager.h"

#include <algorithm>

#include "framework/flow/game_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_event_data.h"

namespace Lobby {

using Keldrath_Game::UI::UIBottomPanel;

void Lobby_SelectionManager::Init() { inited_ = true; }

// Null and repeats are dropped, so the same window may register more than once.
void Lobby_SelectionManager::AddRaycaster(platform::GraphicRaycaster* raycaster) {
    if (!raycaster) return;
    for (const auto& r : raycasters)
        if (r.get() == raycaster) return;
    raycasters.emplace_back(raycaster);
}

// The level canvas and the tab bar come with the level: until both exist, looked for at every frame.
void Lobby_SelectionManager::CollectRaycasters() {
    platform::Canvas* level = Template::Managers::GameManager::Canvas.get();
    UIBottomPanel* bar = UIBottomPanel::Instance.get();
    // Presses are still handled while this waits, blocked only by the raycasters added so far.
    if (!level || !bar) return;
    collected_ = true;
    // Inactive ones are gathered too, since the search runs once; Pick skips those that are off at
    // the time of the tap.
    for (platform::GraphicRaycaster* r : level->gameObject().GetComponentsInChildren<platform::GraphicRaycaster>(true))
        AddRaycaster(r);
    // The tab bar's own raycaster does not block: it covers only the bar.
    if (auto* own = bar->gameObject().GetComponent<platform::GraphicRaycaster>())
        raycasters.erase(std::remove_if(raycasters.begin(), raycasters.end(),
                                        [own](const auto& r) { return r.get() == own; }),
                         raycasters.end());
}

// The cheap checks come first, and the first raycaster with a hit ends the search.
platform::GameObject* Lobby_SelectionManager::Pick(platform::Vector2 screen) {
    platform::Camera* cam = camera.get();
    if (!cam || !cam->isActiveAndEnabled()) return nullptr;
    // Without a tab bar this check passes, so the tap goes on.
    if (const UIBottomPanel* bar = UIBottomPanel::Instance.get(); bar && bar->ActiveTabIndex() != UIBottomPanel::BATTLE_INDEX)
        return nullptr;
    platform::PointerEventData pointer;
    pointer.position = screen;
    for (const auto& ref : raycasters) {
        platform::GraphicRaycaster* r = ref.get();
        if (!r || !r->isActiveAndEnabled()) continue;
        // Emptied for each raycaster, so the test below sees only its hits; the member vector
        // keeps its memory between taps.
        hits_.clear();
        r->Raycast(pointer, hits_);
        if (!hits_.empty()) return nullptr;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0}), hit, platform::Mathf::Infinity, mask))
        return nullptr;
    // This is the object that holds the collider itself, not a parent of it; listeners have to
    // look for their components from there.
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}

void Lobby_SelectionManager::Update() {
    if (!inited_) return;
    if (!collected_) CollectRaycasters();
    const platform::Input& input = world().input();
    // True only in the frame the button goes down, so holding it raises the event once.
    if (!input.GetMouseButtonDown(0)) return;
    const platform::Vector3 at = input.mousePosition();
    if (platform::GameObject* picked = Pick({at.x, at.y})) OnSelectItem.Raise(picked);
}

}  // namespace Lobby
