#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace MagicChestLib {

// Marks a collider's object as a magic chest standing on the enemy bastion;
// it carries an archer the player's volley aims at.
class MagicChest : public platform::Component {
public:
    int cardsCount = 1;
    float openDelay = 0;
    platform::Ref<platform::GameObject> animation;
    platform::Ref<platform::GameObject> particles;
    bool opened = false;

    // Starts the chest's opening.
    void Execute();
};

}  // namespace MagicChestLib

namespace Keldrath_Game {

// The level's magic chests: extra targets the enemy side must lose before the
// player wins. The cards they grant come with the magic cards.
class MagicChestManager : public platform::Component {
public:
    static inline platform::Ref<MagicChestManager> Instance;

    std::vector<platform::Ref<MagicChestLib::MagicChest>> magicChests;
    platform::Event<MagicChestLib::MagicChest*> OnChestOpened;
    bool isOnDemo = false;

    [[nodiscard]] bool IsOnDemo() const noexcept { return isOnDemo; }
    void SetDemo(bool state) noexcept { isOnDemo = state; }
    [[nodiscard]] std::vector<platform::Ref<MagicChestLib::MagicChest>>& MagicChests() noexcept { return magicChests; }

    // Opens a still-closed chest; one already opened is ignored.
    void ExecuteChest(MagicChestLib::MagicChest* chest);

    void Awake() override { Instance = this; }
    // Registers every chest's archer as an extra target of the enemy side.
    void Start() override;
};

}  // namespace Keldrath_Game
