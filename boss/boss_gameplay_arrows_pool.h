#pragma once

#include <deque>

#include "platform/core/ref.h"

namespace platform {
class ObjectTemplate;
}

class BossGameplay_Arrow;
class BossGameplay_Manager;

// A pool of one projectile template, filled at the scene's creation and
// turned like a ring; a busy head makes it grow by one instead of waiting.
// The family below differs only in the manager's template it instantiates.
class BossGameplay_ArrowsPool {
public:
    static constexpr int _maxOnSceneArrowsCount = 200;
    // Projectiles handed out since the last pool initialization, over every pool.
    static inline int _currentOnSceneArrowsCount = 0;

    virtual ~BossGameplay_ArrowsPool() = default;

    void Initialize(BossGameplay_Manager& manager);
    BossGameplay_Arrow* GetFreeArrow();
    [[nodiscard]] static bool MaxPoolReached() noexcept { return _currentOnSceneArrowsCount > _maxOnSceneArrowsCount; }
    [[nodiscard]] std::size_t Size() const noexcept { return _arrowQueue.size(); }

protected:
    [[nodiscard]] virtual const platform::ObjectTemplate* Template() const;
    virtual BossGameplay_Arrow* InstantiateNewArrow();
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;

private:
    void CreatePool();
    std::deque<platform::Ref<BossGameplay_Arrow>> _arrowQueue;
};

// Each pool of a projectile kind: its class and the manager's template it spawns.
#define KELDRATH_BOSS_POOLS(X)                                 \
    X(BossGameplay_BigArrowsPool, _bigArrowTemplate)           \
    X(BossGameplay_SpearPool, _spearTemplate)                  \
    X(BossGameplay_BigSpearPool, _bigSpearTemplate)            \
    X(BossGameplay_ForkPool, _forkTemplate)                    \
    X(BossGameplay_AxePool, _axeTemplate)                      \
    X(BossGameplay_HammersPool, _hammerTemplate)               \
    X(BossGameplay_MagicOrbPool, _magicOrbTemplate)

#define KELDRATH_BOSS_POOL(Name, field)                                          \
    class Name final : public BossGameplay_ArrowsPool {                          \
    protected:                                                                   \
        [[nodiscard]] const platform::ObjectTemplate* Template() const override; \
    };
KELDRATH_BOSS_POOLS(KELDRATH_BOSS_POOL)
#undef KELDRATH_BOSS_POOL
