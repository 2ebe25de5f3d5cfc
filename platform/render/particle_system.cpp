/*
 * Simulates particles as a list of remaining lifetimes, with no positions. Play arms the emission
 * clock, and Update feeds frame time to Simulate, which ages particles, emits new ones and handles
 * the end of each cycle. Stop only ends emission; the system counts as playing until its last
 * particle is gone, when FinishIfDone runs the stop action. Playing, emitting and paused are
 * separate flags, and the methods here rely on their combinations.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/core/world.h"

namespace platform {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the clock, carry and burst position, so the cycle goes on where it was
        // paused.
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
            return;
        }
        // A system that is still emitting is not restarted. As the flags are set before the
        // sub-emitters are played, this also ends the recursion when sub-emitters refer back to
        // each other.
        if (p.playing_ && p.emitting_) return;
        p.playing_ = p.emitting_ = true;
        // The delay is a negative start time; emission waits until the clock passes zero.
        p.time_ = -p.main.startDelay;
        p.emitCarry_ = 0;
        p.nextBurst_ = 0;
        p.burstCycle_ = 0;
        ++p.playCount_;
        for (auto& sub : p.subEmitters)
            if (sub) sub->Play(false);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages_.clear();
        // Finishes at once if no particles remain; otherwise Simulate does so when the last one
        // dies.
        p.FinishIfDone();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        // Clearing this makes Simulate return early, which freezes the particles; emitting_ is
        // left alone for the resume.
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const float life = main.startLifetime;
    // Particles over maxParticles are dropped, not queued. A zero or negative count adds none.
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < main.maxParticles; ++i) ages_.push_back(life);
}

void ParticleSystem::SetBurst(int index, const Burst& burst) {
    if (index < 0) return;
    // Slots skipped by the growth hold default bursts, which also fire: 30 particles at time 0.
    if (emission.bursts.size() <= static_cast<std::size_t>(index)) emission.bursts.resize(static_cast<std::size_t>(index) + 1);
    emission.bursts[static_cast<std::size_t>(index)] = burst;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), ages_.size());
    for (std::size_t i = 0; i < n; ++i) out[i].remainingLifetime = ages_[i];
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> records, int size) {
    ages_.clear();
    // Negative sizes are raised to 0 before the cast, which would otherwise turn them into a huge
    // count.
    const std::size_t n = std::min(records.size(), static_cast<std::size_t>(std::max(0, size)));
    for (std::size_t i = 0; i < n; ++i)
        if (records[i].remainingLifetime > 0) ages_.push_back(records[i].remainingLifetime);
    FinishIfDone();
}

void ParticleSystem::TriggerSubEmitter(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= subEmitters.size()) return;
    if (ParticleSystem* sub = subEmitters[static_cast<std::size_t>(index)].get()) sub->Emit(particleCount());
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Live particles count even when the system is paused or no longer emitting.
    auto alive = [](const ParticleSystem& p) { return (p.playing_ && p.emitting_) || !p.ages_.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_) return;
    const float dt = seconds * main.simulationSpeed;
    for (float& a : ages_) a -= dt;
    // Ageing comes before emission, so a new particle keeps its full lifetime until the next step.
    std::erase_if(ages_, [](float a) { return a <= 0; });
    if (emitting_) {
        time_ += dt;
        if (time_ > 0 && emission.enabled) {
            // Only time past the start delay emits. With dt 0.25 and the clock going from -0.1 to
            // 0.15, a rate of 10 adds 1.5: one particle now, and 0.5 carried over so that low
            // rates still emit.
            emitCarry_ += emission.rateOverTime * std::min(dt, time_);
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            while (nextBurst_ < emission.bursts.size()) {
                const Burst& b = emission.bursts[nextBurst_];
                // Bursts must be listed in time order, as one that is not yet due holds back those
                // after it. A burst at time 1 with 3 cycles 0.5 apart fires at 1, 1.5 and 2.
                if (b.time + static_cast<float>(burstCycle_) * b.repeatInterval > time_) break;
                Emit(b.count);
                // A cycle count below 1 still fires once.
                if (++burstCycle_ >= std::max(1, b.cycleCount)) {
                    burstCycle_ = 0;
                    ++nextBurst_;
                }
            }
        }
        if (time_ >= main.duration) {
            if (main.loop && main.duration > 0) {
                // Keeps the overshoot: with duration 5, a clock at 5.2 restarts at 0.2. A zero
                // duration does not loop and ends emission instead.
                time_ -= main.duration;
                nextBurst_ = 0;
                burstCycle_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (!playing_ || emitting_ || !ages_.empty()) return;
    // Cleared before the stop action, so a callback can call Play again and the action runs once
    // per finish.
    playing_ = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: world().Destroy(gameObject()); break;
        case ParticleSystemStopAction::Callback: stopped.Raise(); break;
        case ParticleSystemStopAction::None: break;
    }
}

void ParticleSystem::Update() {
    const Time& t = world().time();
    Simulate(main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace platform
