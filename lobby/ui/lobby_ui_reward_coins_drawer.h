#pragma once

#include <string>

#include "level_ui/level_end/reward_coins_spawner.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Transform;
}

namespace Lobby {

// Makes a payment visible: a burst of coins flies from where it was paid to
// its counter, which then counts up to the new balance while it pulses.
class Lobby_UIRewardCoinsDrawer : public Keldrath_Game::UI::RewardCoinsSpawner {
public:
    static constexpr float kSoundDelay = 1.25f;  // real seconds
    static constexpr int kMaxParticles = 15;

    platform::Ref<platform::Transform> content;
    // The burst: a template with a platform::UIParticleEmitter.
    std::string burstTemplate;
    platform::Vector3 pos{};
    platform::Ref<platform::GameObject> spawnedItem;

    void SetSpawnPoint(platform::Vector3 position) override { pos = position; }
    void SetTarget(::UI::IUICounterDisplay* counter) override;
    platform::GameObject* SpawnCoins(int coinsAdded, bool removeStartCoins) override;
    void PulseCounter(int startCoins, int coinsAdded);
    void SmoothCounter(int startCoins, int coinsAdded, float time);
    [[nodiscard]] ::UI::IUICounterDisplay* Target() const;

    void OnDisable() override;

private:
    platform::Routine AnimatePulsing(int startCoins, int coinsAdded, bool pulse, float finalTime);
    [[nodiscard]] float BurstDuration() const;

    // The counter as a component, so that a destroyed one reads null.
    platform::Ref<platform::Component> target_;
};

}  // namespace Lobby
