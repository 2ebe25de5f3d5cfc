#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace platform

class BossGameplay_Archer;
class BossGameplay_Boss;
class BossGameplay_Manager;

namespace platform {
class ObjectTemplate;
}

// One of the player's towers: what the bosses walk to and wreck. Standing it
// is one model; wrecked, its parts fly apart and shrink away.
class BossGameplay_Tower : public platform::Component {
public:
    // ---- authored ----
    platform::Ref<platform::GameObject> _towerModel;
    platform::Ref<platform::Transform> _partsParent;
    platform::Ref<platform::Transform> _archersPositionsParent;
    const platform::ObjectTemplate* _archerTemplate = nullptr;
    platform::Ref<platform::Collider> _charCollider;
    int _archersCount = 0;
    float _archersDamage = 0.25f;
    bool _legAttack = false;

    // ---- run-time ----
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    std::vector<platform::Ref<BossGameplay_Archer>> _archers;
    std::vector<platform::Ref<platform::Rigidbody>> _partsRigidbodies;
    std::vector<platform::Ref<platform::Transform>> _partsTransforms;
    std::vector<platform::Ref<platform::MeshRenderer>> _partsRenderers;
    std::vector<platform::Vector3> _partsPositions;
    int _partsRigidbodiesCount = 0;
    bool _destroyed = false;
    // The boss its archers aim at first: the one that starts nearest.
    platform::Ref<BossGameplay_Boss> _startBoss;

    virtual void Initialize(BossGameplay_Manager& manager);
    virtual void AttackedByBoss();
    void StartBattleButtonPressed();

    [[nodiscard]] bool LegAttack() const noexcept { return _legAttack; }
    [[nodiscard]] platform::Transform& GetTransform() const { return transform(); }
    [[nodiscard]] int GetArchersCount() const noexcept { return _archersCount; }

protected:
    // Its archers, each placed at its spot and turned to the tower's boss.
    void CreateArchers(BossGameplay_Manager& manager);

private:
    platform::Routine Shrink();
};
