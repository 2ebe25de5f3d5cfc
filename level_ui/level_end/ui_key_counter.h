#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {

// The key slots of a level; the level end counts a collected key.
class UIKeyCounter : public InitObject {
public:
    struct KeySlot {
        platform::Ref<platform::Transform> front;    // where a flying key lands
        platform::Ref<platform::GameObject> back;    // shown once the slot is filled
    };

    static inline platform::Ref<UIKeyCounter> Instance;

    std::vector<KeySlot> slots;
    // A key was collected in this level and not yet counted.
    bool isKeyAdded = false;
    float zPlane = 10;

    // World position of the slot the next key fills.
    [[nodiscard]] platform::Vector3 GetLastPoint() const;
    // Shows a collected key in slot KeysCount; the saved count is left to the level end.
    void AddKey();
    // Shows the saved keys.
    void Refresh();

    void Awake() override;
    void StartObject() override;

private:
    [[nodiscard]] static int SavedKeys();
};

}  // namespace Keldrath_Game::UI
