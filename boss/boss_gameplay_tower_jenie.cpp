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
#include "platform/tween/tween.h"

void BossGameplay_Tower_Jenie::Initialize(BossGameplay_Manager& manager) {
    BossGameplay_Tower::Initialize(manager);
    _tempRigidbodies = _partsRigidbodies;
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
    try {
        Keldrath_Game::VibrationsManager::PlayHaptic();
    } catch (...) {
    }
}

platform::Routine BossGameplay_Tower_Jenie::ArchersFall() {
    // A copy: the list may not change, but the archers fall one after another.
    const auto archers = _archers;
    for (const auto& archer : archers) {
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
    float budget = kFirstParts;
    for (;;) {
        std::erase_if(_tempRigidbodies, [](const auto& body) { return !body; });
        if (_tempRigidbodies.empty()) co_return;
        budget += world().time().deltaTime * kPartsPerSecond;
        while (!_tempRigidbodies.empty() && budget >= 1) {
            budget -= 1;
            const auto nearest = std::min_element(_tempRigidbodies.begin(), _tempRigidbodies.end(), [&](const auto& a, const auto& b) {
                return (a->transform().position() - head).SqrMagnitude() < (b->transform().position() - head).SqrMagnitude();
            });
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
    body.SetVelocity(platform::Vector3{p.x - from.x, 0, p.z - from.z} * random.Range(6.0f, 8.0f));
    platform::Ref<platform::Rigidbody> ref(&body);
    platform::Ref<platform::GameObject> object(&body.gameObject());
    platform::Tween::Scale(body.transform(), platform::Vector3::One() * 0.01f, 0.35f)
        .SetDelay(random.Range(2.0f, 3.0f))
        .SetEase(platform::Ease::InOutQuad)
        .SetLink(body.gameObject())
        .OnStart([ref] {
            if (ref) ref->SetIsKinematic(true);
        })
        .OnComplete([object] {
            if (object) object->SetActive(false);
        });
}
