#pragma once

#include <vector>

#include "battle/reinforce/i_reinforce.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class ObjectTemplate;
}  // namespace platform
namespace Keldrath_Game::Gameplay {
class Enemy_Bastion;
}

namespace Reinforce::Legacy {

class ReinforceData;

// Reinforcement templates spawned at set enemy turns. The component stays on
// the turn keeper's object (the super weapons look for it there); its
// templates join the enemy's persons at the pose they would have under it.
// The turn check runs only when the level's authored turn-change binding calls it.
class Reinforce : public platform::Component, public IReinforce {
public:
    struct ReinforceOption {
        const platform::ObjectTemplate* reinfocePrefab = nullptr;
        // 0: one frame after the fight starts.
        int turn = 0;
        float speed = 1;
        bool isEnded = false;
        platform::Event<> OnStart;
    };

    std::vector<ReinforceOption> reinforces;

    // The turn check: spawns the options due at the enemy's turn count.
    void CheckReinforce();
    // Some option's turn is still ahead of the enemy's turn count.
    [[nodiscard]] bool IsHaveReinforces() const;
    // Every option's template archers, option by option, spawned or not.
    [[nodiscard]] std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> GetReinforceDatas() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view name) override;

private:
    void OnStageChanged();
    void Spawn(std::size_t option);
    platform::Routine SpawnAfterDemo(std::size_t option);
    platform::Routine SpawnNextFrame(std::size_t option);

    platform::Ref<Keldrath_Game::Gameplay::Enemy_Bastion> enemy_;
    platform::ListenerId stageListener_ = 0;
};

// Spawns `tmpl` for the enemy: under its persons, posed as a child of
// `anchor` would be. Returns the template's data (null without one).
ReinforceData* SpawnForEnemy(const platform::ObjectTemplate& tmpl, platform::Transform& anchor,
                             Keldrath_Game::Gameplay::Enemy_Bastion& enemy, float speed);
// Tells the arrow pool every projectile kind the templates' archers may fire.
void RegisterArrowTypes(const platform::ObjectTemplate* tmpl);
// Appends the archers of `tmpl`'s data to `out` (read from its prototype).
void AppendTemplateArchers(const platform::ObjectTemplate* tmpl,
                           std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>>& out);

}  // namespace Reinforce::Legacy
