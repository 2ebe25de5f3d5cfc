#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/particles/pool_type.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class ParticleSystem;
}

// Ready copies of the arrow-hit effects, kept across scene loads: handed out
// on request and taken back after the effect's lifetime. The pool never grows.
class GlobalParticlesPool : public platform::Component {
public:
    class Pool {
    public:
        PoolType poolType = PoolType::Water;
        std::string particleSystem;  // the effect's object template
        std::int32_t count = 0;
        float timeToHide = 1;
        std::vector<platform::Ref<platform::ParticleSystem>> list;     // idle; the last goes out first
        std::vector<platform::Ref<platform::ParticleSystem>> actived;  // out
        platform::Ref<GlobalParticlesPool> pooler;

        [[nodiscard]] PoolType GetPoolType() const noexcept { return poolType; }

        void Init(GlobalParticlesPool& owner);
        [[nodiscard]] platform::ParticleSystem* GetFromPool();
        void BackParticle(platform::ParticleSystem* copy);
        void BackAllActive();
        platform::Routine WaitToBack(platform::Ref<platform::ParticleSystem> copy, std::uint64_t loan);

    private:
        // The loan each copy is out on, so that a return routine of an
        // earlier loan never takes back a copy handed out again.
        std::map<const platform::ParticleSystem*, std::uint64_t> loans_;
        std::uint64_t nextLoan_ = 0;
    };

    static inline platform::Ref<GlobalParticlesPool> Instance;

    std::vector<Pool> poolList;
    std::map<PoolType, Pool*> pools;

    // An active copy of that kind, or null without a pool or an idle copy.
    [[nodiscard]] static platform::ParticleSystem* GetParticle(PoolType type);
    // Every handed-out copy back at once.
    static void BackAll();

    void Awake() override;
};
