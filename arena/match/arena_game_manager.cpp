#include "arena/match/arena_game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/data/arena_data_controller.h"
#include "arena/items/arena_fighter_stats.h"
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
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/text.h"

namespace Arena {

namespace {

using platform::Vector2;

constexpr float kStep = 0.02f;        // the arcs' and predictions' step
constexpr int kArcSteps = 200;        // four seconds of flight
constexpr float kMissWait = 1;        // the player's miss is watched before the turn passes
constexpr const char* kYourTurn = "Your turn: drag, then let go";
constexpr const char* kInterPlacement = "ARENA_INTER";
constexpr float kLeaveDelay = 1;  // real seconds between the end screen's button and the level's load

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
    if (ArenaEnvironmentService* environment = environmentService.get()) environment->Init();
    SetStats();
    if (UIArenaCrossSceneMove* move = crossSceneMove.get()) move->ratingPoints = ratingPoints;
    platform::Random& random = world().random();
    const float perfect = EnemyPerfectAngle();
    enemyControl_.Init(bot, skill, perfect, minAngle, maxAngle, random);
    enemyShown_ = std::clamp(enemyControl_.targetAngle(), minAngle, maxAngle);
    Print::Log("Enemy Skill: " + std::to_string(skill) + ", Enemy Perfect Angle: " + std::to_string(perfect) +
               ", Enemy Start Angle: " + std::to_string(enemyControl_.targetAngle()));
    if (ArenaHealthDisplay* display = healthDisplay.get(); display && accountsBuilderService)
        display->Init(*accountsBuilderService);
    state_ = State::Matchmaking;
    stateTime_ = 0;
    Active(endScreen.get(), false);
    Active(exitButton.get(), false);
    if (arrow) arrow->gameObject().SetActive(false);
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
        input->LockControl(true);
        input->OnStartAim.Add(this, &ArenaGameManager::OnStartAim);
        input->OnVertical.Add(this, &ArenaGameManager::OnAim);
        input->OnRiseArrow.Add(this, &ArenaGameManager::OnRelease);
        input->OnDisable.Add(this, &ArenaGameManager::OnInputEnded);
    }
    // The player's controls stay locked until the window's countdown ends.
    MatchmakingWindow* window = matchmakingWindow.get();
    if (window && accountsBuilderService && record) {
        window->OnPreviewClosed.Add(this, &ArenaGameManager::UnlockControls);
        window->Init(*accountsBuilderService, *record);
    } else {
        UnlockControls();
    }
}

void ArenaGameManager::UnlockControls() {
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
    float enemyHealth = healthModify * enemy.maxHealth;
    // The opponents of the first wins have their health authored.
    if (config && record) {
        const auto& custom = config->CustomHealth();
        const std::int32_t wins = record->Data().winsPlayed;
        if (wins >= 0 && static_cast<std::size_t>(wins) < custom.size()) enemyHealth = custom[static_cast<std::size_t>(wins)];
    }
    // Health floors at 1 whatever the modifiers and authored figures.
    playerHealth_.Init(player.maxHealth, 0);
    enemyHealth_.Init(enemyHealth, 0);
    playerDamage_ = player.damage;
    enemyDamage_ = enemy.damage;
}

void ArenaGameManager::OnDestroy() {
    if (matchmakingWindow) matchmakingWindow->OnPreviewClosed.RemoveOwner(this);
    if (Instance.get() == this) Instance = {};
}

float ArenaGameManager::EnemyPerfectAngle() const {
    // Out of reach at the opponent's speed reads 0, as no aim at all.
    return ArenaPerfectAngle(ShotOf(false, 0).from, BodyOf(true).center, arrowSpeed, gravity).value_or(0.0f);
}

bool ArenaGameManager::PredictsPlayerHit(float angle) const {
    // Five seconds of flight in twentieths, down to three units under the player's feet.
    constexpr float kPredictStep = 0.05f;
    constexpr int kPredictSteps = 100;
    const ArenaShot shot = ShotOf(false, angle);
    const float floor = Flat(player.get()).y - 3;
    return shot.FirstHit(BodyOf(true), kPredictStep, kPredictSteps, floor).has_value() ||
           shot.FirstHit(HeadOf(true), kPredictStep, kPredictSteps, floor).has_value();
}

ArenaTargetBox ArenaGameManager::BodyOf(bool playerSide) const {
    const Vector2 at = Flat(playerSide ? player.get() : enemy.get());
    return {{at.x, at.y + 1}, {0.45f, 1}};
}

ArenaTargetBox ArenaGameManager::HeadOf(bool playerSide) const {
    const Vector2 at = Flat(playerSide ? player.get() : enemy.get());
    return {{at.x, at.y + 2.3f}, {0.3f, 0.3f}};
}

ArenaShot ArenaGameManager::ShotOf(bool byPlayer, float angle) const {
    const Vector2 at = Flat(byPlayer ? player.get() : enemy.get());
    ArenaShot shot;
    shot.facing = byPlayer ? 1.0f : -1.0f;
    shot.from = {at.x + 0.6f * shot.facing, at.y + 1.6f};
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
            break;
        case State::EnemyAim:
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
            Fly();
            break;
        case State::End:
            break;
    }
}

void ArenaGameManager::OnStartAim() {
    if (state_ != State::PlayerAim || pressing_) return;
    pressing_ = true;
    // The box fighter has no aim pose to wait for: its bow is ready at the press.
    if (InputService* input = inputService.get()) input->PlayerReady(true);
    OnPlayerStateChanged.Raise(true);
    ShowAim();
}

void ArenaGameManager::OnAim(float change) {
    if (state_ != State::PlayerAim || !pressing_) return;
    aimAngle_ = std::clamp(aimAngle_ + change, minAngle, maxAngle);
    ShowAim();
}

void ArenaGameManager::OnRelease() {
    if (state_ != State::PlayerAim || !pressing_) return;
    pressing_ = false;
    HideAim();
    Fire(true, aimAngle_);
    OnPlayerStateChanged.Raise(false);
}

void ArenaGameManager::OnInputEnded() {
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
    const bool meets = shot.FirstHit(body, kStep, kArcSteps).has_value() || shot.FirstHit(head, kStep, kArcSteps).has_value();
    if (meets != enemyAimed_) {
        enemyAimed_ = meets;
        if (platform::Renderer* r = enemyBody.get())
            if (platform::Material* m = r->material()) m->SetColor(meets ? enemyAimedColor : enemyColor);
    }
    LayArc(arc.get(), shot);
    // The previous shot's arc, to correct from; none before the first shot.
    if (lastAngle_ != 0) LayArc(oldArc.get(), ShotOf(true, lastAngle_));
}

void ArenaGameManager::LayArc(platform::LineRenderer* line, const ArenaShot& shot) const {
    if (!line) return;
    const ArenaTargetBox body = BodyOf(false);
    const ArenaTargetBox head = HeadOf(false);
    // Every fourth step of the flight, to the ground or the opponent.
    Vector2 p = shot.from;
    Vector2 v = shot.Velocity();
    int n = 0;
    line->SetPositionCount(kArcSteps / 4);
    for (int i = 0; i < kArcSteps && n < kArcSteps / 4; ++i) {
        p = p + v * kStep;
        v.y -= shot.gravity * kStep;
        if (i % 4 == 0) line->SetPosition(n++, {p.x, p.y, 0});
        if (p.y < 0 || body.Contains(p) || head.Contains(p)) break;
    }
    line->SetPositionCount(n);
}

void ArenaGameManager::Fire(bool byPlayer, float angle) {
    const ArenaShot shot = ShotOf(byPlayer, angle);
    arrowPos_ = shot.from;
    arrowVel_ = shot.Velocity();
    arrowByPlayer_ = byPlayer;
    // The last hit's label stays until the next arrow leaves.
    ShowDamage("");
    if (byPlayer) {
        ++shots_;
        lastAngle_ = angle;
    }
    if (arrow) {
        arrow->gameObject().SetActive(true);
        arrow->SetPosition({arrowPos_.x, arrowPos_.y, 0});
    }
    if (platform::Renderer* r = enemyBody.get())
        if (platform::Material* m = r->material()) m->SetColor(enemyColor);
    enemyAimed_ = false;
    state_ = byPlayer ? State::PlayerFlight : State::EnemyFlight;
    stateTime_ = 0;
    if (CameraService* c = cameraService.get(); c && arrow) {
        if (byPlayer)
            c->ArrowRisedPlayer(*arrow);
        else
            c->ArrowRisedEnemy(*arrow);
    }
}

void ArenaGameManager::TurnChanged(bool enemyShoots) {
    if (CameraService* c = cameraService.get()) c->OnArenaStateChanged(enemyShoots);
}

void ArenaGameManager::Fly() {
    const float dt = world().time().deltaTime;
    arrowPos_ = arrowPos_ + arrowVel_ * dt;
    arrowVel_.y -= gravity * dt;
    if (arrow) {
        arrow->SetPosition({arrowPos_.x, arrowPos_.y, 0});
        const float deg = std::atan2(arrowVel_.y, arrowVel_.x) * 57.29578f;
        arrow->SetEulerAngles({0, 0, deg});
    }
    const bool targetPlayer = !arrowByPlayer_;
    if (HeadOf(targetPlayer).Contains(arrowPos_)) return Landed(true, true);
    if (BodyOf(targetPlayer).Contains(arrowPos_)) return Landed(true, false);
    // Fallen short or far past the arena: a miss where it stopped.
    if (arrowPos_.y < 0 || std::abs(arrowPos_.x) > 60 || stateTime_ > 8) Landed(false, false);
}

void ArenaGameManager::Landed(bool hit, bool head) {
    const bool byPlayer = arrowByPlayer_;
    if (hit && arrow) arrow->gameObject().SetActive(false);
    if (hit) {
        const float amount = (byPlayer ? playerDamage_ : enemyDamage_) * (head ? headFactor : 1.0f);
        char label[16];
        std::snprintf(label, sizeof label, "-%.1f", amount);
        ShowDamage(label);
        ArenaFighterHealth& target = byPlayer ? enemyHealth_ : playerHealth_;
        const bool killed = target.Damage(amount);
        ShowHealth();
        (byPlayer ? OnEnemyDamage : OnPlayerDamage).Raise(amount);
        if (byPlayer)
            if (CameraService* c = cameraService.get()) c->OnEnemyDamaged();
        if (killed) return Finish(byPlayer);
        if (byPlayer)
            enemyControl_.OnDamageEnemy();
        else
            enemyControl_.OnDamagePlayer(world().random());
    }
    if (!byPlayer)
        enemyControl_.CalculateNextAngle(arrowPos_.x, Flat(player.get()).x, EnemyPerfectAngle(), world().random());
    stateTime_ = 0;
    if (byPlayer) {
        // The player watches where its miss came down before the turn passes.
        waitAfterMiss_ = hit ? 0 : kMissWait;
        state_ = State::EnemyAim;
        ShowTurn("Opponent's turn");
        if (hit) TurnChanged(true);
    } else {
        state_ = State::PlayerAim;
        ShowTurn(kYourTurn);
        TurnChanged(false);
    }
}

void ArenaGameManager::EnemyAim() {
    if (!enemyStarted_) {
        enemyStarted_ = true;
        fireWait_ = -1;
        enemyControl_.StartAim(EnemyPerfectAngle(), [this](float angle) { return PredictsPlayerHit(angle); },
                               world().random());
    }
    const float dt = world().time().deltaTime;
    if (fireWait_ < 0) {
        if (enemyControl_.Turn(enemyShown_, dt)) fireWait_ = enemyControl_.FireDelay();
        return;
    }
    fireWait_ -= dt;
    if (fireWait_ > 0) return;
    enemyStarted_ = false;
    enemyControl_.Fired();
    Fire(false, enemyShown_);
}

void ArenaGameManager::ShowTurn(const std::string& text) {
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
    bar(playerBar.get(), playerHealth_.Ratio());
    bar(enemyBar.get(), enemyHealth_.Ratio());
    Show(playerHealthText.get(), std::to_string(static_cast<int>(std::ceil(playerHealth_.health))));
    Show(enemyHealthText.get(), std::to_string(static_cast<int>(std::ceil(enemyHealth_.health))));
}

void ArenaGameManager::Finish(bool won) {
    won_ = won;
    state_ = State::End;
    stateTime_ = 0;
    if (arc) arc->SetPositionCount(0);
    if (arrow) arrow->gameObject().SetActive(false);
    std::int32_t after = 0;
    std::int32_t streak = 0;
    if (Arena_DataController* r = record.get()) {
        // Another owner may have saved the record since the match began.
        r->UpdateData();
        auto& d = r->Data();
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
    leaving_ = true;
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (ads && Template::Managers::UIManager::IsCanShowInter()) {
        const platform::Ref<ArenaGameManager> self(this);
        ads->ShowInterAndInvokeCallback(kInterPlacement, [self] {
            if (self) self->NextLevel();
        });
        return;
    }
    NextLevel();
}

void ArenaGameManager::NextLevel() {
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
