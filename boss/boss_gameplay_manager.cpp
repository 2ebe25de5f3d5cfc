/*
 * Runs a boss fight from the merge board to the win or fail screen. Awake builds the pools, camera
 * and input, then gathers the bosses and towers; StartBattleButtonPressed turns the board into a
 * fight. A round opens with AimReadyEvent, a press makes the other figures copy the main one, the
 * release fires a volley in slow motion, and ArrowTriggeredObject counts the arrows down to the
 * next round. The fight ends in PlayerWin once no boss lives, or in Lose when the last tower
 * falls; _levelIsFinished then blocks further shots and damage.
 */
#include "boss/boss_gameplay_manager.h"

#include <cmath>

#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/merge/save_load.h"
#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_player_input.h"
#include "boss/boss_gameplay_tower.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "services/ads/analytics_manager.h"

KELDRATH_STATIC_RESET(BossGameplay_Manager) {
    BossGameplay_Manager::Instance = nullptr;
    BossGameplay_Manager::OnStageChange.Reset();
}

namespace {

using Template::Managers::GameManager;

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// Without game data or saves the answer is 0, so a report still goes out, with zeros in it.
int SavedInt(Prefs key) {
    auto* saves = Saves();
    return saves ? saves->GetInt(key) : 0;
}

}  // namespace

const BossGameplay_Manager::AnimIds& BossGameplay_Manager::Anim() {
    using platform::Animator;
    // The hashes are computed once, on the first call. They are matched to the fields of AnimIds
    // by position alone, so a new name must take the same place in both lists.
    static const AnimIds ids{
        Animator::StringToHash("Aim"),          Animator::StringToHash("Idle"),
        Animator::StringToHash("Walk"),         Animator::StringToHash("TurnRight"),
        Animator::StringToHash("TurnLeft"),     Animator::StringToHash("Turn"),
        Animator::StringToHash("Attack"),       Animator::StringToHash("AttackV2"),
        Animator::StringToHash("AttackLeg"),    Animator::StringToHash("Die"),
        Animator::StringToHash("Victory"),      Animator::StringToHash("HeadHit"),
        Animator::StringToHash("OpenHead"),     Animator::StringToHash("LeftHandHit"),
        Animator::StringToHash("RightHandHit"), Animator::StringToHash("LeftLegHitVariant"),
        Animator::StringToHash("LeftLegHit"),   Animator::StringToHash("RightLegHitVariant"),
        Animator::StringToHash("RightLegHit"),  Animator::StringToHash("WalkSpeed"),
        Animator::StringToHash("AttackSpeed"),  Animator::StringToHash("LaserAttack"),
        Animator::StringToHash("Death")};
    return ids;
}

// Defined here, where the pool, camera and input types are complete: a unique_ptr needs the full
// type to destroy what it holds.
BossGameplay_Manager::BossGameplay_Manager() = default;
BossGameplay_Manager::~BossGameplay_Manager() = default;

// ---- creation and end ----

void BossGameplay_Manager::Awake() {
    platform::Time& time = world().time();
    // Slow motion changes both; the scene after this one gets them back.
    _defaultGameTimeScale = time.timeScale;
    _defaultFixedDeltaTime = time.fixedDeltaTime;
    // Both values must be saved before these two lines overwrite them, or OnDestroy would hand the
    // wrong ones to the next scene.
    time.timeScale = 1;
    time.fixedDeltaTime = kNormalFixedStep;
    // Set before the pools, bosses and towers initialize, so code they run already finds this
    // manager.
    Instance = this;
    // Tells OnDestroy that the time defaults were really saved; without it, an object destroyed
    // before its Awake would write unsaved values into the world's time.
    created_ = true;
    if (!_levelSettings) _levelSettings = gameObject().GetComponentInChildren<BossGameplay_LevelSettings>(true);
    if (!gameData) gameData = Template::Scriptable::GameDataObject::GetData();

    // PoolOf dereferences these pools without a check, so each must exist before the first
    // projectile is asked for.
    _bossGameplayArrowsPool = std::make_unique<BossGameplay_ArrowsPool>();
    _bossGameplayArrowsPool->Initialize(*this);
    _bossGameplayBigArrowsPool = std::make_unique<BossGameplay_BigArrowsPool>();
    _bossGameplayBigArrowsPool->Initialize(*this);
    _bossGameplaySpearPool = std::make_unique<BossGameplay_SpearPool>();
    _bossGameplaySpearPool->Initialize(*this);
    _bossGameplayBigSpearPool = std::make_unique<BossGameplay_BigSpearPool>();
    _bossGameplayBigSpearPool->Initialize(*this);
    _bossGameplayForkPool = std::make_unique<BossGameplay_ForkPool>();
    _bossGameplayForkPool->Initialize(*this);
    _bossGameplayAxePool = std::make_unique<BossGameplay_AxePool>();
    _bossGameplayAxePool->Initialize(*this);
    _bossGameplayHammersPool = std::make_unique<BossGameplay_HammersPool>();
    _bossGameplayHammersPool->Initialize(*this);
    _bossGameplayMagicOrbsPool = std::make_unique<BossGameplay_MagicOrbPool>();
    _bossGameplayMagicOrbsPool->Initialize(*this);

    _bossGameplayCameraController = std::make_unique<BossGameplay_CameraController>();
    _bossGameplayCameraController->Initialize(*this);
    _bossGameplayPlayerInput = std::make_unique<BossGameplay_PlayerInput>();
    _bossGameplayPlayerInput->Initialize(*this);

    // With level settings present, just the bosses and towers below the level's own root take
    // part; otherwise those below the manager do.
    platform::GameObject* root = _levelSettings ? &_levelSettings->gameObject() : &gameObject();
    // The list is filled before the first Initialize, so it is already complete while each boss
    // sets itself up.
    for (auto* boss : root->GetComponentsInChildren<BossGameplay_Boss>(false)) _bossGameplayBosses.emplace_back(boss);
    for (auto& boss : _bossGameplayBosses) boss->Initialize(*this);
    for (auto* tower : root->GetComponentsInChildren<BossGameplay_Tower>(false)) _bossGameplayTowers.emplace_back(tower);
    for (auto& tower : _bossGameplayTowers) tower->Initialize(*this);
    // DestroyTower shrinks the list during the fight; this number keeps the count from the
    // beginning.
    StartTowersCount = static_cast<int>(_bossGameplayTowers.size());
    if (auto* ui = _bossGameplayUIManager.get()) {
        // The UI gets its manager before Initialize, and both come after the lists and
        // StartTowersCount are filled, so it can read them at once.
        ui->_bossGameplayManager = this;
        ui->Initialize();
    }
    CreateParticlesPool();
    _startSceneTime = world().time().time;
    // The unscaled clock ignores slow motion, so FightSeconds measures real seconds from here.
    _startUnscaledTime = world().time().unscaledTime;
}

void BossGameplay_Manager::Start() {
    world().time().shadowDistance = 300;
    StartCoroutine(LevelStartReport());
    // The handle is kept because the loop goes on until OnDestroy stops it.
    if (_ambience) audioAmbience_ = audioManager::PlayFxAudioLoopStatic(_type);
}

void BossGameplay_Manager::OnDestroy() {
    if (!created_) return;
    platform::Time& time = world().time();
    time.timeScale = _defaultGameTimeScale;
    time.fixedDeltaTime = _defaultFixedDeltaTime;
    audioAmbience_.StopAudio();
    // Cleared only if it still points here: a manager that has already registered itself in its
    // own Awake must not be wiped by the old one leaving.
    if (Instance.get() == this) Instance = nullptr;
}

platform::Routine BossGameplay_Manager::LevelStartReport() {
    co_await platform::WaitSeconds(1);
    // No analytics, no report. Without SaveLoad the report goes out with an empty unit string.
    if (auto* analytics = AnalyticsManager::Instance.get()) {
        auto* save = Keldrath_Game::SaveLoad::Instance.get();
        analytics->OnLevelStart(SavedInt(Prefs::CompletedLevels), LevelName(), SavedInt(Prefs::StartsCount),
                                SavedInt(Prefs::GameCompleted) != 0, "boss", SavedInt(Prefs::Points),
                                save ? save->GenerateAnalyticsUnitsString() : std::string());
    }
}

std::string BossGameplay_Manager::LevelName() const {
    platform::Scene* scene = world().scenes().GetActiveScene();
    return ReportedLevelName(_levelSettings ? _levelSettings->gameObject().name : std::string(),
                             scene ? scene->name() : std::string());
}

// Turns a copied object's name back into the level's name. "Level 4 (Clone)(Clone)" loses both
// suffixes, 7 characters at a time, then the blank left at the end, and gives "Level 4". If
// nothing remains, as for a name that was empty from the start, the scene's name is used.
std::string BossGameplay_Manager::ReportedLevelName(std::string objectName, const std::string& sceneName) {
    for (std::size_t at; (at = objectName.find("(Clone)")) != std::string::npos;) objectName.erase(at, 7);
    // The copy's suffix leaves a blank before it.
    while (!objectName.empty() && objectName.back() == ' ') objectName.pop_back();
    while (!objectName.empty() && objectName.front() == ' ') objectName.erase(objectName.begin());
    return objectName.empty() ? sceneName : objectName;
}

int BossGameplay_Manager::FightSeconds() const {
    // Rounded to the nearest whole second, not cut off: a start at 10.2 and an end at 52.9 make
    // 42.7, reported as 43.
    return static_cast<int>(std::nearbyint(world().time().unscaledTime - static_cast<float>(_startUnscaledTime)));
}

void BossGameplay_Manager::ReportLevelEnd(bool won) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    auto* save = Keldrath_Game::SaveLoad::Instance.get();
    analytics->OnLevelFinish(SavedInt(Prefs::CompletedLevels), LevelName(), SavedInt(Prefs::StartsCount),
                             SavedInt(Prefs::GameCompleted) != 0, won, FightSeconds(), "boss",
                             ::Gameplay::DynamicDifficultyManager::GetDiffucultValue(),
                             ::Gameplay::DynamicDifficultyManager::GetDynamicDiffucultValue(),
                             SavedInt(Prefs::Points), false, 0, 0,
                             save ? save->GenerateAnalyticsUnitsString() : std::string());
}

// ---- what others read ----

platform::Camera* BossGameplay_Manager::GetMainCamera() const {
    return _bossGameplayCameraController ? _bossGameplayCameraController->GetMainCamera() : nullptr;
}

platform::Transform* BossGameplay_Manager::GetMainCameraTransform() const {
    return _bossGameplayCameraController ? _bossGameplayCameraController->MainCameraTransform() : nullptr;
}

// The stage is stored before the event is raised, so a listener that reads gameStage sees the new
// one.
void BossGameplay_Manager::SetStage(GameStage stage) {
    gameStage = stage;
    OnStageChange.Raise();
}

void BossGameplay_Manager::OnOptionsOpen() {
    // Before the fight starts there is nothing to pause, so opening the options over the board
    // leaves the bosses alone.
    if (!_gameplayStarted) return;
    for (auto& boss : _bossGameplayBosses)
        if (boss) boss->PauseBoss();
}

void BossGameplay_Manager::OnOptionsClose() {
    if (!_gameplayStarted) return;
    for (auto& boss : _bossGameplayBosses)
        if (boss) boss->ResumeBoss();
}

void BossGameplay_Manager::ChangeCameraToCollectionView(bool state) {
    if (!_bossGameplayCameraController) return;
    if (state)
        _bossGameplayCameraController->OnCollectionMergeOpen();
    else
        _bossGameplayCameraController->OnCollectionMergeClose();
}

BossGameplay_ParticlesPoolSystem& BossGameplay_Manager::GetParticlesPoolSystem() {
    // A boss or tower may ask for the pool from its Initialize, which runs before Awake reaches
    // CreateParticlesPool. It is then made here, and Awake's later call finds it and returns.
    if (!_particlesPoolSystem) CreateParticlesPool();
    return *_particlesPoolSystem;
}

void BossGameplay_Manager::CreateParticlesPool() {
    // Made once: a second pool would leave the first one's instances behind.
    if (_particlesPoolSystem) return;
    _particlesPoolSystem = std::make_unique<BossGameplay_ParticlesPoolSystem>(world());
    _particlesPoolSystem->Initialize({&_onArrowHitGroundFX, &_onArrowHitWaterFX, &_onArrowHitTowerFX, &_onArrowHitBossFX,
                                      &_onArrowHitBossHeadFX, &_onArrowHitBossDragonHeadFX, &_onArcherFallDustFX,
                                      &_onTowerDestroyFX, &_onBossFallFX, &_thunderFX, &_onDragonBallDestroyed});
}

platform::Vector3 BossGameplay_Manager::GetCameraDirection() const {
    // The direction comes from the camera's parent, not the camera: shakes move the camera inside
    // that parent and so can't bend the volley's aim. With no parent the manager's own forward
    // serves.
    platform::Transform* parent =
        _bossGameplayCameraController ? _bossGameplayCameraController->mainCameraParentTransform() : nullptr;
    return parent ? parent->forward() : transform().forward();
}

BossGameplay_ArrowsPool& BossGameplay_Manager::PoolOf(int arrowType) {
    using T = BossGameplay_Player::ArrowType;
    // The number is cast to the enum unchecked; plain arrows and any value without a case of its
    // own end in the default pool.
    switch (static_cast<T>(arrowType)) {
        case T::Big: return *_bossGameplayBigArrowsPool;
        case T::Spear: return *_bossGameplaySpearPool;
        case T::BigSpear: return *_bossGameplayBigSpearPool;
        case T::Fork: return *_bossGameplayForkPool;
        case T::Axe: return *_bossGameplayAxePool;
        case T::Hammer: return *_bossGameplayHammersPool;
        case T::MagicOrb: return *_bossGameplayMagicOrbsPool;
        default: return *_bossGameplayArrowsPool;
    }
}

// ---- the fight ----

void BossGameplay_Manager::PlayBossStartAnimations() {
    if (_bossGameplayCameraController) _bossGameplayCameraController->PlayDemoAnimation();
    for (auto& boss : _bossGameplayBosses)
        if (boss) boss->PlayStartAnimation();
}

void BossGameplay_Manager::StartBattleButtonPressed() {
    // A second press during the fight must not replace the figures or start everyone again. A
    // refused start leaves the flag false, so the button can be tried again.
    if (_gameplayStarted) return;
    // Written directly, without raising OnStageChange, because the start can still be refused.
    // Listeners hear of Play only from SetStage below, and a refusal puts Merge back without their
    // noticing.
    gameStage = GameStage::Play;
    ReplacePlayers();
    RecalculateArrowsCount();
    // No figure, nothing to fight with: the start is refused and the board stays.
    if (!_MainPlayer) {
        gameStage = GameStage::Merge;
        Print::LogWarning("BossGameplay_Manager: no figure stands for the board's archers; the fight waits");
        return;
    }
    // The board's buttons hear the fight begin.
    SetStage(GameStage::Play);
    // From here on presses can count and the options menu pauses the bosses.
    _gameplayStarted = true;
    if (GameManager* gm = GameManager::Instance.get()) gm->GameStateChange(Template::Managers::GameStage::Game);
    if (_bossGameplayCameraController) _bossGameplayCameraController->StartBattleButtonPressed();
    // The main figure is not among _Players, which is why it gets its own call here and is added
    // separately to the volley's count.
    _MainPlayer->StartBattleButtonPressed();
    for (auto& player : _Players)
        if (player) player->StartBattleButtonPressed();
    for (auto& boss : _bossGameplayBosses)
        if (boss) boss->StartBattleButtonPressed();
    for (auto& tower : _bossGameplayTowers)
        if (tower) tower->StartBattleButtonPressed();
    // The link is a callable that may be unset, so it is tested before it is called. Only lobby
    // scenes that are loaded are unloaded, and the fight doesn't wait for them to go.
    const auto& loaded = Template::Managers::UIManager::Links.lobbyLoaded;
    if (loaded && loaded()) {
        platform::SceneManager& scenes = world().scenes();
        for (const char* name : {"LobbyTab", "ChestOpening", "SkinsView", "HeroPreview"})
            if (scenes.IsLoaded(name)) (void)scenes.UnloadSceneAsync(name);
    }
    // The mergers sink by 1 unit in 0.8 seconds, as long as the camera controller's
    // kViewMoveSeconds.
    if (auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get())
        for (auto& t : skins->mergers)
            if (t) platform::Tween::MoveY(t->transform(), t->transform().position().y - 1, 0.8f).SetLink(*t);
}

void BossGameplay_Manager::AimReadyEvent() {
    // A figure may become ready just after the end; the aim must not open again then.
    if (_levelIsFinished) return;
    _aimingPhaze = true;
    if (auto* ui = _bossGameplayUIManager.get()) ui->AimReadyEvent();
}

void BossGameplay_Manager::StartAimButtonPointerDown() {
    // A press counts only while the fight runs and the main figure is ready.
    if (!_gameplayStarted || _levelIsFinished || !_aimingPhaze || !_MainPlayer) return;
    // Marks the press as accepted. The release checks this flag, so letting go after a refused
    // press shoots nothing.
    _aimPressed = true;
    _MainPlayer->OnAimStart();
    if (_bossGameplayCameraController) _bossGameplayCameraController->OnAimStart();
    // The callbacks outlive this call. The figure is captured as a Ref and tested on each use; the
    // camera is a raw pointer, so it is compared with the controller the manager still holds
    // before it is used.
    platform::Ref<BossGameplay_Player> main = _MainPlayer;
    BossGameplay_CameraController* camera = _bossGameplayCameraController.get();
    _bossGameplayPlayerInput->StartAimButtonPointerDown(
        [main](platform::Vector3 d) {
            if (main) main->OnAimUpdate(d);
        },
        [this, camera] {
            if (_bossGameplayCameraController.get() == camera && camera) camera->OnAimUpdate();
        });
    // Pressing again while the routine runs must not start a second one, since only the last
    // handle is kept and the first could no longer be stopped.
    if (!_copyRotationRunning) {
        _copyRotationRunning = true;
        _copyRotationRoutine = StartCoroutine(CopyRotation());
    }
}

platform::Routine BossGameplay_Manager::CopyRotation() {
    for (;;) {
        // The main figure is looked up anew each frame, and a frame without one is simply skipped.
        // The loop has no end of its own: StopCopyRotation ends it at the release, the win or the
        // loss.
        if (BossGameplay_Player* main = _MainPlayer.get())
            for (auto& player : _Players)
                if (player) player->CopyMainArcher(*main);
        co_await platform::NextFrame();
    }
}

void BossGameplay_Manager::StopCopyRotation() {
    if (_copyRotationRunning) StopCoroutine(_copyRotationRoutine);
    _copyRotationRunning = false;
    _copyRotationRoutine = {};
}

void BossGameplay_Manager::StartAimButtonPointerUp() {
    // A release shoots only after a press of the running fight.
    if (!_aimPressed || _levelIsFinished) return;
    _aimPressed = false;
    SlowMotion(true);
    // The volley's size: the other figures plus the main one, so 4 in _Players make 5. It must be
    // set before anyone shoots, as each landing counts it down.
    _playersShooted = static_cast<int>(_Players.size()) + 1;
    StopCopyRotation();
    // Closes the aim until the next AimReadyEvent. It also lets the bosses' steps shake the camera
    // again.
    _aimingPhaze = false;
    _bossGameplayPlayerInput->StartAimButtonPointerUp();
    // The main figure shoots first because the others need its arrow: the arrow's position and a
    // point 200 units along the camera's direction are passed to them. From (0, 2, 0) with
    // direction (0, 0, 1) that point is (0, 2, 200). Without an arrow the manager's own position
    // is the start.
    BossGameplay_Arrow* main = _MainPlayer ? _MainPlayer->OnAimStop({}, {}, nullptr) : nullptr;
    const platform::Vector3 p = main ? main->transform().position() : transform().position();
    const platform::Vector3 d = GetCameraDirection();
    for (auto& player : _Players)
        if (player) (void)player->OnAimStop(p, p + d * 200, main);
    // The main arrow stands as the kill arrow until SetLastBossKillArrow names another.
    _lastBossKillArrow = main;
    if (_bossGameplayCameraController) _bossGameplayCameraController->OnAimStop();
}

// Switches slow motion on or off; _SlowMotionOn makes repeated calls harmless. It can't be turned
// on after the end, but it can still be turned off, which PlayerWin and Lose rely on because they
// set _levelIsFinished first.
void BossGameplay_Manager::SlowMotion(bool on) {
    platform::Time& time = world().time();
    if (on) {
        if (_levelIsFinished || _SlowMotionOn) return;
        time.timeScale = _slowMotionValue;
        // The fixed step shrinks with the time scale, so physics keeps its number of steps per
        // real second. A scale of 0.25 would turn a step of 0.02 into 0.005: still 50 steps in a
        // real second.
        time.fixedDeltaTime = _slowMotionValue * kNormalFixedStep;
        _SlowMotionOn = true;
    } else {
        if (!_SlowMotionOn) return;
        time.timeScale = 1;
        time.fixedDeltaTime = kNormalFixedStep;
        _SlowMotionOn = false;
    }
}

void BossGameplay_Manager::ArrowTriggeredObject() {
    if (_levelIsFinished) return;
    // With 5 arrows out, the first four reports leave 4, 3, 2 and 1 and return; the fifth reaches
    // 0 and closes the round.
    if (--_playersShooted > 0) return;
    // The overload of OnBossHitReaction that takes a collider doesn't look for a win, so a last
    // boss killed through it is noticed here, when the volley is complete.
    if (AllBossesAreDead()) {
        PlayerWin();
        return;
    }
    SlowMotion(false);
    if (_bossGameplayCameraController) _bossGameplayCameraController->AllArrowsTriggered();
    // The figures get the same call as at the fight's start. A new press still counts only after
    // AimReadyEvent, since the release cleared _aimingPhaze.
    if (_MainPlayer) _MainPlayer->StartBattleButtonPressed();
    for (auto& player : _Players)
        if (player) player->StartBattleButtonPressed();
}

void BossGameplay_Manager::OnBossHitReaction(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow,
                                             platform::Transform& arrowTransform, float damage) {
    // After the end the boss still reacts to late arrows, but with 0 damage, so the result can't
    // change any more.
    boss.OnHitReaction(&arrow, &arrowTransform, _levelIsFinished ? 0 : damage);
    if (!_levelIsFinished && AllBossesAreDead()) PlayerWin();
}

void BossGameplay_Manager::OnBossHitReaction(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow,
                                             platform::Transform& arrowTransform, platform::Collider& hitCollider,
                                             platform::Vector3 rayDirection, platform::Vector3 hitPoint, float damage) {
    boss.OnHitReaction(arrow, arrowTransform, hitCollider, rayDirection, hitPoint, _levelIsFinished ? 0 : damage);
}

bool BossGameplay_Manager::AllBossesAreDead() const {
    // Empty references are passed over, so a boss whose object is gone doesn't hold up the win.
    // With no boss in the list the answer is true.
    for (auto& boss : _bossGameplayBosses)
        if (boss && !boss->IsDead()) return false;
    return true;
}

void BossGameplay_Manager::PlayerWin() {
    if (_levelIsFinished) return;
    // Set before anything else, so a call that comes back here from the steps below returns at
    // once and the win is reported a single time.
    _levelIsFinished = true;
    _playerWin = true;
    SlowMotion(false);
    // Ends the input's aiming without a shot: the figures' OnAimStop is not called on this path.
    _bossGameplayPlayerInput->StartAimButtonPointerUp();
    StopCopyRotation();
    // Still true if the win comes while the figures are ready or aiming, as only a release clears
    // it. The camera then has to leave the aim before BossIsDead takes over.
    if (_aimingPhaze && _bossGameplayCameraController) {
        _bossGameplayCameraController->OnAimStop();
        _bossGameplayCameraController->IncreaseOffset();
    }
    if (_bossGameplayCameraController) _bossGameplayCameraController->BossIsDead();
    WarnIfRewardUnfetched();
    ReportLevelEnd(true);
    if (auto* ui = _bossGameplayUIManager.get()) ui->ShowWinScreen();
}

void BossGameplay_Manager::DestroyTower(BossGameplay_Tower& tower, BossGameplay_Boss& boss) {
    _lastBossDestroyedTower = &boss;
    if (_bossGameplayCameraController) _bossGameplayCameraController->TowerDestroyed();
    tower.AttackedByBoss();
    // Removes the fallen tower and any empty references with it, so that an empty list really
    // means no tower stands. UpdateCounter comes after this and sees the new number.
    std::erase_if(_bossGameplayTowers, [&](auto& t) { return !t || t.get() == &tower; });
    if (auto* ui = _bossGameplayUIManager.get()) ui->UpdateCounter();
    // With 3 towers, the first two falls stop here. So does a fall after the end, which keeps a
    // won fight from turning into a loss.
    if (!_bossGameplayTowers.empty() || _levelIsFinished) return;
    // The last tower fell while a boss still stood: every boss dead by now is a win.
    if (AllBossesAreDead()) {
        PlayerWin();
        return;
    }
    Lose();
}

void BossGameplay_Manager::Lose() {
    // There is no check for an earlier end here; DestroyTower makes it before calling, and any
    // other caller would have to do the same.
    _levelIsFinished = true;
    _playerWin = false;
    // A finger may still be down when the last tower falls; its release must not shoot.
    _aimPressed = false;
    SlowMotion(false);
    StopCopyRotation();
    _bossGameplayPlayerInput->LevelFailed();
    WarnIfRewardUnfetched();
    ReportLevelEnd(false);
    if (auto* ui = _bossGameplayUIManager.get()) ui->ShowFailScreen();
    if (_bossGameplayCameraController) _bossGameplayCameraController->LevelFailed();
    // A loss can come in the middle of an aim, and the release that follows returns early, so the
    // bow load is switched off here.
    if (auto* audio = audioManager::Instance.get()) audio->ActivateBowLoad(false);
}

void BossGameplay_Manager::WarnIfRewardUnfetched() const {
    const BossGameplay_LevelSettings* settings = _levelSettings.get();
    // Until fetched is true, cachedReward holds only its defaults. This is just a warning in the
    // log: the end goes on either way, and a level without settings stays silent.
    if (settings && !settings->fetched)
        Print::LogWarning("BossGameplay_Manager: the fight ended before the level's reward was fetched; it pays nothing");
}

void BossGameplay_Manager::SetLastBossKillArrow(BossGameplay_Arrow* arrow) {
    // A null leaves the arrow recorded before in place.
    if (arrow) _lastBossKillArrow = arrow;
}

void BossGameplay_Manager::BossHeadHit() {
    if (_bossGameplayCameraController) _bossGameplayCameraController->BossHeadHit();
}

void BossGameplay_Manager::BossStepDown() {
    // Steps don't shake the view while the player is ready or aiming. Head hits, falling towers
    // and the laser shake it at any time.
    if (!_aimingPhaze && _bossGameplayCameraController) _bossGameplayCameraController->BossStepDown();
}

void BossGameplay_Manager::BossTurnStepDown() {
    if (!_aimingPhaze && _bossGameplayCameraController) _bossGameplayCameraController->BossTurnStepDown();
}

void BossGameplay_Manager::EnableLaserShake() {
    if (_bossGameplayCameraController) _bossGameplayCameraController->EnableLaserShake();
}

void BossGameplay_Manager::DisableLaserShake() {
    if (_bossGameplayCameraController) _bossGameplayCameraController->DisableLaserShake();
}

void BossGameplay_Manager::MainArrowTrriggered() {
    // Dropped after the end, so a late landing can't clear the camera's _increaseDistance during
    // the closing view.
    if (!_levelIsFinished && _bossGameplayCameraController) _bossGameplayCameraController->MainArrowTriggeredObject();
}

void BossGameplay_Manager::ArrowTriggeredRagdoll() {
    if (_bossGameplayCameraController) _bossGameplayCameraController->ArrowTriggeredRagdoll();
}

void BossGameplay_Manager::SetLockStage(bool isLock) {
    if (isLock) {
        // A second lock must not store MergeLock as the old stage, or unlocking would restore the
        // lock itself. Merge, lock, lock, unlock thus ends in Merge again.
        if (gameStage == GameStage::MergeLock) return;
        oldStage = gameStage;
        SetStage(GameStage::MergeLock);
    } else {
        SetStage(oldStage);
    }
}

void BossGameplay_Manager::SaveDefaultTimeScale() {
    // Replaces the scale saved in Awake, so OnDestroy will restore this one; the saved fixed step
    // stays as Awake read it.
    _defaultGameTimeScale = world().time().timeScale;
    world().time().timeScale = 1;
}
