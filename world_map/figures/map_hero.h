#pragma once

#include <memory>
#include <vector>

#include "framework/audio/audio_loop_container.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/render/bezier_path.h"

namespace platform {
class Animator;
class Camera;
class GameObject;
class ParticleSystem;
class Renderer;
class Text;
}  // namespace platform
class mapBoss;
class mapCharacterAnim;
class mapData;
class mapManager;
class mapUILookAt;

// The hero figure of the world map: stands on the current level's point,
// walks between points and, in a map fight, along a path to a boss it fights.
class mapHero final : public platform::Component {
public:
    enum class VisualState { Normal = 0, InShip = 1 };
    enum class State { wait = 0, move = 1, battle = 2 };
    struct VisualsData {
        VisualState state = VisualState::Normal;
        std::vector<platform::Ref<platform::Renderer>> renderers;
        [[nodiscard]] VisualState State() const noexcept { return state; }
        [[nodiscard]] const std::vector<platform::Ref<platform::Renderer>>& Renderers() const noexcept { return renderers; }
    };

    static constexpr int BOSS_HITS_COUNT = 2;
    // At or below this height the figure sails.
    static constexpr float kShipHeight = 3.7f;
    static int AnimInt();

    platform::Ref<platform::Animator> myAnim;
    platform::Ref<mapUILookAt> levelLook;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::GameObject> swordObj;
    platform::Ref<mapCharacterAnim> heroAnim;
    platform::Ref<platform::GameObject> heroesInRandomObj;
    platform::Ref<platform::ParticleSystem> smoke;
    std::vector<VisualsData> visuals;
    platform::Ref<mapManager> myManager;
    int curLevel = 0;
    platform::Ref<mapBoss> bossToAttack;
    bool winBattle = false;
    platform::Vector3 lastPosition, lastEuler;
    int bossAttackCount = 0;
    AudioLoopContainer stepsAudioLoop;
    platform::Event<> OnSwordHit;
    VisualState visualState = VisualState::Normal;
    State myState = State::wait;
    int lastLevel = 0;

    void Init(const mapData& data, platform::Camera* camera, mapManager& manager);
    void UpdateLevelText(int level);
    void AddLevelVisual();
    void ActivateRandomObjects(bool active);
    void SetVisualState(VisualState state);
    void SetPositionWithDirectionPoint(const platform::Vector3& position, const platform::Vector3& point, bool smooth,
                                       float time);
    void MoveHeroFromPointToPoint(const platform::Vector3& start, const platform::Vector3& end, float time);
    void MoveToAttackBoss(mapBoss& boss, float speed, const platform::BezierPath& path);
    void FinMove();
    void AttackBoss();
    void SwordAttack();
    void OpenNewRegion();
    void GetLooseHitFromBoss();
    void BackToBattle();
    void SetState(State state) { myState = state; }
    void SetBiggerText(bool value);
    // The fight rule: the hero loses when its level + 1 is below the boss's health, truncated.
    [[nodiscard]] static bool Wins(int heroLevel, float bossHealth);
    // The hero's level: the replay's completed levels, else the current
    // level plus every point of the conquered regions, plus one.
    [[nodiscard]] static int LevelOf(const mapData& data, bool replay, int completedLevels,
                                     const std::vector<int>& pointCounts);

    void Update() override;
    void OnDestroy() override;

private:
    void SetAnim(int value);
    void EndFight();
    platform::GameObject* Model() const;

    bool visualsChecked_ = false;
    bool walking_ = false;
    float walked_ = 0, walkSpeed_ = 0, pathLength_ = 0;
    platform::BezierPath path_;
    platform::ListenerId strikeListener_ = 0;
    platform::ListenerId hitListener_ = 0;
};
