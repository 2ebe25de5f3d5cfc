#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {

class RewardCoinsSpawner;

// The win screen's reward rows (coins, bricks, gems). Their rewards are paid
// when the screen opens; the fly-out bursts each row into its counter, which
// counts up from the old balance to the new one as the coins land.
class CoinExploder : public platform::Component {
public:
    class ParticleData {
    public:
        platform::Ref<platform::RectTransform> constrain;  // where the row's burst starts
        platform::Ref<platform::RectTransform> target;     // the counter it flies to
        platform::Ref<platform::Text> text;
        platform::Ref<platform::GameObject> holder;
        platform::Ref<RewardCoinsSpawner> rewardSpawner;
        bool enabled = true;

        virtual ~ParticleData() = default;
        [[nodiscard]] platform::RectTransform* Target() const { return target.get(); }
        [[nodiscard]] platform::RectTransform* Constrain() const { return constrain.get(); }
        [[nodiscard]] bool Enabled() const noexcept { return enabled; }
        [[nodiscard]] platform::Text* Text() const { return text.get(); }
        [[nodiscard]] platform::GameObject* Holder() const { return holder.get(); }
        [[nodiscard]] RewardCoinsSpawner* RewardSpawner() const { return rewardSpawner.get(); }
        // The row's reward amount.
        [[nodiscard]] virtual int GetCoins() const { return 0; }
    };
    // The level's reward coins times its multiplier (the boss level's in the boss fight).
    class CoinsParticleData : public ParticleData {
    public:
        [[nodiscard]] int GetCoins() const override;
    };
    // The reward's bricks; none in the boss fight.
    class BricksParticleData : public ParticleData {
    public:
        [[nodiscard]] int GetCoins() const override;
    };
    class GemsParticleData : public ParticleData {
    public:
        [[nodiscard]] int GetCoins() const override;
    };

    CoinsParticleData coinsParticlesData;
    BricksParticleData bricksParticlesData;
    GemsParticleData gemsParticlesData;

    [[nodiscard]] const CoinsParticleData& CoinsParticlesData() const noexcept { return coinsParticlesData; }
    [[nodiscard]] const BricksParticleData& BricksParticlesData() const noexcept { return bricksParticlesData; }
    [[nodiscard]] const GemsParticleData& GemsParticlesData() const noexcept { return gemsParticlesData; }

    // Bursts every enabled row toward its counter; an inactive panel ignores it.
    void ExplodeCoins();
    [[nodiscard]] int bursts() const noexcept { return bursts_; }
    // The punch a landing coin gives its counter; a counter still punching
    // (scaled above 1) is left alone, so landings do not stack.
    static void PulseCoins(platform::Transform& counter);

private:
    void Burst(const ParticleData& row);
    int bursts_ = 0;
};

}  // namespace Keldrath_Game::UI
