/*
 * Keeps projectiles of one template in a queue and hands out the front one if its state is
 * Default. Initialize comes first, since it sets the manager that supplies the template and the
 * parent object. Projectiles are not given back by a call: ResetProjectile sets the state that
 * GetFreeArrow looks for.
 */
#include "boss/boss_gameplay_arrows_pool.h"

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "framework/log/print.h"

KELDRATH_STATIC_RESET(BossGameplay_ArrowsPool) { BossGameplay_ArrowsPool::_currentOnSceneArrowsCount = 0; }

const platform::ObjectTemplate* BossGameplay_ArrowsPool::Template() const {
    return _bossGameplayManager ? _bossGameplayManager->_arrowTemplate : nullptr;
}

#define KELDRATH_BOSS_POOL(Name, field)                                  \
    const platform::ObjectTemplate* Name::Template() const {             \
        return _bossGameplayManager ? _bossGameplayManager->field : nullptr; \
    }
KELDRATH_BOSS_POOLS(KELDRATH_BOSS_POOL)
#undef KELDRATH_BOSS_POOL

void BossGameplay_ArrowsPool::Initialize(BossGameplay_Manager& manager) {
    // The counter is shared by all pools, so initializing any one restarts it for them all.
    _currentOnSceneArrowsCount = 0;
    _bossGameplayManager = &manager;
    CreatePool();
}

void BossGameplay_ArrowsPool::CreatePool() {
    _arrowQueue.clear();
    if (!Template()) return;
    for (int i = 0; i < _maxOnSceneArrowsCount; ++i) (void)InstantiateNewArrow();
}

BossGameplay_Arrow* BossGameplay_ArrowsPool::InstantiateNewArrow() {
    const platform::ObjectTemplate* tmpl = Template();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!tmpl || !manager) return nullptr;
    platform::GameObject& object = manager->world().Instantiate(*tmpl, manager->ArrowPool());
    auto* arrow = object.GetComponent<BossGameplay_Arrow>();
    if (!arrow) {
        Print::LogError("BossGameplay_ArrowsPool: template " + tmpl->name() + " holds no projectile");
        return nullptr;
    }
    arrow->Initialize(*manager);
    _arrowQueue.emplace_back(arrow);
    return arrow;
}

// Looks at the front alone. A busy one keeps its place, so each call creates another projectile at
// the back until the front is Default again; a free one moves to the back.
BossGameplay_Arrow* BossGameplay_ArrowsPool::GetFreeArrow() {
    // Counts the request even when no projectile results.
    ++_currentOnSceneArrowsCount;
    while (!_arrowQueue.empty() && !_arrowQueue.front()) _arrowQueue.pop_front();
    if (_arrowQueue.empty() || _arrowQueue.front()->_CurrentState != BossGameplay_Arrow::State::Default)
        return InstantiateNewArrow();
    platform::Ref<BossGameplay_Arrow> head = _arrowQueue.front();
    _arrowQueue.pop_front();
    _arrowQueue.push_back(head);
    return head.get();
}
