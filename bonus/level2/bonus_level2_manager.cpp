/*
 * Directs the round from the opening salvo to the chest room. Start wires up the helpers and runs
 * Opening, which fires the cannons and hands control to the player. The aim button then feeds
 * drags to the player, the camera and the key check. In flight the arrow grows _ropePathPoints,
 * the list from which the rope is drawn and which the finish reshapes. ArrowTriggeredTower closes
 * the scene up and starts FinalRope, which starts Chests, which opens the room.
 */
#include "bonus/level2/bonus_level2_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bonus/frame/bonus_rewards.h"
#include "bonus/level2/arrow.h"
#include "bonus/level2/camera_controller.h"
#include "bonus/level2/cannon.h"
#include "bonus/level2/cylinder_generator.h"
#include "bonus/level2/key.h"
#include "bonus/level2/main_player.h"
#include "bonus/level2/player_input.h"
#include "bonus/level2/rope_path.h"
#include "bonus/level2/ui_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"

namespace BonusLevel2 {

KELDRATH_STATIC_RESET(BonusLevel2Manager) { BonusLevel2Manager::Instance = nullptr; }

namespace {
using platform::Vector3;
// Points a rope reaches in a flight; the lists hold them from the start.
constexpr std::size_t kRopePoints = 512;
}  // namespace

// Defaulted here, where the headers above make CameraController and PlayerInput complete types, as
// deleting them requires.
BonusLevel2Manager::BonusLevel2Manager() = default;
BonusLevel2Manager::~BonusLevel2Manager() = default;

void BonusLevel2Manager::Awake() {
    Instance = this;
    // Kept so that OnDestroy can put it back, since the chest room later changes the time scale.
    _defaultTimeScale = world().time().timeScale;
    world().time().timeScale = 1;
    _ropePathPoints.reserve(kRopePoints);
    ropePlaces_.reserve(kRopePoints);
}

void BonusLevel2Manager::Start() {
    if (_uiManager) _uiManager->Initialize(*this);
    if (_mainPlayer) _mainPlayer->Initialize(*this);
    _cameraController = std::make_unique<CameraController>(*this);
    for (const auto& cannon : _cannons)
        if (cannon) cannon->Initialize(*this);
    _playerInput = std::make_unique<PlayerInput>(*this);
    // Started after the helpers exist; its first wait also lets OnLevelStart run before any cannon
    // fires.
    StartCoroutine(Opening());
    OnLevelStart("bonus_keys");
}

void BonusLevel2Manager::OnDestroy() {
    world().time().timeScale = _defaultTimeScale;
    // Cleared only while it still points here, so a manager that has since taken over Instance
    // stays registered.
    if (Instance.get() == this) Instance = nullptr;
}

float BonusLevel2Manager::MultiplierAfter(std::int32_t played) const noexcept {
    if (_rewardMultiplier.empty()) return 1;
    const auto last = static_cast<std::int32_t>(_rewardMultiplier.size()) - 1;
    // With the list 1, 1.5, 2, a player with 5 bonuses gets the last entry, 2; an empty list
    // scales by 1.
    return _rewardMultiplier[static_cast<std::size_t>(std::clamp(played, 0, last))];
}

// Multiplies the base coins by the chest's own factor and the one for bonuses played: 100 coins
// with 2 and 1.5 give 300. The result is not rounded here.
double BonusLevel2Manager::ChestCoins(float mult) const {
    auto root = Template::Scriptable::GameDataObject::GetData();
    auto* saves = root ? root->main.saves.get() : nullptr;
    const std::int32_t played = saves ? saves->GetInt(Prefs::PlayedBonusesCount) : 0;
    const float factor = MultiplierAfter(played);
    const double coins = BonusLevelChestsCoins() * mult * factor;
    // Serves the log line only; it repeats the clamp in MultiplierAfter so that the text names the
    // entry used.
    const std::int32_t index =
        _rewardMultiplier.empty() ? 0 : std::clamp(played, 0, static_cast<std::int32_t>(_rewardMultiplier.size()) - 1);
    Print::Log("UI CHEST playcount " + Print::ToText(index) + " value " + Print::ToText(coins) + " " +
               Print::ToText(BonusLevelChestsCoins()) + "*" + Print::ToText(mult) + "*" + Print::ToText(factor));
    return coins;
}

Vector3 BonusLevel2Manager::GetCameraDirection() const {
    return _cameraController ? _cameraController->GetCameraDirection() : Vector3::Forward();
}

// Fires the cannons 0.3 seconds apart, so the fourth waits 0.9. The camera follows 1.75 seconds
// after the start and the player at 2.25, both in scaled time.
platform::Routine BonusLevel2Manager::Opening() {
    co_await platform::WaitSeconds(0.5f);
    // All heights are drawn in one call, and the loop below needs one for each cannon slot, empty
    // ones included.
    const std::vector<float> heights = RopePath::KeyHeights(world().random(), static_cast<int>(_cannons.size()));
    for (std::size_t j = 0; j < _cannons.size(); ++j)
        if (_cannons[j]) _cannons[j]->Shoot(static_cast<float>(j) * 0.3f, heights[j]);
    co_await platform::WaitSeconds(1.25f);
    if (_cameraController) _cameraController->StartBattleButtonPressed();
    co_await platform::WaitSeconds(0.5f);
    if (_mainPlayer) _mainPlayer->StartBattleButtonPressed();
}

void BonusLevel2Manager::AimReadyEvent() {
    if (_uiManager) _uiManager->AimReadyEvent();
    // The first key starts out red, meaning not aimed at; OnAimUpdateKeyCheck turns it green while
    // the aim is on its ring.
    if (!_cannons.empty() && _cannons.front())
        if (Key* key = _cannons.front()->GetKey()) key->PlayHighlightRedAnimation();
}

void BonusLevel2Manager::StartAimButtonPointerDown() {
    if (!_mainPlayer || !_playerInput) return;
    _mainPlayer->OnAimStart();
    if (_cameraController) _cameraController->OnAimStart();
    // The callbacks go through this reference and check their target before use, so a late call
    // does nothing.
    const platform::Ref<BonusLevel2Manager> self(this);
    _playerInput->StartAimButtonPointerDown(
        [self](const Vector3& drag) {
            if (self && self->_mainPlayer) self->_mainPlayer->OnAimUpdate(drag);
        },
        [self] {
            if (self && self->_cameraController) self->_cameraController->OnAimUpdate();
        },
        [self] {
            if (self) self->OnAimUpdateKeyCheck();
        });
}

void BonusLevel2Manager::StartAimButtonPointerUp() {
    if (_playerInput) _playerInput->StartAimButtonPointerUp();
    if (_mainPlayer) _mainPlayer->OnAimStop();
    if (_cameraController) _cameraController->OnAimStop();
}

void BonusLevel2Manager::OnAimUpdateKeyCheck() {
    if (_cannons.empty() || !_cannons.front()) return;
    Key* key = _cannons.front()->GetKey();
    platform::Camera* camera = _cameraController ? _cameraController->GetMainCamera() : nullptr;
    if (!key || !camera) return;
    platform::RaycastHit hit;
    // The ray reaches 10 units and its mask lets through layer 22 alone. The collider must also be
    // the first key's own, so another key in the way does not count.
    const bool onKey = platform::Physics::Raycast(camera->transform().position(), GetCameraDirection(), hit, 10,
                                                  1 << Arrow::LAYER_TOWER) &&
                       hit.collider && hit.collider == key->GetCollider();
    const Vector3 ear = key->GetEarPosition();
    // Hitting the key is not enough for green: the point must lie within 0.1 of the ring in x and
    // in y. Depth is left out.
    if (onKey && std::abs(hit.point.x - ear.x) < 0.1f && std::abs(hit.point.y - ear.y) < 0.1f)
        key->PlayHighlightGreenAnimation();
    else
        key->PlayHighlightRedAnimation();
}

void BonusLevel2Manager::DisableArrowTutorial() {
    if (_uiManager) _uiManager->DisableArrowTutorial();
}

// Closes the gaps once the arrow has landed. Cannons, archer, tower and rope are shifted with
// offsets from the same TowerHitMoves result, so they stay matched.
void BonusLevel2Manager::ArrowTriggeredTower() {
    if (towerHit_) return;
    towerHit_ = true;
    const int n = static_cast<int>(_cannons.size());
    const RopePath::TowerHit moves = RopePath::TowerHitMoves(n);
    // Read before the cannons are told to move, because the rope points still lie at the old
    // depths.
    const float lastCannonZ = n > 0 && _cannons.back() ? _cannons.back()->transform().position().z : 0;
    for (int i = 0; i < n; ++i)
        if (_cannons[static_cast<std::size_t>(i)]) _cannons[static_cast<std::size_t>(i)]->MoveOnFinish(moves.cannons[static_cast<std::size_t>(i)]);
    if (_mainPlayer) _mainPlayer->MoveOnFinish(moves.archerAndTower);
    if (platform::Transform* tower = _mainTower.get()) {
        Vector3 p = tower->position();
        p.z += moves.archerAndTower;
        tower->SetPosition(p);
    }
    RopePath::UpdateRopeZOffset(_ropePathPoints, moves.archerAndTower, lastCannonZ);
    GenerateRopeMesh();
    // Comes after the rope shift, when the points already have the depths they keep; FinalRope
    // changes only their heights.
    for (const auto& cannon : _cannons)
        if (cannon) cannon->MoveOnFinishKey();
    StartCoroutine(FinalRope());
    if (_cameraController) _cameraController->PlayFinishCamera();
    DisableArrowTutorial();
}

// Waits 0.7 seconds, lets the keys fall, then bends the rope into its final curve for 4 seconds,
// redrawing it each fixed step.
platform::Routine BonusLevel2Manager::FinalRope() {
    float waited = 0;
    while (waited < 0.7f) {
        co_await platform::WaitFixedStep();
        waited += world().time().fixedDeltaTime;
    }
    for (const auto& cannon : _cannons)
        if (cannon) cannon->EnableKeyGravity();
    // Started before the check for an empty rope, so the chest room opens even when there is
    // nothing to bend. It runs alongside the bending.
    StartCoroutine(Chests());
    if (_ropePathPoints.empty()) co_return;
    const float zFirst = _ropePathPoints.front().z;
    const float zLast = _ropePathPoints.back().z;
    const float length = zLast - zFirst;
    ropePlaces_.clear();
    // Each point's place along the rope, from 0 at the first to 1 at the last: with z from 10 to
    // 30, a point at 15 gets 0.25. A rope without length gives 1 throughout, which avoids dividing
    // by zero.
    for (const Vector3& p : _ropePathPoints)
        ropePlaces_.push_back(std::abs(length) < 1e-6f ? 1.0f : 1 - (zLast - p.z) / length);
    const float h0 = _ropePathPoints.front().y;
    waveShare_ = 0;
    const platform::Ref<BonusLevel2Manager> self(this);
    // Raises the wave from 0 to 1 along the authored curve, in fixed updates like the loop that
    // reads it.
    platform::Tween::Float(0, 1, 4, [self](float v) {
        if (self) self->waveShare_ = v;
    })
        .SetEase(_ropeFinalTwistCurve)
        .SetUpdate(platform::TweenUpdate::Fixed)
        .SetLink(gameObject());
    float left = 4;
    while (left > 0) {
        co_await platform::WaitFixedStep();
        const float step = world().time().fixedDeltaTime;
        left -= step;
        const float follow = std::clamp(5 * step, 0.0f, 1.0f);
        // The waits leave room for the point list to change, so only points that have a place are
        // moved.
        const std::size_t n = std::min(_ropePathPoints.size(), ropePlaces_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const float a = _ropeFinalCurve.Evaluate(ropePlaces_[i]);
            Vector3& p = _ropePathPoints[i];
            // The height eases toward a target instead of jumping. With h0 6 and a 0.5 the target
            // is 3 at wave 0 and 4.5 at wave 1; where a is 0 or 1 the wave changes nothing.
            p.y = platform::Mathf::Lerp(p.y, h0 * a * ((1 - a) * waveShare_ + 1), follow);
        }
        GenerateRopeMesh();
    }
}

// Counts the caught keys 2.1 seconds in and opens the room a second later, while the rope may
// still be moving. OnLevelFinish comes last and gets the same count.
platform::Routine BonusLevel2Manager::Chests() {
    co_await platform::WaitSeconds(1.6f);
    co_await platform::WaitSeconds(0.5f);
    int keys = 0;
    for (const auto& cannon : _cannons)
        if (cannon && cannon->GetKey() && cannon->GetKey()->PickedUp()) ++keys;
    caught_ = keys;
    co_await platform::WaitSeconds(1);
    OpenChestsScene(keys);
    OnLevelFinish(1, keys);
}

void BonusLevel2Manager::OpenChestsScene(int keysCount) {
    // A second call would add the keys to the save again.
    if (roomOpened_) return;
    roomOpened_ = true;
    // The faster time stays on until OnDestroy restores the earlier scale.
    world().time().timeScale = 1.5f;
    if (auto* saves = BonusLevel::Saves()) {
        (void)saves->AddToPref(Prefs::KeysCount, PrefValue(keysCount));
        // Written now: the room would lose them to a kill before its first chest.
        (void)saves->Save();
    }
    // The room opens even without a save store; the keys are then shown but not stored.
    if (_uiManager) _uiManager->ShowRoomRewards(keysCount);
    if (chestWindow) chestWindow->SetActive(true);
}

void BonusLevel2Manager::AddNewRopeNode(const Vector3& position) { _ropePathPoints.push_back(position); }

void BonusLevel2Manager::UpdateRopeLastPoint(const Vector3& position) {
    // Moves the rope's free end; before the first node there is none to move.
    if (!_ropePathPoints.empty()) _ropePathPoints.back() = position;
    GenerateRopeMesh();
}

void BonusLevel2Manager::GenerateRopeMesh() {
    // With fewer than two points the previous mesh is kept, while the line below is emptied.
    if (_ropePathPoints.size() > 1) CylinderGenerator::CreateMesh(_ropeMesh, _ropePathPoints, 10, _ropeThickness);
    if (platform::MeshFilter* filter = _ropeMeshFilter.get()) filter->mesh = _ropeMesh;
    if (platform::LineRenderer* line = _ropeLine.get()) {
        const int n = _ropePathPoints.size() > 1 ? static_cast<int>(_ropePathPoints.size()) : 0;
        line->SetPositionCount(n);
        for (int i = 0; i < n; ++i) line->SetPosition(i, _ropePathPoints[static_cast<std::size_t>(i)]);
    }
}

int BonusLevel2Manager::GetRopeIndex(float positionZ) const { return RopePath::GetRopeIndex(_ropePathPoints, positionZ); }

float BonusLevel2Manager::GetRopeZPoint(int index) const { return RopePath::GetRopeZPoint(_ropePathPoints, index); }

Vector3 BonusLevel2Manager::GetRopePoint(int index) const { return RopePath::GetRopePoint(_ropePathPoints, index); }

// Shifts the points only; the drawn rope follows at the next GenerateRopeMesh. The last cannon's
// depth is read as it stands now, or taken as 0 without one.
void BonusLevel2Manager::UpdateRopeZOffset(float zOffset) {
    const float lastCannonZ = !_cannons.empty() && _cannons.back() ? _cannons.back()->transform().position().z : 0;
    RopePath::UpdateRopeZOffset(_ropePathPoints, zOffset, lastCannonZ);
}

}  // namespace BonusLevel2
