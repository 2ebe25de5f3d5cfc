#pragma once

#include <vector>

#include "battle/bastion/battle_hooks.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Image;
}  // namespace platform

namespace Keldrath_Game::UI {

// The key slots of a level, of the key-chest room or of a bonus level. A key
// collected in the fight flies to the next free slot; the saved count grows
// only at the level end (`isKeyAdded`). The fight reaches it as its key
// counter slot.
class UIKeyCounter : public InitObject, public Gameplay::KeyCounterSlot {
public:
    struct KeyUI {
        platform::Ref<platform::Image> forward;   // the slot's front: where a flying key lands
        platform::Ref<platform::Image> backward;  // the key shown while the slot holds one
    };

    // The counter that started last.
    static inline platform::Ref<UIKeyCounter> Instance;

    std::vector<KeyUI> keys;
    // A key was collected in this level and not yet counted.
    bool isKeyAdded = false;
    // Depth of the slots for flying keys.
    float zPlane = 10;
    // Shown even in a scene without keys (the room, a bonus level).
    bool enableCounter = false;
    // Hidden but still the scene's counter where no keys are placed.
    bool disable = false;

    [[nodiscard]] float GetZ() const noexcept { return zPlane; }
    // World position of the slot the next key fills (slot KeysCount, kept in range).
    [[nodiscard]] platform::Vector3 GetLastPoint() const;
    // Shows the key that just arrived in slot KeysCount.
    void AddKey();
    // Grows the slot's key in and punches it; marks a key as collected.
    void AnimateKey(int slot);
    // Animates slots 0 to count - 1.
    void ActiveKeys(int count);
    // Spends the last held key: its image shrinks away and the count drops (saved).
    void RemoveKey();
    void SetDisable(bool state) { enableCounter = state; }
    // Rebuilds `keys` from the children: the first child holds the fronts,
    // the second the keys, one per slot in the same order.
    void GetKeys();

    [[nodiscard]] bool KeyCollected() const override { return isKeyAdded; }
    [[nodiscard]] platform::Vector3 NextSlotPoint() const override { return GetLastPoint(); }
    [[nodiscard]] float SlotDepth() const override { return zPlane; }
    void KeyArrived() override { AddKey(); }

    // Shows or hides the counter for this scene, becomes Instance and shows the held keys.
    void StartObject() override;

private:
    [[nodiscard]] static int SavedKeys();
};

}  // namespace Keldrath_Game::UI
