/*
 * Takes a struck tower apart piece by piece. Set-up copies the base's list of part bodies; the hit
 * hides the whole model and starts two coroutines, one for the archers and one that drains the
 * copied list a few bodies a frame. Each drained body is pushed away and queued for shrinking, and
 * one shared tween steps that queue until both lists are empty. Set-up has to come before the hit,
 * since the blowing coroutine ends at once on an empty list.
 */
#include "boss/boss_gameplay_tower_jenie.h"

#include <algorithm>

#include "boss/boss_gameplay_archer.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_value.h"

void BossGameplay_Tower_Jenie::Initialize(BossGameplay_Manager& manager) {
    BossGameplay_Tower::Initialize(manager);
    _tempRigidbodies = _partsRigidbodies;
    shrinking_.clear();
    shrinking_.reserve(_partsRigidbodies.size());
}

void BossGameplay_Tower_Jenie::AttackedByBoss() {
    if (_destroyed) return;
    _destroyed = true;
    if (auto* c = _charCollider.get()) c->SetEnabled(false);
    if (auto* model = _towerModel.get()) model->SetActive(false);
    // The parts show at once; each body keeps its authored state until it is blown.
    for (auto& r : _partsRenderers)
        if (r) r->SetEnabled(true);
    StartCoroutine(ArchersFall());
    StartCoroutine(Blow());
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::cannonExplosionStone);
    // Vibration is a mere extra: a throw from it is swallowed here, so it can't escape into the
    // caller once the coroutines have started.
    try {
        Keldrath_Game::VibrationsManager::PlayHaptic();
    } catch (...) {
    }
}

platform::Routine BossGameplay_Tower_Jenie::ArchersFall() {
    // A copy: the list may not change, but the archers fall one after another.
    const auto archers = _archers;
    for (const auto& archer : archers) {
        // The wait comes before each fall, so even the first archer stands for 0.25 to 0.7 s after
        // the hit.
        co_await platform::WaitSeconds(world().random().Range(0.25f, 0.7f));
        if (archer) archer->Die();
    }
}

platform::Routine BossGameplay_Tower_Jenie::Blow() {
    // Away from the head of the manager's first boss, read once (the tower's own place without one).
    platform::Vector3 head = transform().position();
    if (BossGameplay_Manager* manager = _bossGameplayManager.get(); manager && !manager->_bossGameplayBosses.empty())
        if (BossGameplay_Boss* boss = manager->_bossGameplayBosses.front().get())
            head = boss->GetHeadTransform() ? boss->GetHeadTransform()->position() : boss->transform().position();
    // Fractions of a part carry over between frames. At 0.02 s a frame the first pass has 5 + 1.2
    // = 6.2 and blows six parts; the 0.2 left makes 1.4 on the next, so one more goes.
    float budget = kFirstParts;
    for (;;) {
        // Bodies destroyed during the wait go first, because the distance comparison below
        // dereferences every entry.
        std::erase_if(_tempRigidbodies, [](const auto& body) { return !body; });
        if (_tempRigidbodies.empty()) co_return;
        budget += world().time().deltaTime * kPartsPerSecond;
        while (!_tempRigidbodies.empty() && budget >= 1) {
            budget -= 1;
            const auto nearest = std::min_element(_tempRigidbodies.begin(), _tempRigidbodies.end(), [&](const auto& a, const auto& b) {
                return (a->transform().position() - head).SqrMagnitude() < (b->transform().position() - head).SqrMagnitude();
            });
            // Copied out before the erase, which invalidates the iterator.
            platform::Ref<platform::Rigidbody> body = *nearest;
            _tempRigidbodies.erase(nearest);
            BlowPart(*body, head);
        }
        co_await platform::NextFrame();
    }
}

void BossGameplay_Tower_Jenie::BlowPart(platform::Rigidbody& body, platform::Vector3 from) {
    auto& random = world().random();
    const platform::Vector3 p = body.transform().position();
    body.SetIsKinematic(false);
    // The offset isn't normalised, so farther parts leave faster: 3 across and 4 deep gives a
    // speed of 30 to 40, with no upward push.
    body.SetVelocity(platform::Vector3{p.x - from.x, 0, p.z - from.z} * random.Range(6.0f, 8.0f));
    Shrink shrink;
    shrink.body = &body;
    shrink.object = &body.gameObject();
    shrink.delay = random.Range(kShrinkDelayMin, kShrinkDelayMax);
    shrinking_.push_back(shrink);
    // One endless tween steps every shrinking part in the tween pass; made at the first blow, where the
    // first part's own tween would have stood.
    if (!shrinkStep_) {
        platform::Ref<BossGameplay_Tower_Jenie> self(this);
        shrinkStep_ = platform::Tween::Float(0, 1, 1, [](float) {})
                          .SetLoops(-1)
                          .SetLink(gameObject())
                          .OnUpdate([self] {
                              if (self) self->StepShrinks(self->world().time().deltaTime);
                          });
    }
}

void BossGameplay_Tower_Jenie::StepShrinks(float dt) {
    std::erase_if(shrinking_, [dt](Shrink& s) { return !StepShrink(s, dt); });
    // An empty queue alone isn't enough to stop: bodies still waiting to be blown will need the
    // step.
    if (shrinking_.empty() && _tempRigidbodies.empty()) shrinkStep_.Kill();
}

bool BossGameplay_Tower_Jenie::StepShrink(Shrink& s, float dt) {
    // Float sums of frame times land a hair short of a boundary (as the tweens allow for).
    constexpr float kEpsilon = 1e-5f;
    if (!s.object || !s.body) return false;
    if (!s.started) {
        s.waited += dt;
        if (s.waited + kEpsilon < s.delay) return true;
        // Time past the delay counts toward the shrink: with a delay of 2.5, a wait of 2.49 and a
        // step of 0.02, the shrink begins 0.01 s in.
        dt = std::max(0.0f, s.waited - s.delay);
        s.waited = s.delay;
        s.from = s.body->transform().localScale();
        s.started = true;
        s.body->SetIsKinematic(true);
        if (!s.object || !s.body) return false;
    }
    const platform::Vector3 to = platform::Vector3::One() * 0.01f;
    const float elapsed = std::max(0.0f, s.position + dt);
    platform::Transform& t = s.body->transform();
    // The last step sets the exact end scale before hiding, whatever the frame time was.
    if (elapsed + kEpsilon >= kShrinkSeconds) {
        t.SetLocalScale(platform::TweenValue<platform::Vector3>::Lerp(
            s.from, to, platform::Easing::Evaluate(platform::Ease::InOutQuad, 1)));
        s.object->SetActive(false);
        return false;
    }
    // Halfway, at 0.175 s, the fraction is 0.5 and so is the eased value, which puts a part of
    // scale 1 at 0.505.
    const float fraction = std::min(1.0f, elapsed / kShrinkSeconds);
    s.position = fraction * kShrinkSeconds;
    t.SetLocalScale(platform::TweenValue<platform::Vector3>::Lerp(
        s.from, to, platform::Easing::Evaluate(platform::Ease::InOutQuad, fraction)));
    return true;
}
