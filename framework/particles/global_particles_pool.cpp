/*
 * Builds fixed sets of inactive effect copies at Awake and lends them out by type. GetParticle
 * activates an idle copy and starts a timed return; BackAll returns the lent copies early. A copy
 * moves between its pool's idle list and active list, and a loan number ties each timed return to
 * the hand-out that started it.
 */
#include "framework/particles/global_particles_pool.h"

#include <algorithm>

#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"

KELDRATH_STATIC_RESET(GlobalParticlesPool) { GlobalParticlesPool::Instance = nullptr; }

void GlobalParticlesPool::Awake() {
    if (Instance && Instance.get() != this) {
        // A second instance destroys itself, so the first keeps its copies and outstanding loans.
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    pools.clear();
    for (Pool& pool : poolList) {
        pool.Init(*this);
        // Stores addresses of poolList elements, so the vector must not grow or be reordered
        // afterwards. If two entries share a type, the later one serves GetParticle.
        pools[pool.poolType] = &pool;
    }
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
}

platform::ParticleSystem* GlobalParticlesPool::GetParticle(PoolType type) {
    GlobalParticlesPool* pool = Instance.get();
    if (!pool) return nullptr;
    auto it = pool->pools.find(type);
    return it == pool->pools.end() ? nullptr : it->second->GetFromPool();
}

void GlobalParticlesPool::BackAll() {
    GlobalParticlesPool* pool = Instance.get();
    if (!pool) return;
    for (Pool& p : pool->poolList) p.BackAllActive();
}

void GlobalParticlesPool::Pool::Init(GlobalParticlesPool& owner) {
    pooler = &owner;
    list.reserve(30);
    actived.reserve(30);
    platform::World& world = owner.world();
    const platform::ObjectTemplate* tmpl = world.templates().Find(particleSystem);
    if (!tmpl) {
        Print::LogError("GlobalParticlesPool: effect template " + particleSystem + " missing");
        return;
    }
    for (int i = 0; i < count; ++i) {
        platform::GameObject& copy = world.Instantiate(*tmpl, platform::Vector3{}, platform::Quaternion::Identity(),
                                                       &owner.transform());
        auto* ps = copy.GetComponentInChildren<platform::ParticleSystem>(true);
        // Copies without a particle system are discarded, so the pool can hold fewer than count.
        if (!ps) {
            world.Destroy(copy);
            continue;
        }
        list.emplace_back(ps);
        copy.SetActive(false);
    }
}

platform::ParticleSystem* GlobalParticlesPool::Pool::GetFromPool() {
    if (list.empty()) return nullptr;
    platform::Ref<platform::ParticleSystem> copy = list.back();
    list.pop_back();
    if (!copy) return nullptr;  // gone with a scene; lost to the pool
    copy->gameObject().SetActive(true);
    actived.push_back(copy);
    const std::uint64_t loan = ++nextLoan_;
    // Example: a copy lent on loan 1 is returned by BackAll and lent again on loan 2; the routine
    // for loan 1 then finds 2 and leaves the copy alone.
    loans_[copy.get()] = loan;
    if (pooler) pooler->StartCoroutine(WaitToBack(copy, loan));
    return copy.get();
}

platform::Routine GlobalParticlesPool::Pool::WaitToBack(platform::Ref<platform::ParticleSystem> copy,
                                                        std::uint64_t loan) {
    co_await platform::WaitSeconds(timeToHide);
    if (!copy) co_return;
    auto it = loans_.find(copy.get());
    // Already back (BackAll), or out again on a later loan.
    if (it == loans_.end() || it->second != loan) co_return;
    BackParticle(copy.get());
}

void GlobalParticlesPool::Pool::BackParticle(platform::ParticleSystem* copy) {
    if (!copy) return;
    auto out = std::find_if(actived.begin(), actived.end(), [copy](const auto& r) { return r.get() == copy; });
    // Only a copy that is out comes back, so no copy is idle twice.
    if (out == actived.end()) return;
    actived.erase(out);
    loans_.erase(copy);
    list.emplace_back(copy);
    platform::GameObject& object = copy->gameObject();
    object.SetActive(false);
    // Brings the copy back under the pool in case its user attached it elsewhere, where it could
    // be destroyed with that parent.
    if (pooler) object.transform().SetParent(&pooler->transform());
    object.transform().SetLocalScale(platform::Vector3::One());
}

void GlobalParticlesPool::Pool::BackAllActive() {
    // Iterates over a snapshot because BackParticle erases from actived, which would invalidate
    // the loop's iterators.
    const auto out = actived;
    for (const auto& copy : out)
        if (copy) BackParticle(copy.get());
    actived.clear();
    std::erase_if(list, [](const auto& r) { return !r; });
    // With actived just cleared, this empties loans_; nextLoan_ keeps counting, so pending
    // routines cannot match a later loan.
    std::erase_if(loans_, [this](const auto& entry) {
        return std::none_of(actived.begin(), actived.end(), [&](const auto& r) { return r.get() == entry.first; });
    });
}
