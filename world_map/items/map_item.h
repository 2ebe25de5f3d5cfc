/*
 * Declares the base of the collectable map rewards, with its state, its two looks and the hooks
 * that subclasses fill in. Init has to come before Activate, since it sets both the active state
 * and the coordinates under which the pickup is recorded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/levels/map_item_cords.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform
class mapManager;

namespace Map::MapItems {

// A reward lying on a level point: active (collectable, once) or locked.
class MapItem : public platform::Component {
public:
    struct ColorChanger {
        struct ColorMesh {
            platform::Ref<platform::MeshRenderer> meshRenderer;
            // Full material lists, handed to the renderer as a whole when the state changes.
            std::vector<std::shared_ptr<platform::Material>> activeMats, lockedMats;
        };
        std::vector<ColorMesh> meshes;
    };

    ColorChanger colorChanger;
    MapItemCords itemCoords;
    // Passed to the reward window together with the amount.
    std::string sprite = "Coins";
    bool activeState = false;
    platform::Ref<mapManager> manager;

    [[nodiscard]] const std::string& Icon() const noexcept { return sprite; }
    [[nodiscard]] bool ActiveState() const noexcept { return activeState; }
    [[nodiscard]] bool isCanClick() const;

    virtual void Init(bool isActive, const MapItemCords& cords);
    // An override that skips the base version must record, remove and deactivate by itself.
    virtual void Activate();
    virtual void DisableAnimations() {}
    // Called once the tap has been accepted; payment belongs here.
    virtual void OnActivate() {}

    void ActiveItem(bool state);
    void AddMoney(int count);
};

}  // namespace Map::MapItems
