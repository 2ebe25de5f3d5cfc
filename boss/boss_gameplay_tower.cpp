/*
 * Sets up a tower with its archers and brings it down when a boss attacks. Initialize gathers the
 * loose parts, picks the nearest boss and then creates the archers, who need that boss to face.
 * AttackedByBoss swaps the whole model for the parts, throws them outward, and leaves Shrink to
 * clear them away over the next seconds. The part lists are matched by index, so they must stay in
 * the order in which they were gathered.
 */
#include "boss/boss_gameplay_tower.h"

#include "boss/boss_gameplay_archer.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

// The bosses must be in the manager's list with their start positions set, and the tower in its
// final place, because distances and part positions are taken here.
void BossGameplay_Tower::Initialize(BossGameplay_Manager& manager) {
    _bossGameplayManager = &manager;
    _partsRigidbodies.clear();
    _partsRenderers.clear();
    _partsTransforms.clear();
    _partsPositions.clear();
    if (platform::Transform* parts = _partsParent.get()) {
        // Only active children are collected, so parts switched off at this time take no part in
        // the collapse.
        for (auto* body : parts->gameObject().GetComponentsInChildren<platform::Rigidbody>(false))
            _partsRigidbodies.emplace_back(body);
        for (auto* r : parts->gameObject().GetComponentsInChildren<platform::MeshRenderer>(false))
            _partsRenderers.emplace_back(r);
    }
    _partsRigidbodiesCount = static_cast<int>(_partsRigidbodies.size());
    for (auto& body : _partsRigidbodies) {
        body->SetSolverIterations(1);
        body->SetSolverVelocityIterations(1);
        _partsPositions.push_back(body->transform().position());
        _partsTransforms.emplace_back(&body->transform());
    }
    float best = 10000;
    _startBoss = nullptr;
    for (auto& boss : manager._bossGameplayBosses) {
        if (!boss) continue;
        const float d = platform::Vector3::Distance(boss->_startPosition, transform().position());
        // The strict comparison keeps the first of two equally near bosses.
        if (d < best) best = d, _startBoss = boss;
    }
    // Covers the case where no boss lies within the starting limit of 10000.
    if (!_startBoss && !manager._bossGameplayBosses.empty()) _startBoss = manager._bossGameplayBosses.front();
    CreateArchers(manager);
}

void BossGameplay_Tower::CreateArchers(BossGameplay_Manager& manager) {
    _archers.clear();
    platform::Transform* places = _archersPositionsParent.get();
    if (!_archerTemplate || !places) return;
    BossGameplay_Boss* boss = _startBoss.get();
    // The smaller number wins: 5 archers with 3 places gives 3.
    for (int i = 0; i < _archersCount && i < places->childCount(); ++i) {
        platform::GameObject& object = world().Instantiate(*_archerTemplate, &transform());
        auto* archer = object.GetComponent<BossGameplay_Archer>();
        if (!archer) continue;
        archer->Initialize(manager, _archersDamage);
        platform::Transform& t = object.transform();
        t.SetPosition(places->GetChild(i).position());
        if (boss) {
            platform::Vector3 way = boss->_startPosition - t.position();
            // Levelled so that the archer turns toward the boss without leaning. An archer right
            // above or below the boss keeps its rotation.
            way.y = 0;
            if (way.SqrMagnitude() > 1e-8f) t.SetRotation(platform::Quaternion::LookRotation(way, platform::Vector3::Up()));
        }
        archer->SetStartBoss(boss);
        _archers.emplace_back(archer);
    }
}

void BossGameplay_Tower::StartBattleButtonPressed() {
    for (auto& archer : _archers)
        if (archer) archer->StartBattleButtonPressed();
}

// Works once; later attacks return at the flag.
void BossGameplay_Tower::AttackedByBoss() {
    if (_destroyed) return;
    _destroyed = true;
    if (auto* c = _charCollider.get()) c->SetEnabled(false);
    if (auto* model = _towerModel.get()) model->SetActive(false);
    auto& random = world().random();
    const platform::Vector3 at = transform().position();
    for (std::size_t i = 0; i < _partsRigidbodies.size(); ++i) {
        // Renderers were collected separately from the bodies and may be fewer, hence the bounds
        // check.
        if (i < _partsRenderers.size() && _partsRenderers[i]) _partsRenderers[i]->SetEnabled(true);
        platform::Rigidbody* body = _partsRigidbodies[i].get();
        if (!body) continue;
        // Must come before the velocity, since a kinematic body is not driven by it.
        body->SetIsKinematic(false);
        // Parts fly away from the tower's origin, farther ones faster. A part 2 units to the right
        // and 1 up with a factor of 2 gets (4, 1, 0) after the downward 1 is added.
        body->SetVelocity(platform::Vector3{0, -1, 0} + (_partsPositions[i] - at) * random.Range(1.0f, 3.0f));
    }
    StartCoroutine(Shrink());
    for (auto& archer : _archers)
        if (archer) archer->Die();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (manager)
        (void)manager->GetParticlesPoolSystem().CreateParticles(manager->OnTowerDestroyFX(), at + platform::Vector3{0, 0.3f, 0});
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::cannonExplosionStone);
    // Vibration is an extra, so a failure there must not escape into the attack.
    try {
        Keldrath_Game::VibrationsManager::PlayHaptic();
    } catch (...) {
    }
}

// Lets the rubble lie for 3 to 4 seconds, then shrinks the parts one after another. Each takes
// 0.35 s but the next starts within 0.1 s, so several shrink at once.
platform::Routine BossGameplay_Tower::Shrink() {
    auto& random = world().random();
    co_await platform::WaitSeconds(random.Range(3.0f, 4.0f));
    for (std::size_t i = 0; i < _partsTransforms.size(); ++i) {
        platform::Transform* part = _partsTransforms[i].get();
        if (part) {
            // Bodies and transforms were added in the same loop, so equal indices mean the same
            // part.
            platform::Ref<platform::Rigidbody> body = i < _partsRigidbodies.size() ? _partsRigidbodies[i] : nullptr;
            platform::Ref<platform::GameObject> object(&part->gameObject());
            platform::Tween::Scale(*part, platform::Vector3::One() * 0.01f, 0.35f)
                .SetEase(platform::Ease::InOutQuad)
                .SetLink(part->gameObject())
                .OnStart([body] {
                    // Physics lets go of the part once its shrinking starts, so it no longer falls
                    // or gets pushed while its size changes.
                    if (body) body->SetIsKinematic(true);
                })
                .OnComplete([object] {
                    if (object) object->SetActive(false);
                });
        }
        co_await platform::WaitSeconds(random.Range(0.01f, 0.1f));
    }
}
