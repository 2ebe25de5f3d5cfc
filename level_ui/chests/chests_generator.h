#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {
class UIKeyCounter;
}

namespace Keldrath_Game::UI::Chests {

class ChestOpener;
class KeyChest;

// Draws what the room's chests hold, and picks the grand-prize chest as the
// chests open: at the third opening by chance, at the eighth for sure, so a
// room opened to the end always gives the prize once.
class ChestsGenerator : public platform::Component {
public:
    static inline platform::Ref<ChestsGenerator> Instance;
    static constexpr int kPrizeSurelyAt = 8;

    std::vector<platform::Ref<KeyChest>> chests;
    std::vector<platform::Ref<KeyChest>> notOpened;
    std::vector<platform::Ref<KeyChest>> onOpened;
    platform::Ref<UIKeyCounter> counter;
    platform::Ref<ChestOpener> opener;
    float spawnChestChance = 0.3f;
    platform::Ref<platform::Transform> towerSpawn;
    platform::Event<KeyChest&> OnOpenChest;
    int tower = -1;
    int opened = 0;
    bool haveSkin = false;
    platform::Ref<KeyChest> skinChest;
    int minimalChestCount = 3;
    platform::Ref<platform::GameObject> towerobject;

    void Open(KeyChest& chest);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<platform::Ref<KeyChest>, platform::ListenerId>> listeners_;
};

}  // namespace Keldrath_Game::UI::Chests
