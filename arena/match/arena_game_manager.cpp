/*
 * Runs an arena duel as a state machine: Start sets up both sides and locks the controls,
 * UnlockControls opens the player's turn, and the shots then alternate until a death calls Finish.
 * Input events drive the player's turn and Update drives the opponent's; both lead to Fire, which
 * ties the arrow's end to TurnAfterArrow, where the turn passes. The arcs, the opponent's tint and
 * its hit test share ShotOf, BodyOf and HeadOf, so a change to one of those shifts them together.
 * Player input that arrives outside its state is dropped.
 */
#include "arena/match/arena_game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/data/arena_data_controller.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/items/arena_fighter_stats.h"
#include "arena/match/arena_arrow.h"
#include "arena/match/ui_angle_line.h"
#include "arena/match/ui_arena_cross_scene_move.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/ad_calls.h"
#include "arena/data/arena_data_object.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/loader_manager_base.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/text.h"

namespace Arena {

namespace {

using platform::Vector2;

constexpr float kArcSeconds = 4;      // the arcs' length in flight time
constexpr float kArcDotEvery = 0.08f; // seconds of flight between two points of an arc
constexpr float kPredictSeconds = 5;  // the opponent's test of a forced miss
constexpr float kLongestFlight = 8;   // an arrow still flying then is ended where it is
constexpr float kMissWait = 1;        // the player's miss is watched before the turn passes
constexpr const char* kYourTurn = "Your turn: drag, then let go";
constexpr const char* kGettingUp = "Getting up...";
constexpr const char* kInterPlacement = "ARENA_INTER";
constexpr float kLeaveDelay = 1;  // real seconds between the end screen's button and the level's load

// A missing transform reads as the origin, so callers need no null check but then measure from (0,
// 0).
Vector2 Flat(const platform::Transform* t) {
    if (!t) return {};
    const auto p = t->position();
    return {p.x, p.y};
}

void Show(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Active(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void ArenaGameManager::Awake() { Instance = platform::Ref<ArenaGameManager>(this); }

void ArenaGameManager::Start() {
    auto& time = world().time();
    matchStart_ = time.time;

    // Read the record before anything below uses it: the hard flag, the opponent's accounts, the
    // stats and the figures are all taken from it.
    if (record) record->UpdateData();
    hard_ = record && record->Data().IsHardLevel();
    // The opponent first: its rating, look and skill are drawn before its aim.
    std::shared_ptr<const ArenaDataObject> config = record ? record->arenaDataObject : nullptr;
    if (config) ratingPoints = config->RatingScoresForWin();
    float skill = 0;
    if (ArenaAccountsBuilderService* accounts = accountsBuilderService.get(); accounts && record) {
        accounts->Init(*record, config);
        skill = accounts->EnemySkill();
        enemyRating_ = accounts->LeguePlayerEnemy().rating;
        if (const auto* legue = accounts->PlayerLegue()) winGems_ = legue->ArenaReward();
    } else {
        Print::LogError("ArenaGameManager: no accounts builder or record; the opponent is a beginner");
    }
    // This has to come before EnemyPerfectAngle below, because it moves the spawn points the aim
    // is measured between. It also draws from the same generator as the opponent's aim, so moving
    // it would change what a given seed plays.
    if (ArenaEnvironmentService* environment = environmentService.get()) environment->Init();
    // The arcs and the opponent's aim fly as the arrows do.
    const platform::Vector3 g = platform::Physics::gravity();
    platform::Physics::SetGravity2D({g.x, g.y});
    // Kept as a positive pull downwards, since the flight steps subtract it: a physics gravity of
    // -9.81 on y gives 9.81 here.
    gravity = -g.y;
    SetStats();
    Dress();
    for (const bool side : {true, false}) {
        ArenaArrowman* fighter = side ? playerFighter() : enemyFighter();
        if (!fighter) {
            Print::LogError(std::string("ArenaGameManager: no ") + (side ? "player" : "opponent") + " fighter");
            continue;
        }
        // The side is captured by value, so one pair of handlers serves both fighters: true is the
        // player, whose death calls Finish(false).
        fighter->OnDamage.Add(this, [this, side](float amount) { OnFighterDamaged(side, amount); });
        // The player's death is the loss, the opponent's the win.
        fighter->OnDeath.Add(this, [this, side] { Finish(!side); });
    }
    // Passed on only after the configuration may have replaced the authored ratingPoints, so the
    // star and Finish work with the same figure.
    if (UIArenaCrossSceneMove* move = crossSceneMove.get()) move->ratingPoints = ratingPoints;
    platform::Random& random = world().random();
    const float perfect = EnemyPerfectAngle();
    enemyControl_.Init(bot, skill, perfect, minAngle, maxAngle, random);
    // The shown angle starts at the first target, held within the aim's bounds: with 5 and 80, a
    // target of 3 starts at 5.
    enemyShown_ = std::clamp(enemyControl_.targetAngle(), minAngle, maxAngle);
    Print::Log("Enemy Skill: " + std::to_string(skill) + ", Enemy Perfect Angle: " + std::to_string(perfect) +
               ", Enemy Start Angle: " + std::to_string(enemyControl_.targetAngle()));
    if (ArenaHealthDisplay* display = healthDisplay.get(); display && accountsBuilderService)
        display->Init(*accountsBuilderService);
    state_ = State::Matchmaking;
    stateTime_ = 0;
    Active(endScreen.get(), false);
    Active(exitButton.get(), false);
    ShowDamage("");
    ShowTurn("");
    ShowHealth();
    if (UIAngleLine* gauge = angleLine.get()) gauge->Init(*this);
    for (const auto& part : afterInit)
        if (ArenaAfterInit* p = part.get()) p->Init(*this);
    if (ArenaAnalytics* a = analytics.get()) a->OnArenaStartReport();
    if (InputService* input = inputService.get()) {
        // Touches on any of the match's canvases are the UI's.
        std::vector<platform::Ref<platform::GraphicRaycaster>> raycasters;
        for (platform::GraphicRaycaster* r : world().FindObjectsOfType<platform::GraphicRaycaster>(true))
            raycasters.emplace_back(r);
        input->Init(std::move(raycasters));
        // Locked before the handlers are added and the window opens; UnlockControls is what
        // releases it.
        input->LockControl(true);
        input->OnStartAim.Add(this, &ArenaGameManager::OnStartAim);
        input->OnVertical.Add(this, &ArenaGameManager::OnAim);
        input->OnRiseArrow.Add(this, &ArenaGameManager::OnRelease);
        input->OnDisable.Add(this, &ArenaGameManager::OnInputEnded);
    }
    // The player's controls stay locked until the window's countdown ends.
    MatchmakingWindow* window = matchmakingWindow.get();
    if (window && accountsBuilderService && record) {
        // Subscribed before Init, so a close raised while the window is being set up would still
        // open the first turn.
        window->OnPreviewClosed.Add(this, &ArenaGameManager::UnlockControls);
        window->Init(*accountsBuilderService, *record);
    } else {
        UnlockControls();
    }
}

void ArenaGameManager::UnlockControls() {
    // Works once a match: a repeated close of the window must not throw a running turn back to the
    // player's aim.
    if (state_ != State::Matchmaking) return;
    if (InputService* input = inputService.get()) input->LockControl(false);
    state_ = State::PlayerAim;
    stateTime_ = 0;
    ShowTurn(kYourTurn);
}

void ArenaGameManager::SetStats() {
    ArenaFighterStats player;
    ArenaFighterStats enemy;
    player.ResetStats(baseHealth, baseDamage);
    enemy.ResetStats(baseHealth, baseDamage);
    const ArenaDataObject* config = record ? record->arenaDataObject.get() : nullptr;
    if (config && record) player.SetStatsBy(record->PlayerData(), *config, baseHealth, baseDamage);
    if (config && accountsBuilderService)
        enemy.SetStatsBy(accountsBuilderService->EnemyEquipmentData(), *config, baseHealth, baseDamage);
    // The side's modifier scales the finished maximum, equipment included: 1.2 on 100 gives 120.
    // Without a spawn service the factor is 1.
    float enemyHealth = (enemySpawn ? enemySpawn->healthModify : 1.0f) * enemy.maxHealth;
    // The opponents of the first wins have their health authored.
    if (config && record) {
        const auto& custom = config->CustomHealth();
        const std::int32_t wins = record->Data().winsPlayed;
        // The authored figure replaces the modified health, it does not scale it. With three
        // entries, 0, 1 and 2 wins pick them in turn, and from 3 wins on the computed health
        // stands. A negative count is refused before the cast would turn it into a huge index.
        if (wins >= 0 && static_cast<std::size_t>(wins) < custom.size()) enemyHealth = custom[static_cast<std::size_t>(wins)];
    }
    // Health floors at 1 whatever the modifiers and authored figures.
    if (ArenaArrowman* p = playerFighter()) {
        // The figure passed is already the final maximum, so the bonus argument is 0.
        p->health().Init(player.maxHealth, 0);
        p->damage = player.damage;
    }
    if (ArenaArrowman* e = enemyFighter()) {
        e->health().Init(enemyHealth, 0);
        e->damage = enemy.damage;
    }
}

void ArenaGameManager::Dress() {
    const ArenaDataObject* config = record ? record->arenaDataObject.get() : nullptr;
    if (!config) return;
    if (ArenaArrowman* p = playerFighter())
        if (ArenaArrowmanBuilder* figure = p->arenaArrowmanBuilder.get()) figure->Init(*config, record->PlayerData());
    if (ArenaArrowman* e = enemyFighter(); e && accountsBuilderService)
        if (ArenaArrowmanBuilder* figure = e->arenaArrowmanBuilder.get())
            figure->Init(*config, accountsBuilderService->RandomEquipment());
}

ArenaArrowman* ArenaGameManager::playerFighter() const { return playerSpawn ? playerSpawn->spawnedPlayer.get() : nullptr; }

ArenaArrowman* ArenaGameManager::enemyFighter() const { return enemySpawn ? enemySpawn->spawnedPlayer.get() : nullptr; }

const ArenaFighterHealth& ArenaGameManager::playerHealth() const {
    // Static, so the returned reference outlives the call. A side without a fighter reads as alive
    // at 100 of 100, and its bar shows full.
    static const ArenaFighterHealth kNone;
    const ArenaArrowman* p = playerFighter();
    return p ? p->health() : kNone;
}

const ArenaFighterHealth& ArenaGameManager::enemyHealth() const {
    static const ArenaFighterHealth kNone;
    const ArenaArrowman* e = enemyFighter();
    return e ? e->health() : kNone;
}

void ArenaGameManager::OnDestroy() {
    if (matchmakingWindow) matchmakingWindow->OnPreviewClosed.RemoveOwner(this);
    // Cleared only if it still points here: a newer manager may have taken Instance in its own
    // Awake.
    if (Instance.get() == this) Instance = {};
}

float ArenaGameManager::EnemyPerfectAngle() {
    // From where its next arrow leaves (worked out at a level aim, as the opponent stands
    // before it turns) to the player's spine; out of reach reads 0, as no aim at all.
    if (enemySpawn) (void)enemySpawn->GetArrowSpawnPoint(0);
    const ArenaArrowman* target = playerFighter();
    const platform::Transform* spine = target ? target->spine.get() : nullptr;
    // Without a fighter or its spine, the aim goes for the centre of the body box, one unit above
    // the player's feet.
    const Vector2 at = spine ? Flat(spine) : BodyOf(true).center;
    return ArenaPerfectAngle(ShotOf(false, 0).from, at, arrowSpeed, gravity).value_or(0.0f);
}

float ArenaGameManager::FixedStep() const {
    const float step = world().time().fixedDeltaTime;
    // Callers divide by the step, so a zero or negative one falls back to 0.02 and keeps their
    // step counts finite.
    return step > 0 ? step : 0.02f;
}

bool ArenaGameManager::PredictsPlayerHit(float angle) const {
    // Five seconds of flight at the physics' step, down to three units under the player's feet.
    const float dt = FixedStep();
    // At a step of 0.02 this makes 250 steps.
    const int steps = static_cast<int>(std::ceil(kPredictSeconds / dt));
    const ArenaShot shot = ShotOf(false, angle);
    const float floor = Flat(player.get()).y - 3;
    return shot.FirstHit(BodyOf(true), dt, steps, floor).has_value() ||
           shot.FirstHit(HeadOf(true), dt, steps, floor).has_value();
}

ArenaTargetBox ArenaGameManager::BodyOf(bool playerSide) const {
    // Placed from the side's own transform, so the box stays at the spot where the side stands and
    // does not follow the fighter's pose, even when it is knocked down.
    const Vector2 at = Flat(playerSide ? player.get() : enemy.get());
    return {{at.x, at.y + 1}, {0.45f, 1}};
}

ArenaTargetBox ArenaGameManager::HeadOf(bool playerSide) const {
    const Vector2 at = Flat(playerSide ? player.get() : enemy.get());
    return {{at.x, at.y + 2.3f}, {0.3f, 0.3f}};
}

ArenaShot ArenaGameManager::ShotOf(bool byPlayer, float angle) const {
    ArenaShot shot;
    // The player shoots towards growing x, the opponent towards falling x.
    shot.facing = byPlayer ? 1.0f : -1.0f;
    const SpawnServiceBase* side = byPlayer ? static_cast<const SpawnServiceBase*>(playerSpawn.get()) : enemySpawn.get();
    if (side) {
        const platform::Vector3 from = side->LaunchPoint(angle);
        shot.from = {from.x, from.y};
    } else {
        const Vector2 at = Flat(byPlayer ? player.get() : enemy.get());
        // Without a spawn service the arrow starts one unit ahead of the feet and 1.6 above them:
        // an opponent at (10, 0) shoots from (9, 1.6).
        shot.from = {at.x + shot.facing, at.y + 1.6f};
    }
    shot.angleDegrees = angle;
    shot.speed = arrowSpeed;
    shot.gravity = gravity;
    return shot;
}

void ArenaGameManager::Update() {
    const float dt = world().time().deltaTime;
    stateTime_ += dt;
    switch (state_) {
        case State::Matchmaking:
            break;
        case State::PlayerAim:
            // Knocked down, the player aims again once it stands.
            if (PlayerDown() != showedDown_) ShowPlayerTurn();
            break;
        case State::EnemyAim:
            // The wait is above zero on entry, so the camera is told of the new turn in the single
            // frame that uses it up, and EnemyAim first runs in the frame after. After a hit the
            // wait is 0 and TurnAfterArrow has told the camera itself.
            if (waitAfterMiss_ > 0) {
                // The opponent starts thinking once the miss was watched.
                waitAfterMiss_ -= dt;
                stateTime_ = 0;
                if (waitAfterMiss_ <= 0) TurnChanged(true);
                break;
            }
            EnemyAim();
            break;
        case State::PlayerFlight:
        case State::EnemyFlight:
            WatchFlight();
            break;
        case State::End:
            break;
    }
}

void ArenaGameManager::OnStartAim() {
    // A second press during an aim is ignored, so OnPlayerStateChanged is raised once for each aim
    // taken up.
    if (state_ != State::PlayerAim || pressing_ || PlayerDown()) return;
    pressing_ = true;
    // The box fighter has no aim pose to wait for: its bow is ready at the press.
    if (InputService* input = inputService.get()) input->PlayerReady(true);
    // Raised after pressing_ is set, so a listener that asks playerAiming() gets the new answer.
    OnPlayerStateChanged.Raise(true);
    ShowAim();
}

void ArenaGameManager::OnAim(float change) {
    if (state_ != State::PlayerAim || !pressing_) return;
    // Each drag adds to the angle kept from the last aim, and the sum is clamped at once: 78 plus
    // 5 stops at 80, and dragging back takes effect immediately instead of first working off the
    // excess.
    aimAngle_ = std::clamp(aimAngle_ + change, minAngle, maxAngle);
    ShowAim();
}

void ArenaGameManager::OnRelease() {
    if (state_ != State::PlayerAim || !pressing_) return;
    // Cleared before Fire, so an OnInputEnded that follows the release finds nothing to cancel and
    // does not raise the event a second time.
    pressing_ = false;
    HideAim();
    Fire(true, aimAngle_);
    OnPlayerStateChanged.Raise(false);
}

void ArenaGameManager::OnInputEnded() {
    // A press that ends without a release is a cancel: no arrow leaves, the state stays PlayerAim
    // and the angle is kept for the next press.
    if (!pressing_) return;
    pressing_ = false;
    HideAim();
    OnPlayerStateChanged.Raise(false);
}

void ArenaGameManager::ShowAim() { DrawArc(); }

void ArenaGameManager::HideAim() {
    if (arc) arc->SetPositionCount(0);
    if (oldArc) oldArc->SetPositionCount(0);
}

void ArenaGameManager::DrawArc() {
    const ArenaShot shot = ShotOf(true, aimAngle_);
    const ArenaTargetBox body = BodyOf(false);
    const ArenaTargetBox head = HeadOf(false);
    const float dt = FixedStep();
    const int steps = static_cast<int>(std::ceil(kArcSeconds / dt));
    // Tests each step of the flight rather than the dots, which are spaced too widely to show
    // reliably whether the arrow meets the opponent.
    const bool meets = shot.FirstHit(body, dt, steps).has_value() || shot.FirstHit(head, dt, steps).has_value();
    // The material is touched only when the answer changes, not on every drag event.
    if (meets != enemyAimed_) {
        enemyAimed_ = meets;
        if (platform::Renderer* r = enemyBody.get())
            if (platform::Material* m = r->material()) m->SetColor(meets ? enemyAimedColor : enemyColor);
    }
    LayArc(arc.get(), shot);
    // The previous shot's arc, to correct from; none before the first shot.
    if (lastAngle() != 0) LayArc(oldArc.get(), ShotOf(true, lastAngle()));
}

void ArenaGameManager::LayArc(platform::LineRenderer* line, const ArenaShot& shot) const {
    if (!line) return;
    const ArenaTargetBox body = BodyOf(false);
    const ArenaTargetBox head = HeadOf(false);
    // Stepped as the physics moves the arrow, a point every few steps, to the ground or the opponent.
    const float dt = FixedStep();
    const int steps = static_cast<int>(std::ceil(kArcSeconds / dt));
    const int every = std::max(1, static_cast<int>(std::lround(kArcDotEvery / dt)));
    // At a step of 0.02 the arc has 200 steps and a dot every 4, so room is made for 51 points;
    // the count is cut to those really placed once the loop ends.
    const int points = steps / every + 1;
    Vector2 p = shot.from;
    Vector2 v = shot.Velocity();
    int n = 0;
    line->SetPositionCount(points);
    for (int i = 0; i < steps && n < points; ++i) {
        // Velocity first, then position. The other way round the dots would drift upwards from
        // this path: after 50 steps of 0.02 at a gravity of 9.81, by about 0.2 units.
        v.y -= shot.gravity * dt;
        p = p + v * dt;
        if (i % every == 0) line->SetPosition(n++, {p.x, p.y, 0});
        // Stops at ground height 0 or inside either box. The check runs on every step, so the last
        // dot may lie a few steps short of the point of contact.
        if (p.y < 0 || body.Contains(p) || head.Contains(p)) break;
    }
    line->SetPositionCount(n);
}

void ArenaGameManager::Fire(bool byPlayer, float angle) {
    // The last hit's label stays until the next arrow leaves.
    ShowDamage("");
    // The colour and enemyAimed_ are reset together: DrawArc recolours only on a change of the
    // flag, so resetting just one would leave the next aim with the wrong tint.
    if (platform::Renderer* r = enemyBody.get())
        if (platform::Material* m = r->material()) m->SetColor(enemyColor);
    enemyAimed_ = false;
    ArenaArrowman* shooter = byPlayer ? playerFighter() : enemyFighter();
    // A side without a fighter still shoots with the base damage.
    const float damage = shooter ? shooter->damage : baseDamage;
    ArenaArrow* launched = nullptr;
    if (byPlayer) {
        ++shots_;
        if (PlayerSpawnService* side = playerSpawn.get()) launched = side->Shoot(angle, arrowSpeed, damage);
    } else if (EnemySpawnService* side = enemySpawn.get()) {
        launched = side->SpawnArrow(angle, side->Force(), damage);
    }
    // Set before the check below, because TurnAfterArrow moves the state on; set later, it would
    // overwrite the new turn with a flight that has no arrow.
    state_ = byPlayer ? State::PlayerFlight : State::EnemyFlight;
    stateTime_ = 0;
    if (!launched) {
        // Logged by the side; the turn passes as after a miss at the shooter's feet.
        TurnAfterArrow(byPlayer, false, Flat(byPlayer ? player.get() : enemy.get()).x);
        return;
    }
    flying_ = platform::Ref<ArenaArrow>(launched);
    // The handler holds a Ref and checks it instead of keeping the raw pointer. The shooter is
    // captured too, so the end is credited to the right side whatever the state is by then.
    const platform::Ref<ArenaArrow> ref(launched);
    launched->OnArrowEnd.Add(this, [this, byPlayer, ref] {
        if (ref) ArrowEnded(byPlayer, *ref);
    });
    if (CameraService* c = cameraService.get()) {
        if (byPlayer)
            c->ArrowRisedPlayer(launched->transform());
        else
            c->ArrowRisedEnemy(launched->transform());
    }
}

void ArenaGameManager::TurnChanged(bool enemyShoots) {
    if (CameraService* c = cameraService.get()) c->OnArenaStateChanged(enemyShoots);
}

void ArenaGameManager::WatchFlight() {
    // An arrow that neither met anything nor fell off the world in this long is ended where it is.
    if (ArenaArrow* a = flying_.get()) {
        // stateTime_ was zeroed in Fire, so here it is the time since the arrow left.
        if (stateTime_ > kLongestFlight) a->ArrowDisableOff();
        return;
    }
    // Gone without its end (destroyed from outside): a miss where its shooter stands.
    const bool byPlayer = state_ == State::PlayerFlight;
    TurnAfterArrow(byPlayer, false, Flat(byPlayer ? player.get() : enemy.get()).x);
}

void ArenaGameManager::OnFighterDamaged(bool playerSide, float amount) {
    char label[16];
    // One decimal, so 12.34 reads "-12.3"; snprintf cuts a longer figure to the buffer.
    std::snprintf(label, sizeof label, "-%.1f", amount);
    ShowDamage(label);
    // The bars and the death checks below read the health as it stands now, so the fighter has to
    // book the hit before it raises OnDamage.
    ShowHealth();
    if (!playerSide)
        if (CameraService* c = cameraService.get()) c->OnEnemyDamaged();
    // A killing hit ends the match: the opponent's aim has nothing left to learn.
    if (playerSide) {
        if (!playerHealth().dead) enemyControl_.OnDamagePlayer(world().random());
    } else if (!enemyHealth().dead) {
        enemyControl_.OnDamageEnemy();
    }
}

void ArenaGameManager::ArrowEnded(bool byPlayer, ArenaArrow& ended) {
    if (flying_.get() == &ended) flying_ = {};
    // Where the arrow came to rest matters only for the opponent's shots, as the measure its next
    // angle is worked out from.
    TurnAfterArrow(byPlayer, ended.IsHitPlayer(), ended.transform().position().x);
}

void ArenaGameManager::TurnAfterArrow(bool byPlayer, bool hit, float stoppedAt) {
    flying_ = {};
    // A killing arrow can end after Finish has run; without this check the turn would pass on
    // behind the end screen.
    if (state_ == State::End) return;
    // Done for the opponent's hits as well as its misses, and against a fresh perfect angle.
    if (!byPlayer)
        enemyControl_.CalculateNextAngle(stoppedAt, Flat(player.get()).x, EnemyPerfectAngle(), world().random());
    stateTime_ = 0;
    if (byPlayer) {
        // The player watches where its miss came down before the turn passes.
        waitAfterMiss_ = hit ? 0 : kMissWait;
        state_ = State::EnemyAim;
        ShowTurn("Opponent's turn");
        if (hit) TurnChanged(true);
    } else {
        state_ = State::PlayerAim;
        ShowPlayerTurn();
        TurnChanged(false);
    }
}

bool ArenaGameManager::PlayerDown() const {
    const ArenaArrowman* p = playerFighter();
    // A missing fighter counts as standing, so the turn is not held up for it.
    return p && p->isRagdolled();
}

void ArenaGameManager::ShowPlayerTurn() {
    // Remembers what the line says, so Update rewrites it only when the player falls or stands up.
    showedDown_ = PlayerDown();
    ShowTurn(showedDown_ ? kGettingUp : kYourTurn);
}

void ArenaGameManager::EnemyAim() {
    // Knocked down, it takes up its aim once it stands.
    if (const ArenaArrowman* e = enemyFighter(); e && e->isRagdolled()) return;
    // Runs once a turn. A fireWait_ of -1 means still turning; zero or more means on target and
    // counting down to the shot.
    if (!enemyStarted_) {
        enemyStarted_ = true;
        fireWait_ = -1;
        enemyControl_.StartAim(EnemyPerfectAngle(), [this](float angle) { return PredictsPlayerHit(angle); },
                               world().random());
    }
    const float dt = world().time().deltaTime;
    if (fireWait_ < 0) {
        // The countdown starts in the next frame, so even a delay of 0 shoots one frame after the
        // aim is reached.
        if (enemyControl_.Turn(enemyShown_, dt)) fireWait_ = enemyControl_.FireDelay();
        return;
    }
    fireWait_ -= dt;
    if (fireWait_ > 0) return;
    // The turn is closed before Fire, which may hand it straight on when no arrow leaves; the next
    // opponent's turn then starts afresh.
    enemyStarted_ = false;
    enemyControl_.Fired();
    Fire(false, enemyShown_);
}

void ArenaGameManager::ShowTurn(const std::string& text) {
    // An empty text also hides the panel, which is how callers clear the line.
    Show(turnText.get(), text);
    Active(turnPanel.get(), !text.empty());
}

void ArenaGameManager::ShowDamage(const std::string& text) {
    Show(damageText.get(), text);
    Active(damagePanel.get(), !text.empty());
}

void ArenaGameManager::ShowHealth() {
    const auto bar = [](platform::Transform* t, float ratio) {
        if (!t) return;
        auto s = t->localScale();
        s.x = ratio;
        t->SetLocalScale(s);
    };
    bar(playerBar.get(), playerHealth().Ratio());
    bar(enemyBar.get(), enemyHealth().Ratio());
    // Rounded up, so a fighter with 0.4 left reads 1 and 0 appears only for a fallen one.
    Show(playerHealthText.get(), std::to_string(static_cast<int>(std::ceil(playerHealth().health))));
    Show(enemyHealthText.get(), std::to_string(static_cast<int>(std::ceil(enemyHealth().health))));
}

void ArenaGameManager::Finish(bool won) {
    won_ = won;
    // Set before the rest, so an arrow that ends later cannot start another turn.
    state_ = State::End;
    stateTime_ = 0;
    if (arc) arc->SetPositionCount(0);
    // The end screen stands alone.
    if (UIAngleLine* gauge = angleLine.get()) gauge->gameObject().SetActive(false);
    std::int32_t after = 0;
    std::int32_t streak = 0;
    if (Arena_DataController* r = record.get()) {
        // Another owner may have saved the record since the match began.
        r->UpdateData();
        auto& d = r->Data();
        // Taken after the reread and before the change, so the label shows the step this match
        // made, such as 50 -> 60.
        ratingBefore_ = d.ratingScores;
        if (won) {
            d.AddRating(ratingPoints);
            d.AddWinStreak();
            if (r->arenaDataObject) d.AddItemProgress(*r->arenaDataObject);
        } else {
            // No floor: a loss at 3 leaves -7 at a step of 10; the league lookup
            // puts ratings under the first range in the first league.
            d.RemoveRating(ratingPoints);
            d.BreakWinStreak();
        }
        after = d.ratingScores;
        streak = d.winStreak;
        r->Save();
    }
    if (won) {
        auto data = Template::Scriptable::GameDataObject::GetData();
        // The gems go to the game's general save, apart from the arena record saved above; if that
        // save is not there, none are paid.
        if (auto* saves = data ? data->main.saves.get() : nullptr) {
            (void)saves->SetPref(Prefs::Gems, saves->GetInt(Prefs::Gems) + winGems_);
            (void)saves->Save();
        }
    }
    // After the save, so the report counts this match.
    if (ArenaAnalytics* a = analytics.get()) a->OnArenaEndReport(won);
    ShowTurn("");
    ShowDamage("");
    Show(resultText.get(), won ? "Victory!" : "Defeat");
    Show(ratingText.get(), "Rating " + std::to_string(ratingBefore_) + " -> " + std::to_string(after));
    Show(streakText.get(), "Win streak " + std::to_string(streak));
    if (won)
        if (UIArenaCrossSceneMove* move = crossSceneMove.get()) move->ShowStar();
    Active(endScreen.get(), true);
    Active(exitButton.get(), true);
}

void ArenaGameManager::ExitFromMode() {
    if (leaving_) return;
    // Set before the ad is shown, so further presses while it runs are ignored, in Exit too.
    leaving_ = true;
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (ads && Template::Managers::UIManager::IsCanShowInter()) {
        const platform::Ref<ArenaGameManager> self(this);
        // The callback may come after the scene is gone, so it holds a Ref and checks it before
        // use.
        ads->ShowInterAndInvokeCallback(kInterPlacement, [self] {
            if (self) self->NextLevel();
        });
        return;
    }
    NextLevel();
}

void ArenaGameManager::NextLevel() {
    // Has a flag of its own because ExitFromMode has already set leaving_. Setting both here keeps
    // Exit from starting a second load while the star is on its way.
    if (nextLevel_) return;
    nextLevel_ = leaving_ = true;
    if (UIArenaCrossSceneMove* move = crossSceneMove.get()) move->Active(won_);
    StartCoroutine(LeaveAfter(kLeaveDelay));
}

platform::Routine ArenaGameManager::LeaveAfter(float realSeconds) {
    co_await platform::WaitRealSeconds(realSeconds);
    MoveToBaseGame();
}

void ArenaGameManager::Exit() {
    if (leaving_) return;
    leaving_ = true;
    MoveToBaseGame();
}

void ArenaGameManager::MoveToBaseGame() {
    if (Loader::LoaderManagerBase* l = loader.get())
        l->LoadSync();
    else
        Print::LogError("ArenaGameManager: no loader to leave the arena through");
}

}  // namespace Arena
