/*
 * Turns presses and releases into shots, and shots into experience and levels. A press starts
 * Pull, which moves the string pose each frame; a release leads to Shoot, which fires the loaded
 * bolt, loads the next and adds experience. A full bar raises the level and swaps the loaded bolt,
 * while Drain, started by the first experience gained, works the other way. Initialize must run
 * first, since it records the resting recoil position and loads the first bolt.
 */
#include "bonus/crossbow/crossbow.h"

#include <algorithm>

#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/crossbow/crossbow_ui.h"
#include "bonus/crossbow/projectile.h"
#include "framework/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace BonusLevel {

using FxType = audioManager::FxType;

float Crossbow::ItemOrLast(const std::vector<float>& list, int level) noexcept {
    if (list.empty()) return 0;
    return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

void Crossbow::Initialize(BonusLevelManager& manager) {
    _bonusLevelManager = &manager;
    if (_recoilTransform) _defaultRecoilLocalZ = _recoilTransform->localPosition().z;
    if (_crossbowUI) _crossbowUI->Initialize();
    CreateNewProjectile();
}

bool Crossbow::MaxLevel() const noexcept { return _level >= static_cast<int>(_projectiles.size()) - 1; }

void Crossbow::CreateNewProjectile() {
    if (_projectiles.empty()) return;
    const std::string& name = _projectiles[static_cast<std::size_t>(std::clamp(_level, 0, static_cast<int>(_projectiles.size()) - 1))];
    platform::ObjectTemplate* bolt = world().templates().Find(name);
    if (!bolt) return;
    platform::Transform* parent = _projectileParent ? _projectileParent.get() : &transform();
    platform::GameObject& copy = world().Instantiate(*bolt, parent);
    Projectile* projectile = copy.GetComponent<Projectile>();
    _currentProjectile = projectile;
    if (projectile) projectile->Initialize(*this);
}

void Crossbow::OnSwipeButtonDown(platform::PointerEventData* /*eventData*/) {
    _tapIsDown = true;
    // A second press before the release finds the routine running and starts no other, so the pull
    // does not advance twice per frame.
    if (!pulling_) pull_ = StartCoroutine(Pull());
}

void Crossbow::OnSwipeButtonUp(platform::PointerEventData* /*eventData*/) {
    _tapIsDown = false;
    ++_tapsUpCount;
    if (_tapsUpCount >= _shootsCount) Shoot();
}

platform::Routine Crossbow::Pull() {
    pulling_ = true;
    while (true) {
        const float dt = world().time().deltaTime;
        // Speeds are fractions of a full pull per second: at 0.1, half a second of holding adds
        // 0.05. The clamp below keeps the value between 0 and 1 for use as the animation's
        // playback position.
        _currentSwipePercent += _tapIsDown ? _bowstringForwardSpeed * dt : -_bowstringBackSpeed * dt;
        _currentSwipePercent = std::clamp(_currentSwipePercent, 0.0f, 1.0f);
        if (_animator) _animator->Play(BonusLevelManager::HASH_ANIM_Swipe(), 0, _currentSwipePercent);
        co_await platform::NextFrame();
    }
}

void Crossbow::Shoot() {
    ++_shootsCount;
    StopCoroutine(pull_);
    pulling_ = false;
    if (_animator) _animator->SetTrigger(BonusLevelManager::HASH_ANIM_Shoot());
    _currentSwipePercent = 0;
    if (Projectile* loaded = _currentProjectile.get()) loaded->Shoot();
    // Cleared because CreateNewProjectile may load nothing, and a level-up would then make
    // SwapProjectile shrink away the bolt in flight.
    _currentProjectile = nullptr;
    CreateNewProjectile();
    PlayRecoilAnimation();
    // Comes after loading, so a level-up replaces the fresh bolt with the one for the new level.
    AddExp();
    (void)audioManager::PlayFxAudioStatic(FxType::bowShot);
}

void Crossbow::PlayRecoilAnimation() {
    platform::Transform* recoil = _recoilTransform.get();
    if (!recoil) return;
    _recoilTween.Kill();
    const float back = recoil->localPosition().z - _recoilAmount;
    // The return goes to the position recorded in Initialize, not to where this recoil began, so
    // rapid shots that cut a recoil short do not make the rest position drift.
    const float rest = _defaultRecoilLocalZ;
    const float backSpeed = _recoilBackSpeed;
    const platform::Ref<platform::Transform> part(recoil);
    const platform::Ref<Crossbow> self(this);
    _recoilTween = platform::Tween::LocalMoveZ(*recoil, back, _recoilForwardSpeed)
                       .SetSpeedBased()
                       .SetLink(gameObject())
                       .OnComplete([part, self, rest, backSpeed] {
                           if (!part || !self) return;
                           self->_recoilTween =
                               platform::Tween::LocalMoveZ(*part, rest, backSpeed).SetSpeedBased().SetLink(
                                   self->gameObject());
                       });
}

void Crossbow::AddExp() {
    _exp += ItemOrLast(_expIncreaseAmount, _level);
    if (_exp >= 1) {
        if (!MaxLevel()) {
            // The overflow carries over: 0.9 plus 0.3 gives 1.2, which becomes a new level and
            // 0.2. At the top level the bar is held full at 1 instead.
            _exp -= 1;
            AddLevel();
        } else {
            _exp = 1;
        }
    }
    if (_crossbowUI) _crossbowUI->UpdateBar(_exp);
    // Drain loops on once started, so draining_ keeps later shots from adding a second copy that
    // would double the loss.
    if (_exp > 0 && !draining_) drain_ = StartCoroutine(Drain());
}

void Crossbow::SwapProjectile() {
    if (Projectile* loaded = _currentProjectile.get()) loaded->Disable();
    _currentProjectile = nullptr;
    CreateNewProjectile();
}

void Crossbow::AddLevel() {
    if (MaxLevel()) return;
    ++_level;
    _decreaseLvlDelay = 2;
    if (_crossbowUI) _crossbowUI->UpdateLevel(_level, true, MaxLevel());
    SwapProjectile();
    (void)audioManager::PlayFxAudioStatic(FxType::cannonChange);
}

void Crossbow::SubtractLevel() {
    if (_level <= 0) return;
    --_level;
    // The lower level begins with a full bar, and the 2 second delay holds it there before
    // draining goes on.
    _exp = 1;
    _decreaseLvlDelay = 2;
    if (_crossbowUI) _crossbowUI->UpdateLevel(_level, false, MaxLevel());
    SwapProjectile();
}

platform::Routine Crossbow::Drain() {
    draining_ = true;
    while (true) {
        const float dt = world().time().deltaTime;
        _decreaseLvlDelay = std::max(0.0f, _decreaseLvlDelay - dt);
        if (_decreaseLvlDelay <= 0) {
            // With a decrease of 0.5 and a frame of 0.02 seconds the bar loses 0.01. At 0 a level
            // is lost, except at level 0, where SubtractLevel returns at once and the bar rests
            // empty.
            _exp = std::clamp(_exp - ItemOrLast(_expDecreaseAmount, _level) * dt, 0.0f, 1.0f);
            if (_exp <= 0) SubtractLevel();
            if (_crossbowUI) _crossbowUI->UpdateBar(_exp);
        }
        co_await platform::NextFrame();
    }
}

}  // namespace BonusLevel
