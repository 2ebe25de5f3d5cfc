#pragma once

#include <string>

#include <vector>

#include "arena/match/arena_accounts_builder_service.h"
#include "arena/match/arena_after_init.h"
#include "arena/match/arena_analytics.h"
#include "arena/match/arena_arrowman.h"
#include "arena/match/arena_ballistics.h"
#include "arena/match/arena_bot_data_object.h"
#include "arena/match/arena_fighter_health.h"
#include "arena/match/arena_environment_service.h"
#include "arena/match/arena_health_display.h"
#include "arena/match/camera_service.h"
#include "arena/match/enemy_control_service.h"
#include "arena/match/enemy_spawn_service.h"
#include "arena/match/input_service.h"
#include "arena/match/matchmaking_window.h"
#include "arena/match/player_spawn_service.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"

namespace platform {
class GameObject;
class LineRenderer;
class Renderer;
class Text;
class Transform;
}  // namespace platform
namespace Loader {
class LoaderManagerBase;
}

namespace Arena {

class ArenaArrow;
class Arena_DataController;
class UIAngleLine;
class UIArenaCrossSceneMove;

// Root of the "ArenaMode" scene: the duel from the matchmaking countdown to
// the end screen. The player and the opponent shoot in turns; the player
// aims by dragging vertically anywhere on the screen while the dotted arc
// shows where the arrow goes (the opponent tints when it meets it), the
// opponent aims at the flatter perfect angle with an error that shrinks with
// each of its misses. Arrows fly under the physics; the turn passes at each
// arrow's end. Only the two death handlers write the arena record.
class ArenaGameManager : public platform::Component {
public:
    static inline platform::Ref<ArenaGameManager> Instance;

    enum class State { Matchmaking, PlayerAim, PlayerFlight, EnemyAim, EnemyFlight, End };

    // Authored.
    platform::Ref<platform::Transform> player;
    platform::Ref<platform::Transform> enemy;
    platform::Ref<platform::Renderer> enemyBody;
    // The two sides: their fighters and the arrows they launch.
    platform::Ref<PlayerSpawnService> playerSpawn;
    platform::Ref<EnemySpawnService> enemySpawn;
    platform::Ref<platform::LineRenderer> arc;
    // The player's previous shot, shown while it aims again.
    platform::Ref<platform::LineRenderer> oldArc;
    platform::Ref<ArenaAccountsBuilderService> accountsBuilderService;
    platform::Ref<MatchmakingWindow> matchmakingWindow;
    platform::Ref<ArenaHealthDisplay> healthDisplay;
    platform::Ref<ArenaAnalytics> analytics;
    platform::Ref<ArenaEnvironmentService> environmentService;
    platform::Ref<CameraService> cameraService;
    platform::Ref<InputService> inputService;
    platform::Ref<UIAngleLine> angleLine;
    platform::Ref<platform::GameObject> damagePanel;
    platform::Ref<platform::Text> turnText;
    platform::Ref<platform::GameObject> turnPanel;
    platform::Ref<platform::Transform> playerBar;
    platform::Ref<platform::Transform> enemyBar;
    platform::Ref<platform::Text> playerHealthText;
    platform::Ref<platform::Text> enemyHealthText;
    platform::Ref<platform::Text> damageText;
    platform::Ref<platform::GameObject> endScreen;
    platform::Ref<platform::Text> resultText;
    platform::Ref<platform::Text> ratingText;
    platform::Ref<platform::Text> streakText;
    platform::Ref<platform::GameObject> exitButton;
    platform::Ref<Arena_DataController> record;
    platform::Ref<Loader::LoaderManagerBase> loader;
    // The rating star that goes on into the level's arena tab.
    platform::Ref<UIArenaCrossSceneMove> crossSceneMove;
    // Scene parts set up once every service above is, in this order.
    std::vector<platform::Ref<ArenaAfterInit>> afterInit;

    // The player's fighter took up its aim (true) or left it, by a shot or a cancel.
    platform::Event<bool> OnPlayerStateChanged;

    float arrowSpeed = 20;
    float gravity = 9.81f;
    // A fighter's health and damage before what it wears.
    float baseHealth = 100;
    float baseDamage = 20;
    // The aim's bounds.
    float minAngle = 5;
    float maxAngle = 80;
    // How the opponent aims over its skill.
    Template::Scriptable::ArenaBotDataObject bot;
    // Rating won or lost a match when the configuration names none.
    std::int32_t ratingPoints = 10;
    platform::Color enemyColor{0.7f, 0.25f, 0.2f, 1};
    platform::Color enemyAimedColor{0.2f, 0.85f, 0.25f, 1};

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] ArenaArrowman* playerFighter() const;
    [[nodiscard]] ArenaArrowman* enemyFighter() const;
    [[nodiscard]] const ArenaFighterHealth& playerHealth() const;
    [[nodiscard]] const ArenaFighterHealth& enemyHealth() const;
    [[nodiscard]] int shots() const noexcept { return shots_; }
    [[nodiscard]] bool won() const noexcept { return won_; }
    [[nodiscard]] bool hard() const noexcept { return hard_; }
    [[nodiscard]] const EnemyControlService& enemyControl() const noexcept { return enemyControl_; }
    [[nodiscard]] std::int32_t enemyRating() const noexcept { return enemyRating_; }
    // The opponent's turn has begun (after the wait that follows the player's miss).
    [[nodiscard]] bool enemyTurning() const noexcept { return state_ == State::EnemyAim && waitAfterMiss_ <= 0; }
    // Gems the win pays: the reward of the player's league at the match's start.
    [[nodiscard]] std::int32_t winGems() const noexcept { return winGems_; }
    // The arrow in flight, while there is one.
    [[nodiscard]] ArenaArrow* flyingArrow() const noexcept { return flying_.get(); }
    // The player's aim, as the gauge shows it.
    [[nodiscard]] float aimAngle() const noexcept { return aimAngle_; }
    [[nodiscard]] float lastAngle() const noexcept { return playerSpawn ? playerSpawn->LastAngle() : 0; }
    [[nodiscard]] bool playerAiming() const noexcept { return pressing_; }

    // The end screen's way out: the interstitial ("ARENA_INTER") when the
    // save allows one, then NextLevel. Leaving runs once, however often the
    // buttons are pressed.
    void ExitFromMode();
    // The star starts its way into the level's arena tab; the level loads a
    // second of real time later.
    void NextLevel();
    // Straight to the level, without interstitial or star.
    void Exit();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartAim();
    void OnAim(float change);
    void OnRelease();
    void OnInputEnded();
    void ShowAim();
    void HideAim();
    void Fire(bool byPlayer, float angle);
    void WatchFlight();
    void OnFighterDamaged(bool player, float amount);
    void ArrowEnded(bool byPlayer, ArenaArrow& arrow);
    void TurnAfterArrow(bool byPlayer, bool hit, float stoppedAt);
    [[nodiscard]] bool PlayerDown() const;
    void ShowPlayerTurn();
    void EnemyAim();
    void ShowHealth();
    void ShowTurn(const std::string& text);
    void ShowDamage(const std::string& text);
    void DrawArc();
    void LayArc(platform::LineRenderer* line, const ArenaShot& shot) const;
    void Finish(bool won);
    void MoveToBaseGame();
    void SetStats();
    // Both figures in what they wear: the player's equipment, the opponent's look.
    void Dress();
    void UnlockControls();
    void TurnChanged(bool enemyShoots);
    platform::Routine LeaveAfter(float realSeconds);
    [[nodiscard]] ArenaShot ShotOf(bool byPlayer, float angle) const;
    [[nodiscard]] ArenaTargetBox BodyOf(bool playerSide) const;
    [[nodiscard]] ArenaTargetBox HeadOf(bool playerSide) const;
    [[nodiscard]] float EnemyPerfectAngle();
    // The physics' step: the arcs and the opponent's tests fly as the arrows do.
    [[nodiscard]] float FixedStep() const;
    [[nodiscard]] bool PredictsPlayerHit(float angle) const;

    State state_ = State::Matchmaking;
    float stateTime_ = 0;
    bool pressing_ = false;
    // The turn line told the player it is getting up.
    bool showedDown_ = false;
    float aimAngle_ = 30;
    bool enemyAimed_ = false;
    int shots_ = 0;
    EnemyControlService enemyControl_;
    float enemyShown_ = 30;
    bool enemyStarted_ = false;
    float fireWait_ = -1;
    std::int32_t enemyRating_ = 0;
    platform::Ref<ArenaArrow> flying_;
    float waitAfterMiss_ = 0;
    bool won_ = false;
    bool hard_ = false;
    bool leaving_ = false;
    bool nextLevel_ = false;
    float matchStart_ = 0;
    std::int32_t ratingBefore_ = 0;
    std::int32_t winGems_ = 0;
};

}  // namespace Arena
