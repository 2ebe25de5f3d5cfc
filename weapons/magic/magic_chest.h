#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace platform {
class Animation;
class ParticleSystem;
}  // namespace platform

namespace MagicChestLib {

// A magic chest standing on the enemy's side: the object also carries a unit
// the player's volleys aim at and the collider arrows touch. Opened by an
// arrow or a blast, it grants its cards at once and vanishes a few seconds on.
class MagicChest : public platform::Component {
public:
    platform::Ref<platform::Animation> animation;
    platform::Ref<platform::ParticleSystem> particles;
    int cardsCount = 1;
    // From the hit to the visible opening, plus half a second.
    float openDelay = 0;
    bool opened = false;

    [[nodiscard]] int CardsCount() const noexcept { return cardsCount; }
    [[nodiscard]] float OpenDelay() const noexcept { return openDelay; }

    // The opening: animation, particles and sound, then the shrink away.
    void Execute();
};

}  // namespace MagicChestLib

namespace Keldrath_Game {

// The level's magic chests: extra targets the enemy side must lose before the
// player wins (on levels that ask for it), each granting its cards once.
class MagicChestManager : public platform::Component {
public:
    static inline platform::Ref<MagicChestManager> Instance;

    // The chests still closed.
    std::vector<platform::Ref<MagicChestLib::MagicChest>> magicChests;
    platform::Event<MagicChestLib::MagicChest*> OnChestOpened;

    // While any card fly-in plays; each fly-in sets and clears its own share.
    [[nodiscard]] bool IsOnDemo() const noexcept { return demoShares_ > 0; }
    void SetDemo(bool state) noexcept;
    [[nodiscard]] std::vector<platform::Ref<MagicChestLib::MagicChest>>& MagicChests() noexcept { return magicChests; }

    // Opens a still-closed chest and grants its cards; one already opened is ignored.
    void ExecuteChest(MagicChestLib::MagicChest* chest);
    // Authoring aids.
    void AddMagicChest(MagicChestLib::MagicChest* chest);
    void ReloadMagicChestsList();

    // Becomes Instance; its fly-ins hold the enemy's aim while they play.
    void Awake() override;
    void OnDestroy() override;
    // Registers every chest's unit as an extra target of the enemy side.
    void Start() override;

private:
    // The opened chest's target goes a while after the opening; then the
    // enemy side checks whether it is beaten.
    void OnOpenedChest(MagicChestLib::MagicChest& chest);

    int demoShares_ = 0;
    std::uint64_t demoCheck_ = 0;
};

}  // namespace Keldrath_Game
